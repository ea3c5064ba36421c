#pragma once

#include <array>

#include <QString>

#include "sorvane/foundation/Sjis.h"

namespace sorvane {

// A bet type, in the central numbering.
enum class Kakeshiki {
  None = 0,
  Tansho = 1,      // win
  Fukusho = 2,     // place
  Wakuren = 3,     // bracket quinella
  Umaren = 4,      // quinella
  Wide = 5,        // quinella place
  Umatan = 6,      // exacta
  Sanrenpuku = 7,  // trio
  Sanrentan = 8,   // trifecta
  Wakutan = 9,     // bracket exacta, which only regional racing has
};

// The bet types that Sorvane offers.
inline constexpr std::array AllKakeshiki{Kakeshiki::Tansho,     Kakeshiki::Fukusho,  Kakeshiki::Wakuren,
                                         Kakeshiki::Umaren,     Kakeshiki::Wide,     Kakeshiki::Umatan,
                                         Kakeshiki::Sanrenpuku, Kakeshiki::Sanrentan};

constexpr bool IsOffered(Kakeshiki type) { return type >= AllKakeshiki.front() && type <= AllKakeshiki.back(); }
// The place of an offered type in AllKakeshiki.
constexpr int IndexOf(Kakeshiki type) { return static_cast<int>(type) - 1; }

inline constexpr int MaxRunners = 24;
inline constexpr int MaxCentralRunners = 18;
inline constexpr int WakuCount = 8;

// How many horses or brackets one combination names.
constexpr int LegCount(Kakeshiki type) {
  if (type == Kakeshiki::Tansho || type == Kakeshiki::Fukusho) return 1;
  return type == Kakeshiki::Sanrenpuku || type == Kakeshiki::Sanrentan ? 3 : 2;
}

// Whether a combination must also have the order of finishing right.
constexpr bool IsOrdered(Kakeshiki type) {
  return type == Kakeshiki::Umatan || type == Kakeshiki::Sanrentan || type == Kakeshiki::Wakutan;
}

// Where the bet type stands in a list of bets, from 1: ワイド comes before 馬連.
int SwapUmarenWideCode(Kakeshiki type);

// How many combinations a race of `runners` horses offers.
int KumibanCount(Kakeshiki type, int runners);

// The bracket of a horse among `runners`; 0 when there is no such horse.
int WakubanOf(int umaban, int runners);
// How many horses share the bracket, at least 1; 0 when there is no such bracket.
int WakuHorseCount(int wakuban, int runners);

constexpr bool IsRegionalJo(int joCode) { return joCode > 10; }
constexpr bool IsBaneiJo(int joCode) { return joCode >= 81 && joCode <= 84; }

// The track code under which a race's times are compared. 中京 was rebuilt in 2012, so its older races get codes of our
// own; 門別's outer dirt course counts as its dirt course.
int AdjustTrackCode(int joCode, int trackCode, SjisView raceDate);

}  // namespace sorvane
