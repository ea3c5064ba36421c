#include <gtest/gtest.h>

#include "sorvane/race/BetEntry.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

using enum Kakeshiki;
using Obstacle = BetEntry::Obstacle;

const QString NoZorome = "ゾロ目はありません！\r\nもう一度、枠番を選択してください。";
const QString NothingValid = "有効な買い目がありません！！";

class BetEntryTest : public testing::Test {
 protected:
  void Choose(Kakeshiki type, Hoshiki method, int runners = 10, NumberSet scratched = {}, int joCode = 5) {
    BetField field{joCode, runners, {}};
    for (int horse = 1; horse <= runners; ++horse) field.starters.Set(horse, !scratched.Has(horse));
    entry.SetField(field);
    entry.SetKakeshiki(type);
    entry.SetHoshiki(method);
    messenger.shown.clear();
  }
  void Tick(int column, NumberSet numbers) {
    for (const int number : numbers) entry.SetTick(column, number, true);
  }

  RecordingMessenger messenger;
  BetEntry entry{messenger};
};

TEST_F(BetEntryTest, TicksBecomeLegsWithAxesFirstAndPartnersLast) {
  const struct {
    Kakeshiki type;
    Hoshiki method;
    Legs ticks, legs;
    int points;
  } cases[] = {
      {Umaren, Hoshiki::Normal, {{{7, 2}}}, {{{2}, {7}}}, 1},
      {Umaren, Hoshiki::Box, {{{1, 3, 5}}}, {{{1, 3, 5}}}, 3},
      {Wide, Hoshiki::Formation, {{{1, 2}, {1, 2, 3}}}, {{{1, 2}, {1, 2, 3}}}, 3},
      {Wakuren, Hoshiki::Nagashi, {{{8}, {1, 8}}}, {{{8}, {}, {1, 8}}}, 2},
      {Umatan, Hoshiki::Nagashi, {{{2}, {5, 7}}}, {{{2}, {}, {5, 7}}}, 2},
      {Sanrenpuku, Hoshiki::Normal, {{{9, 1, 4}}}, {{{1}, {4}, {9}}}, 1},
      {Sanrenpuku, Hoshiki::Nagashi12, {{{6, 4}, {1, 9}}}, {{{4}, {6}, {1, 9}}}, 2},
      {Sanrentan, Hoshiki::Nagashi13, {{{3}, {1, 5}, {8}}}, {{{3}, {8}, {1, 5}}}, 2},
      {Sanrentan, Hoshiki::Nagashi23, {{{1, 5}, {8}, {3}}}, {{{8}, {3}, {1, 5}}}, 2},
  };
  for (const auto& [type, method, ticks, legs, points] : cases) {
    Choose(type, method);
    for (int column = 0; column < MaxLegs; ++column) Tick(column, ticks[column]);
    EXPECT_EQ(entry.Selection(), (Bet{type, method, legs})) << static_cast<int>(type) << static_cast<int>(method);
    EXPECT_EQ(entry.Points(), points);
  }
}

TEST_F(BetEntryTest, AHorseHasOnePlaceAndAnAxisIsNoPartner) {
  Choose(Sanrentan, Hoshiki::Nagashi12, 20, {6});
  Tick(0, {1, 2});
  Tick(2, {2, 3, 4, 5, 6, 19});
  Tick(1, {3});
  EXPECT_EQ(entry.Selection().legs, (Legs{{{2}, {3}, {4, 5}}}));

  entry.SetField({5, 20, {1, 2, 3, 5}});
  EXPECT_EQ(entry.Selection().legs, (Legs{{{2}, {3}, {5}}})) << "a late scratch loses its tick";
}

TEST_F(BetEntryTest, RefusedTicksAreExplainedAndChangeNothing) {
  const struct {
    Kakeshiki type;
    Hoshiki method;
    Legs before;
    int column, number;
    QString message;
  } cases[] = {
      {Umaren, Hoshiki::Normal, {{{1, 2}}}, 0, 3, "3頭以上は選択できません"},
      {Sanrenpuku, Hoshiki::Nagashi12, {{{1, 2}, {3}}}, 0, 3, "3頭以上は選択できません"},
      {Sanrenpuku, Hoshiki::Normal, {{{1, 2, 3}}}, 0, 4, "4頭以上は選択できません"},
      {Wakuren, Hoshiki::Normal, {{{1, 2}}}, 0, 3, "3枠以上は選択できません"},
      {Wakuren, Hoshiki::Nagashi, {{{1}}}, 1, 1, NoZorome},
      {Wakuren, Hoshiki::Nagashi, {{{1}, {2}}}, 0, 2, NoZorome},
  };
  for (const auto& [type, method, before, column, number, message] : cases) {
    Choose(type, method);
    for (int each = 0; each < MaxLegs; ++each) Tick(each, before[each]);
    Tick(column, {number});
    EXPECT_EQ(messenger.shown, QStringList{message});
    EXPECT_EQ((Legs{entry.Ticks(0), entry.Ticks(1), entry.Ticks(2)}), before);
  }
}

TEST_F(BetEntryTest, ZoromeNeedsOneBracketOfTwoHorses) {
  Choose(Wakuren, Hoshiki::Normal);
  Tick(0, {6});
  entry.SetZorome(true);
  EXPECT_FALSE(entry.Zorome());

  entry.SetTick(0, 6, false);
  entry.SetZorome(true);
  Tick(0, {6, 7, 8});
  EXPECT_EQ(messenger.shown, (QStringList{NoZorome, NoZorome, "3枠以上は選択できません"}));
  EXPECT_EQ(entry.Selection().legs, (Legs{{{7}, {7}}}));
}

