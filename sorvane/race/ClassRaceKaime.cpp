// The race model's bet lines: building them from a selection and spreading a stake over them.
#include <algorithm>

#include "sorvane/race/ClassHaibun.h"
#include "sorvane/race/ClassRace.h"

namespace sorvane {

bool TRace::IsKaimeValid(Kakeshiki type, const Kumiban& kumiban) const {
  const auto [first, second, third] = kumiban;
  // The upper bound covers all three numbers, even legs the type does not use, and comes before
  // any runner is looked up.
  if (std::max({first, second, third}) > Tosu() || !IsKakeshikiSold(type)) return false;
  if (type == Kakeshiki::Wakuren) {
    if (first < 1 || second < first || second > WakuCount) return false;
    // A pair within one frame, such as 3-3, needs two starters there.
    return first == second ? Waku(first).starters >= 2 : Waku(first).starters > 0 && Waku(second).starters > 0;
  }
  const std::array horses{first, second, third};
  NumberSet named;
  for (int leg = 0; leg < LegCount(type); ++leg) {
    const int horse = horses[leg];
    if (horse < 1 || Member(horse).IsScratched() || named.Has(horse)) return false;
    // Unordered types take ascending numbers: 3-7 passes and 7-3 is refused. Ordered types take
    // both, but a horse named twice fails above.
    if (!IsOrdered(type) && leg > 0 && horse < horses[leg - 1]) return false;
    named.Set(horse);
  }
  return true;
}

bool TRace::AddKaime(Kakeshiki type, const Kumiban& kumiban) {
  if (!IsKaimeValid(type, kumiban)) return false;
  AppendKaime(type, kumiban);
  return true;
}

// Replaces the current lines, where AddKaime extends them, and returns the new count.
int TRace::MakeKaime(const Bet& bet) {
  ClearKaime();
  for (const Kumiban& kumiban : CombinationsOf(bet)) AppendKaime(bet.type, kumiban);
  return static_cast<int>(kaime_.size());
}

void TRace::AppendKaime(Kakeshiki type, const Kumiban& kumiban) {
  // These odds are what AllocateKingaku later weighs the lines by.
  kaime_.push_back({type, NormalKumiban(type, kumiban), OddsCell(type, kumiban).odds});
}

// Flat mode puts the amount on each line and returns the total, so 100 on 6 lines gives 600.
// Otherwise the amount is the total to spread, and a failed allocation leaves the lines' stakes as
// they were.
std::optional<Yen> TRace::AllocateKingaku(StakeMode mode, Yen amount) {
  const int count = std::ssize(kaime_);
  if (mode == StakeMode::Flat) {
    for (_KaimeInfo& line : kaime_) line.kingaku = amount;
    return amount * count;
  }
  THaibun haibun(services_.log);
  haibun.SetHaibunCount(count);
  for (int i = 0; i < count; ++i) haibun.SetHaibunEntry(i, true, kaime_[i].odds);
  if (haibun.AllocateEqualPayout(amount) != Result::Ok) return std::nullopt;
  for (int i = 0; i < count; ++i) kaime_[i].kingaku = haibun.GetHaibunAmount(i);
  return amount;
}

}  // namespace sorvane
