#include "sorvane/betting/OddsCondition.h"

#include "sorvane/foundation/Numbers.h"

namespace sorvane {
namespace {

// What an empty upper bound stands for.
constexpr double NoUpperShown = 999'999;
constexpr double NoUpper = 99'999'999;

// By way of four decimals, since a typed 5.05 is a little less than that as a binary number.
std::int64_t Tenths(double odds) { return (RoundHalfAway(odds * 10'000) + 500) / 1000; }

}  // namespace

bool OddsCondition::IsReversed() const { return range && lower.value_or(0) > upper.value_or(NoUpperShown); }

bool OddsCondition::IsOddsTextInRange(QStringView text) const {
  const double odds = ToReal(text);
  return odds != 0 && Tenths(lower.value_or(0)) <= Tenths(odds) &&
         (!range || Tenths(odds) <= Tenths(upper.value_or(NoUpperShown)));
}

bool OddsCondition::IsOddsInRange(double odds) const {
  return odds != 0 && lower.value_or(0) <= odds && (!range || odds <= upper.value_or(NoUpper));
}

}  // namespace sorvane
