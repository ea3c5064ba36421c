/*
 * Tests odds against a lower bound and, in a range, an upper one, either in rounded tenths or as
 * plain numbers.
 */
#include "sorvane/betting/OddsCondition.h"

#include "sorvane/foundation/Numbers.h"

namespace sorvane {
namespace {

// What an empty upper bound stands for.
constexpr double NoUpperShown = 999'999;
constexpr double NoUpper = 99'999'999;

}  // namespace

// 5.05 gives 50500, then 51000, cut to 51; 5.04 gives 50900, cut to 50.
std::int64_t OddsTenths(double odds) { return (RoundHalfAway(odds * 10'000) + 500) / 1000; }

bool OddsCondition::IsReversed() const { return range && lower.value_or(0) > upper.value_or(NoUpperShown); }

bool OddsCondition::IsOddsTextInRange(QStringView text) const { return IsTenthsInRange(OddsTenths(ToReal(text))); }

bool OddsCondition::IsTenthsInRange(std::int64_t tenths) const {
  return tenths != 0 && OddsTenths(lower.value_or(0)) <= tenths &&
         (!range || tenths <= OddsTenths(upper.value_or(NoUpperShown)));
}

// Without rounding, 5.04 fails a lower bound of 5.05.
bool OddsCondition::IsOddsInRange(double odds) const {
  return odds != 0 && lower.value_or(0) <= odds && (!range || odds <= upper.value_or(NoUpper));
}

}  // namespace sorvane
