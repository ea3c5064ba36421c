/*
 * Checks one odds condition against the same odds twice, as text and as a number.
 */
#include <gtest/gtest.h>

#include <QString>

#include "sorvane/betting/OddsCondition.h"

namespace sorvane {
namespace {

TEST(OddsCondition, BoundsAreIncludedAndRoundedOnlyForShownOdds) {
  // Against text, a bound of 5.04 counts as 5.0 and lets 5.0 in, while 5.05 does not. Without the
  // range flag the upper bound is ignored, and odds of 0 fail even with no bounds.
  const struct {
    OddsCondition condition;
    double odds;
    bool shown, exact;
  } cases[] = {
      {{5, 10, true}, 4.9, false, false},    {{5, 10, true}, 5.0, true, true},
      {{5, 10, true}, 10.0, true, true},     {{5, 10, true}, 10.1, false, false},
      {{5, 10, false}, 10.1, true, true},    {{{}, {}, true}, 0, false, false},
      {{5.04, {}, false}, 5.0, true, false}, {{5.05, {}, false}, 5.0, false, false},
      {{{}, 1.15, true}, 1.2, true, false},
  };
  for (const auto& [condition, odds, shown, exact] : cases) {
    EXPECT_EQ(condition.IsOddsTextInRange(QString::number(odds)), shown) << odds;
    EXPECT_EQ(condition.IsOddsInRange(odds), exact) << odds;
  }
}

}  // namespace
}  // namespace sorvane
