/*
 * Fills a list of provisional bets and checks two operations on it: marking it as bought against a
 * limit on the total, and spreading an amount over the stakes. Both answer NoData while the list
 * is empty. Tests share the fixture's list and add to it through Add.
 */
#include <gtest/gtest.h>

#include "sorvane/betting/ClassTempKaime.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

class TempKaimeTest : public testing::Test, protected Sandbox {
 protected:
  Result Add(int odds, Yen amount) { return list.AddTempKaime(Kakeshiki::Tansho, {1}, odds, amount); }
  std::vector<Yen> Amounts() const {
    std::vector<Yen> amounts;
    for (const TTempKaime::Entry& entry : list.Entries()) amounts.push_back(entry.amount);
    return amounts;
  }

  TTempKaime list{log};
};

TEST_F(TempKaimeTest, AllOrNoneAreBoughtByTheirTotal) {
  EXPECT_EQ(list.MarkTempKaime(), Result::NoData);
  for (int bet = 0; bet < 5000; ++bet) ASSERT_EQ(Add(20, 1'000'000), Result::Ok);
  EXPECT_EQ(Add(20, 100), Result::ListFull);
  // 5,000 bets of 1,000,000 total 5,000,000,000, beyond 32 bits. A limit one yen below that buys
  // nothing; a limit equal to it buys.
  for (const auto& [limit, bought] : {std::pair{4'999'999'999, false}, {5'000'000'000, true}}) {
    EXPECT_EQ(list.MarkTempKaime(limit), Result::Ok);
    EXPECT_EQ(list.Entries().back().bought, bought);
  }
}

TEST_F(TempKaimeTest, StakesChangeOnlyWhenTheAmountReaches) {
  EXPECT_EQ(list.AllocateTempKaime(HaibunType::Kinto, 100), Result::NoData);
  for (const int odds : {20, 40, 40}) ASSERT_EQ(Add(odds, 0), Result::Ok);

  EXPECT_EQ(list.AllocateTempKaime(HaibunType::Kinto, 300), Result::Ok);
  EXPECT_EQ(list.AllocateTempKaime(HaibunType::Kinto, 0), Result::Failure);
  EXPECT_EQ(list.AllocateTempKaime(HaibunType::Haraimodoshi, 290), Result::Failure);
  EXPECT_EQ(Amounts(), (std::vector<Yen>{300, 300, 300}));
  EXPECT_EQ(list.Total(), 900);
  EXPECT_TRUE(messenger.shown.isEmpty()) << "a back-test passes over such a race without a box";

  // Shares follow the inverse of the odds: 20, 40, 40 weigh 2:1:1, so 1000 splits into 500, 250,
  // 250. In whole hundreds that still add up to 1000, this becomes 600, 200, 200.
  EXPECT_EQ(list.AllocateTempKaime(HaibunType::Haraimodoshi, 1000), Result::Ok);
  EXPECT_EQ(Amounts(), (std::vector<Yen>{600, 200, 200}));
}

}  // namespace
}  // namespace sorvane
