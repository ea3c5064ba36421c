/*
 * Checks how a bet becomes the fixed-width text of each betting route and how single bets gather
 * into shared lines. The first two tests build a line by hand and give it to both text functions;
 * the last adds singles one by one and compares the collected lines, order included.
 */
#include <gtest/gtest.h>

#include "sorvane/betting/BetLine.h"
#include "tests/support/Printers.h"

namespace sorvane {
namespace {

using enum Kakeshiki;

const RaceKey Tokyo{{2024, 9, 14}, 5, 11};
const RaceKey Ooi{{2024, 12, 3}, 44, 2};

TEST(BetLine, IsSpelledAsEachRouteWantsIt) {
  // Horse 2 sets the second flag of its leg, 5 and 18 the fifth and eighteenth. Central legs have
  // 18 flags and keep the empty leg in the middle; regional legs have 24 and the empty one comes
  // last.
  const BetLine line{{Umatan, Hoshiki::Nagashi, {{{2}, {}, {5, 18}}}, true}, 1200};
  EXPECT_EQ(CentralLineText(Tokyo, line).Bytes(),
            "00914051136"
            "010000000000000000"
            "000000000000000000"
            "000010000000000001"
            "0001201");
  EXPECT_EQ(RegionalLineText(Ooi, line).Bytes(),
            "01203440261"
            "010000000000000000000000"
            "000010000000000001000000"
            "000000000000000000000000"
            "0001201");
}

TEST(BetLine, NeverGrowsForAStakeThatDoesNotFit) {
  const BetLine line{SingleBet(Tansho, {1}), 10'000'000};
  EXPECT_THROW(CentralLineText(Tokyo, line), std::out_of_range);
  EXPECT_THROW(RegionalLineText(Ooi, line), std::out_of_range);
}

TEST(BetLine, SinglesMergeWhereTypeAxesAndStakeAgree) {
  const std::tuple<Kakeshiki, Kumiban, Yen> singles[] = {
      {Umaren, {1, 2}, 100},       {Umaren, {2, 5}, 100},       {Umaren, {1, 3}, 100},
      {Umaren, {1, 3}, 100},       {Wide, {1, 4}, 100},         {Sanrentan, {1, 2, 3}, 100},
      {Sanrentan, {1, 2, 5}, 200}, {Sanrentan, {1, 3, 4}, 100}, {Sanrentan, {1, 2, 4}, 100},
      {Tansho, {1}, 100},          {Tansho, {2}, 100}};
  std::vector<BetLine> lines;
  for (const auto& [type, kumiban, stake] : singles) AddLineAsNagashi(lines, {SingleBet(type, kumiban), stake});

  // 1-3 joins the line that 1-2 opened, although 2-5 came between. The second 1-3 starts a line of
  // its own: 3 is already among those partners, and merging it would lose a stake.
  const std::vector<BetLine> expected{{{Umaren, Hoshiki::Nagashi, {{{1}, {}, {2, 3}}}}, 100},
                                      {{Umaren, Hoshiki::Nagashi, {{{2}, {}, {5}}}}, 100},
                                      {{Umaren, Hoshiki::Nagashi, {{{1}, {}, {3}}}}, 100},
                                      {{Wide, Hoshiki::Nagashi, {{{1}, {}, {4}}}}, 100},
                                      {{Sanrentan, Hoshiki::Nagashi12, {{{1}, {2}, {3, 4}}}}, 100},
                                      {{Sanrentan, Hoshiki::Nagashi12, {{{1}, {2}, {5}}}}, 200},
                                      {{Sanrentan, Hoshiki::Nagashi12, {{{1}, {3}, {4}}}}, 100},
                                      {SingleBet(Tansho, {1}), 100},
                                      {SingleBet(Tansho, {2}), 100}};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace sorvane
