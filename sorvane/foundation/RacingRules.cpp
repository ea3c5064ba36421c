#include "sorvane/foundation/RacingRules.h"

namespace sorvane {

int SwapUmarenWideCode(Kakeshiki type) {
  if (type == Kakeshiki::Umaren) return static_cast<int>(Kakeshiki::Wide);
  return static_cast<int>(type == Kakeshiki::Wide ? Kakeshiki::Umaren : type);
}

int KumibanCount(Kakeshiki type, int runners) {
  const int n = std::max(runners, 0);
  switch (type) {
    case Kakeshiki::Tansho:
    case Kakeshiki::Fukusho: return n;
    // The 28 pairs of two brackets, and one more for each bracket that holds several horses.
    case Kakeshiki::Wakuren: return n <= WakuCount ? n * (n - 1) / 2 : 28 + std::min(n - WakuCount, WakuCount);
    case Kakeshiki::Umaren:
    case Kakeshiki::Wide: return n * (n - 1) / 2;
    case Kakeshiki::Umatan: return n * (n - 1);
    case Kakeshiki::Sanrenpuku: return n * (n - 1) * (n - 2) / 6;
    case Kakeshiki::Sanrentan: return n * (n - 1) * (n - 2);
    default: return 0;
  }
}

int WakubanOf(int umaban, int runners) {
  if (umaban < 1 || umaban > runners) return 0;
  int wakuban = 1;
  for (int last = WakuHorseCount(1, runners); last < umaban && wakuban < WakuCount;) {
    last += WakuHorseCount(++wakuban, runners);
  }
  return wakuban;
}

int WakuHorseCount(int wakuban, int runners) {
  if (wakuban < 1 || wakuban > WakuCount) return 0;
  // Horses are dealt out in rounds of eight, and an incomplete round starts at the outside.
  return std::max(1, (runners + wakuban - 1) / WakuCount);
}

int AdjustTrackCode(int joCode, int trackCode, SjisView raceDate) {
  constexpr int Chukyo = 7;
  constexpr int Monbetsu = 30;
  if (joCode == Monbetsu && trackCode == 26) return 24;
  if (joCode == Chukyo && raceDate < "20120303") {
    if (trackCode == 11) return 91;
    if (trackCode == 23) return 92;
  }
  return trackCode;
}

}  // namespace sorvane
