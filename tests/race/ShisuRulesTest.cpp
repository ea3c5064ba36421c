/*
 * Checks the index value type and the rules built on it: blending, ranking, marks and the
 * correction of rates. The tests pass literal values in and compare complete results, so they need
 * neither files nor services.
 */
#include <gtest/gtest.h>

#include "sorvane/foundation/Format.h"
#include "sorvane/race/ShisuRules.h"
#include "tests/support/Printers.h"

namespace sorvane {
namespace {

TEST(Shisu, IsWhatItsTextSays) {
  for (int hundredths = -3000; hundredths <= 10'000; ++hundredths) {
    ASSERT_EQ(Shisu(hundredths / 100.0).Text(), Format("%.1f", hundredths / 100.0)) << hundredths;
  }
  EXPECT_TRUE(Shisu(std::numeric_limits<double>::infinity()).empty());
}

TEST(ShisuRules, BlendsThePresentIndices) {
  const BlendParts parts{Shisu(50), {}, Shisu(20), {}, {}};
  EXPECT_EQ(GetSogoShisu(parts).Text(), "35.0");
  EXPECT_EQ(GetSogoShisu(parts, {20, 20, 20, 20, 20}).Text(), "35.0");
  // An absent part drops out together with its weight, so 99 and 5 do not count here: (50 x 30 +
  // 20 x 10) / 40 is 42.5.
  EXPECT_EQ(GetSogoShisu(parts, {30, 99, 10, 0, 5}).Text(), "42.5");
  EXPECT_EQ(GetSogoShisu(parts, {}).Text(), "0.0");
  EXPECT_TRUE(GetSogoShisu({}).empty());
  EXPECT_TRUE(GetSogoShisu({}, {20, 20, 20, 20, 20}).empty());
}

TEST(ShisuRules, RanksEqualValuesByHorseNumberAndLeavesScratchesOut) {
  const Contender field[] = {{55}, {60, true}, {55}, {70}};
  // The scratched horse holds 0, and so do the places past the end of the field, which the
  // initializer leaves at zero.
  EXPECT_EQ(RankValues(field), (std::array<int, MaxRunners>{2, 0, 3, 1}));
}

TEST(ShisuRules, MarksFollowTheSizeOfTheField) {
  const std::pair<int, QString> cases[] = {{2, "◎○"}, {8, "◎○▲"}, {9, "◎○▲"}, {10, "◎○▲△"}, {16, "◎○▲△△△△"}};
  for (const auto& [starters, expected] : cases) {
    QString marks;
    for (int rank = ScratchedRank; rank <= starters; ++rank) marks += MarkText(MarkOfRank(rank, starters));
    EXPECT_EQ(marks, expected);
  }
}

TEST(ShisuRules, AdjustsRatesATenthAtATime) {
  struct Case {
    std::vector<int> rates;
    int excess;
    std::vector<int> adjusted;
  };
  // The excess comes off the sum: 400 + 300 + 301 + 1 is 1002 and ends as 1000. A negative excess
  // adds instead.
  const Case cases[] = {
      {{400, 300, 301, 1}, 2, {399, 300, 300, 1}},
      {{500, 500}, 0, {500, 500}},
      {{501, 501}, 2, {500, 500}},
      {{300, 600, 97}, -3, {302, 600, 98}},
      // Where the order leaves no room, everybody takes turns.
      {{333, 333, 332}, -4, {334, 334, 334}},
      {{1, 2, 1}, 3, {0, 1, 0}},
      {{}, 5, {}},
  };
  // Taken by value because the adjustment writes through pointers into `one.rates`, while `cases`
  // is const.
  for (Case one : cases) {
    std::vector<int*> rates;
    for (int& rate : one.rates) rates.push_back(&rate);
    AdjustTanshoRitsu(rates, one.excess);
    EXPECT_EQ(one.rates, one.adjusted) << one.excess;
  }
}

}  // namespace
}  // namespace sorvane
