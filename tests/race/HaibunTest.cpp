/*
 * Checks how a betting fund is split over several bets so that the payouts come out as even as
 * whole units allow. Allocate sets up a new THaibun on each call, checks the result code itself
 * and returns the amounts, so the tests only compare amounts and read the log.
 */
#include <gtest/gtest.h>

#include <numeric>

#include <QRandomGenerator>

#include "sorvane/race/ClassHaibun.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

class Haibun : public testing::Test, protected Sandbox {
 protected:
  std::vector<Yen> Allocate(const std::vector<double>& odds, Yen total, Result expected = Result::Ok) {
    THaibun haibun(log);
    haibun.SetHaibunCount(odds.size());
    for (int i = 0; i < std::ssize(odds); ++i) haibun.SetHaibunEntry(i, true, odds[i]);
    EXPECT_EQ(haibun.AllocateEqualPayout(total), expected);
    std::vector<Yen> amounts;
    for (int i = 0; i < std::ssize(odds); ++i) amounts.push_back(haibun.GetHaibunAmount(i));
    return amounts;
  }
};

// For 1000 at odds 2, 4 and 4 the even split is 500, 250 and 250. In hundreds the two 250s drop to
// 200 and the first bet takes the remaining 600. Odds of zero or below get nothing.
TEST_F(Haibun, EqualisesPayouts) {
  const struct {
    std::vector<double> odds;
    Yen total;
    std::vector<Yen> amounts;
  } cases[] = {
      {{3.5}, 1000, {1000}},
      {{3.5}, 1050, {1100}},
      {{2, 4, 4}, 1000, {600, 200, 200}},
      {{2, 40, 400}, 300, {100, 100, 100}},
      {{2, 0, -1, 2}, 1000, {500, 0, 0, 500}},
      {{2, 3, 500}, 1000, {600, 300, 100}},
      {{30, 30, 30}, 1200, {400, 400, 400}},
      // Payouts beyond twelve digits.
      {{9999999, 9999999}, 999'900, {500'000, 499'900}},
  };
  for (const auto& [odds, total, amounts] : cases) EXPECT_EQ(Allocate(odds, total), amounts) << total;
}

TEST_F(Haibun, RefusesWithAnErrorEntryAndChangesNothing) {
  EXPECT_EQ(Allocate({0, -2}, 1000, Result::Failure), (std::vector<Yen>{0, 0}));
  EXPECT_TRUE(LogText().contains("配分すべき買い目がありません"));
  // Two bets need at least 200, so 199 is refused, although 1050 for a single bet is rounded up to
  // 1100.
  EXPECT_EQ(Allocate({2, 3}, 199, Result::Failure), (std::vector<Yen>{0, 0}));
  EXPECT_TRUE(LogText().contains("配分資金不足です"));
}

TEST_F(Haibun, SpendsExactlyTheTotalInWholeUnits) {
  QRandomGenerator random(7);
  for (int round = 0; round < 500; ++round) {
    std::vector<double> odds(random.bounded(1, 60));
    for (double& one : odds) one = random.bounded(10, round % 2 ? 40 : 50'000);
    // At least one unit for each bet, so no round is refused for lack of funds.
    const Yen total = BetUnit * (odds.size() + random.bounded(2000));
    const std::vector<Yen> amounts = Allocate(odds, total);
    ASSERT_EQ(std::reduce(amounts.begin(), amounts.end()), total);
    for (const Yen amount : amounts) ASSERT_TRUE(amount >= BetUnit && amount % BetUnit == 0) << amount;
  }
}

}  // namespace
}  // namespace sorvane