TEST_F(BetEntryTest, ATitleTicksAndUnticksAllThatItsColumnCanTake) {
  Choose(Umaren, Hoshiki::Nagashi, 5, {4});
  Tick(0, {2});
  entry.ToggleColumn(0);
  entry.ToggleColumn(1);
  EXPECT_EQ(entry.Selection().legs, (Legs{{{2}, {}, {1, 3, 5}}}));
  entry.ToggleColumn(1);
  EXPECT_EQ(entry.Points(), 0);

  Choose(Wakuren, Hoshiki::Box, 18, {1, 2});
  entry.ToggleColumn(0);
  EXPECT_EQ(entry.Ticks(0), (NumberSet{2, 3, 4, 5, 6, 7, 8}));
  entry.ToggleColumn(0);
  EXPECT_TRUE(entry.Ticks(0).empty()) << "also where a bracket has three horses";

  for (const auto& [axis, points] : {std::pair{8, 8}, {3, 8}, {2, 7}}) {
    Choose(Wakuren, Hoshiki::Nagashi, 18, {3});
    Tick(0, {axis});
    entry.ToggleColumn(1);
    EXPECT_EQ(entry.Points(), points) << "an axis with one starter is not its own partner: " << axis;
  }
}

TEST_F(BetEntryTest, WinTakesSeveralHorsesOnlyWhileExpanding) {
  Choose(Tansho, Hoshiki::Normal);
  Tick(0, {1, 2});
  entry.SetTenkai(true);
  Tick(0, {5});
  EXPECT_EQ(entry.Ticks(0), (NumberSet{2, 5}));
  EXPECT_EQ(entry.CheckVote(0), Obstacle::None);
  entry.SetTenkai(false);
  EXPECT_TRUE(entry.Ticks(0).empty());
}

TEST_F(BetEntryTest, MultiLastsAsLongAsTheMethodOffersIt) {
  Choose(Umatan, Hoshiki::Nagashi);
  entry.SetMulti(true);
  entry.SetHoshiki(Hoshiki::Nagashi2);
  EXPECT_TRUE(entry.Selection().multi);
  entry.SetHoshiki(Hoshiki::Formation);
  EXPECT_FALSE(entry.Selection().multi);

  entry.SetHoshiki(Hoshiki::Nagashi23);
  EXPECT_EQ(messenger.shown, QStringList{"この賭式－方式の組み合わせは使用できません"});
  EXPECT_TRUE(entry.Columns().empty());
}

TEST_F(BetEntryTest, AVoteIsCheckedBeforeItGoesOut) {
  const NumberSet eleven{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const NumberSet fifteen = eleven | NumberSet{12, 13, 14, 15};
  const struct {
    Hoshiki method;
    Legs ticks;
    Yen stake;
    int joCode;
    bool tenkai;
    QString message;
  } cases[] = {
      {Hoshiki::Box, {eleven}, 100, 5, false, "ボックス選択時は、展開するか、チェックする頭数を10頭以内にして下さい"},
      {Hoshiki::Box, {eleven}, 0, 5, true, {}},
      {Hoshiki::Box, {{{1, 2, 3}}}, 50, 5, false, "金額は100円以上を入力して下さい"},
      {Hoshiki::Box, {{{1, 2, 3}}}, 150, 5, false, "金額は100円単位で入力して下さい"},
      {Hoshiki::Box, {{{1, 2}}}, 100, 5, true, NothingValid},
      {Hoshiki::Normal, {{{1}, {}, {3}}}, 100, 5, false, NothingValid},
      {Hoshiki::Formation, {fifteen, fifteen, fifteen}, 100, 5, false, "2700点を超える投票はできません"},
      {Hoshiki::Formation, {fifteen, fifteen, fifteen}, 100, 44, false, {}},
  };
  for (const auto& [method, ticks, stake, joCode, tenkai, message] : cases) {
    Choose(Sanrentan, method, 16, {}, joCode);
    entry.SetTenkai(tenkai);
    for (int column = 0; column < MaxLegs; ++column) Tick(column, ticks[column]);
    EXPECT_EQ(entry.CheckVote(stake) == Obstacle::None, message.isEmpty());
    EXPECT_EQ(messenger.shown.join(""), message);
  }
  EXPECT_TRUE(CheckPointLimit(2700, 10, messenger) && CheckPointLimit(3000, 30, messenger));
  EXPECT_FALSE(CheckPointLimit(2701, 10, messenger) || CheckPointLimit(3001, 30, messenger));
}

TEST(BetAllowed, TodayAndForCentralRacesTomorrow) {
  const QDate today(2024, 12, 31);
  EXPECT_TRUE(IsBetAllowed(today, 44, today));
  EXPECT_TRUE(IsBetAllowed(today.addDays(1), 10, today));
  EXPECT_FALSE(IsBetAllowed(today.addDays(1), 44, today));
  EXPECT_FALSE(IsBetAllowed(today.addDays(2), 5, today));
  EXPECT_FALSE(IsBetAllowed(today.addDays(-1), 5, today));
}

}  // namespace
}  // namespace sorvane
