/*
 * Covers the conditions of a simulation, first as a file and then as input to be checked. The
 * fixture's tests load and save one record through a rule file, clearing it in between where a
 * load has to bring the values back. The other tests mostly start from a small record that passes:
 * spoiling it must return the problem and the box it belongs to, and filling it in must return the
 * conditions as numbers.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "sorvane/betting/ClassSimulationJoken.h"
#include "sorvane/betting/SimulationChecks.h"
#include "sorvane/foundation/Files.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

class SimulationJokenTest : public testing::Test, protected Sandbox {
 protected:
  QString File(const char* text) {
    QString path = Path("rule.sim");
    // Each call writes to the same path, so a second call in one test replaces the first file.
    RewriteFile(path, Sjis::FromText(text));
    return path;
  }

  TSimulationJoken joken{log};
};

TEST_F(SimulationJokenTest, AFileWithoutTheSectionGivesTheDefaults) {
  // The leftover amount shows that loading puts the defaults in place and does not just keep what
  // was there.
  joken.Joken.HaibunKingaku = "500";
  ASSERT_EQ(joken.LoadJoken(File("[Other]\r\nKey=1\r\n")), Result::Ok);
  EXPECT_EQ(joken.Joken, _SimulationJokenRec());
  EXPECT_EQ(joken.Joken.JomeiIndex, -1);
  EXPECT_EQ(joken.Joken.BabaJotai, (std::array{true, true, true, true}));

  // Cleared is not the same as default: clearing turns all four 馬場状態 flags off, a state that the
  // check refuses.
  joken.ClearJoken();
  EXPECT_EQ(joken.Joken.KakeshikiIndex, 0);
  EXPECT_EQ(joken.Joken.BabaJotai, (std::array{false, false, false, false}));
}

TEST_F(SimulationJokenTest, SavedConditionsComeBackAndOtherKeysStay) {
  // The record's distance is blank, so saving must empty the 1200 here, while the unknown key and
  // the other section survive.
  const QString path = File("[SimulationJoken]\r\nSimulationJokenKyori1=1200\r\nOwnKey=x\r\n[Other]\r\nKey=1\r\n");
  joken.Joken.Date[FirstYear] = "2020";
  joken.Joken.TohyoAreaIndex = 2;
  joken.Joken.Umas[2].TanshoOdds.to = "12.5";
  joken.Joken.KingakuHaibunIndex = 2;
  joken.Joken.BabaJotai[3] = true;
  const _SimulationJokenRec saved = joken.Joken;
  ASSERT_EQ(joken.SaveJoken(path), Result::Ok);

  const QString text = ReadFile(path).ToText();
  for (const char* line : {"SimulationJokenYY1=2020", "SimulationJokenTohyoAreaIndex=2", "SimulationJokenKyori1=",
                           "SimulationJokenTanshoOdds3_2=12.5", "SimulationJokenKingakuHaibunIndex=2",
                           "SimulationJokenBabaJotai4=1", "OwnKey=x", "[Other]"}) {
    EXPECT_TRUE(text.contains(QString(line) + "\r\n")) << line;
  }
  EXPECT_FALSE(text.contains("JRAFlagIndex")) << "that key is the settings file's";
  // The section header contains the name once too, hence the 1 taken off; the 62 left are the keys
  // written, blank ones included.
  EXPECT_EQ(text.count("SimulationJoken") - 1, 62);

  joken.ClearJoken();
  ASSERT_EQ(joken.LoadJoken(path), Result::Ok);
  EXPECT_EQ(joken.Joken, saved);
}

TEST_F(SimulationJokenTest, NarrowFieldsKeepTheirLowBits) {
  // Numbers too large for their field are narrowed, not refused: 257 is 256 + 1 and comes back as
  // 1, and 5 is read as a set flag.
  ASSERT_EQ(joken.LoadJoken(File("[SimulationJoken]\r\nSimulationJokenTaishobaIndex=257\r\n"
                                 "SimulationJokenOddsRange=5\r\n")),
            Result::Ok);
  EXPECT_EQ(joken.Joken.TaishobaIndex, 1);
  EXPECT_TRUE(joken.Joken.OddsRange);
}

TEST_F(SimulationJokenTest, AFileThatCannotBeReadOrWrittenIsReported) {
  joken.Joken.HaibunKingaku = "500";
  // A missing file gives NoData and is not logged. A path that exists but cannot be read as a file
  // is a logged failure, and the record keeps its 500.
  EXPECT_EQ(joken.LoadJoken(Path("none.sim")), Result::NoData);
  EXPECT_TRUE(log.Lines().isEmpty());

  ASSERT_TRUE(QDir().mkdir(Path("folder.sim")));
  EXPECT_EQ(joken.LoadJoken(Path("folder.sim")), Result::Failure);
  EXPECT_EQ(joken.Joken.HaibunKingaku, "500");
  EXPECT_TRUE(LogText().contains("条件ファイルを読み込めませんでした。"));

  EXPECT_EQ(joken.SaveJoken(Path("missing/rule.sim")), Result::Failure);
  EXPECT_TRUE(LogText().contains("条件ファイルを保存できませんでした。"));
}

// The conditions that pass: a bet type and an amount.
_SimulationJokenRec Passing() {
  _SimulationJokenRec joken;
  joken.KakeshikiIndex = 3;
  joken.HaibunKingaku = "100";
  return joken;
}

TEST(SimulationChecks, TheFirstFailingCheckNamesItsBox) {
  struct Case {
    std::function<void(_SimulationJokenRec&)> change;
    JokenProblem problem;
  };
  // The number after the box is the row, counted from 0. Distance, 頭数 and odds set their range
  // flag before their reversed bounds are refused; race numbers and the bounds of the single rows
  // are refused without one.
  const Case cases[] = {
      {[](auto& j) { j.Kyori.to = "0"; }, {"距離の値が不正です", JokenBox::Kyori2, 0, true}},
      {[](auto& j) {
         j.Kyori = {"1800", "1200"}, j.KyoriRange = true;
       },
       {"距離の範囲指定が不正です", JokenBox::Kyori1}},
      {[](auto& j) { j.BabaJotai.fill(false); },
       {"対象となる馬場状態が一つも指定されていません", JokenBox::BabaJotai1}},
      {[](auto& j) {
         j.Tosu = {"12", "8"}, j.TosuRange = true;
       },
       {"頭数の範囲指定が不正です", JokenBox::Tosu1}},
      {[](auto& j) { j.RaceNo.to = "13"; }, {"レースの値が不正です", JokenBox::RaceNo2, 0, true}},
      {[](auto& j) {
         j.RaceNo = {"10", "9"};
       },
       {"レースの範囲指定が不正です", JokenBox::RaceNo1}},
      {[](auto& j) {
         j.NinkiOdds[1] = {"5.05", "5.0"};
       },
       {"入力値が不正です", JokenBox::NinkiOdds1, 1}},
      {[](auto& j) {
         j.Odds = {"10", "5"}, j.OddsRange = true;
       },
       {"オッズの範囲指定が不正です", JokenBox::Odds1}},
      {[](auto& j) { j.KakeshikiIndex = -1; }, {"馬券種類が選択されていません", JokenBox::Kakeshiki}},
      // 枠連 takes no horses, but the ranks are checked all the same.
      {[](auto& j) { j.KakeshikiIndex = 2, j.Umas[2].Rank.from = "25"; }, {"入力値が不正です", JokenBox::Rank1, 2}},
      {[](auto& j) {
         j.Umas[0].Rank = {"5", "3"};
       },
       {"入力値が不正です", JokenBox::Rank1, 0}},
      {[](auto& j) { j.TaishobaIndex = 1, j.Umas[1].Percent.to = "5"; },
       {"6～100を指定してください", JokenBox::Percent2, 1}},
      {[](auto& j) { j.TaishobaIndex = 1, j.Umas[0].Percent.from = "101"; },
       {"100以下を指定してください", JokenBox::Percent1, 0}},
      {[](auto& j) {
         j.Umas[2].Percent = {"50", "40"};
       },
       {"入力値が不正です", JokenBox::Percent1, 2}},
      {[](auto& j) {
         j.Umas[1].TanshoNinki = {"5", "2"};
       },
       {"入力値が不正です", JokenBox::TanshoNinki1, 1}},
      {[](auto& j) { j.HaibunKingaku.clear(); }, {"配分金額の値が不正です", JokenBox::HaibunKingaku, 0, true}},
      // Rounded to 100 yen, these would buy bets of 0 yen.
      {[](auto& j) { j.HaibunKingaku = "49"; }, {"配分金額の値が不正です", JokenBox::HaibunKingaku, 0, true}},
      {[](auto& j) { j.HaibunKingaku = "1"; }, {"配分金額の値が不正です", JokenBox::HaibunKingaku, 0, true}},
      {[](auto& j) { j.HaibunKingaku = "-500"; }, {"配分金額の値が不正です", JokenBox::HaibunKingaku, 0, true}},
  };
  for (const Case& test : cases) {
    // Each case starts from a fresh passing record, so its own change alone can cause the problem.
    _SimulationJokenRec joken = Passing();
    test.change(joken);
    const auto checked = CheckJoken(joken);
    ASSERT_TRUE(std::holds_alternative<JokenProblem>(checked)) << test.problem.message.toStdString();
    EXPECT_EQ(std::get<JokenProblem>(checked), test.problem);
  }
}

TEST(SimulationChecks, PassingConditionsBecomeNumbers) {
  _SimulationJokenRec joken = Passing();
  joken.Kyori.from = "1200";
  joken.Tosu = {"8", ""}, joken.TosuRange = true;
  joken.RaceNo.to = "0";
  joken.KingakuHaibunIndex = 1;
  joken.ShukeiTanniIndex = 3;
  const CheckedJoken checked = std::get<CheckedJoken>(CheckJoken(joken));
  // A lone 1200 fills both ends. A range without an upper end goes up to 99, and a last race of 0
  // stands for 12.
  EXPECT_EQ(std::pair(checked.kyoriFrom, checked.kyoriTo), std::pair(1200, 1200));
  EXPECT_EQ(std::pair(checked.tosuFrom, checked.tosuTo), std::pair(8, 99));
  EXPECT_EQ(std::pair(checked.raceNoFrom, checked.raceNoTo), std::pair(0, 12));
  EXPECT_EQ(checked.type, Kakeshiki::Umaren);
  EXPECT_EQ(checked.haibun, HaibunType::Haraimodoshi);
  EXPECT_EQ(checked.amount, 100);
  EXPECT_EQ(checked.shukeiTanni, ShukeiTanni::Month);
}

TEST(SimulationChecks, TheSmallestAmountFollowsTheRounding) {
  // Down turns 99 into 0 yen, which would buy nothing, while Up makes 100 of 1 and Nearest makes
  // 100 of 50. The check gives back a problem only when the amount fails, hence the negation.
  for (const auto& [amount, rounding, passes] :
       {std::tuple{"50", Rounding::Nearest, true}, std::tuple{"99", Rounding::Down, false},
        std::tuple{"100", Rounding::Down, true}, std::tuple{"1", Rounding::Up, true}}) {
    EXPECT_EQ(!CheckHaibunKingaku(amount, rounding), passes) << amount;
  }
}

TEST(SimulationChecks, TheBetTypeChoosesTheGroups) {
  // Type 2 is 枠連, which takes no horses and so has no groups, and neither has -1, where no type is
  // chosen.
  EXPECT_EQ(UpdateTaishobaControls(1, false).groups, 1);
  EXPECT_EQ(UpdateTaishobaControls(2, false).groups, 0);
  EXPECT_EQ(UpdateTaishobaControls(5, true).groups, 2);
  EXPECT_EQ(UpdateTaishobaControls(7, true).groups, 3);
  EXPECT_EQ(UpdateTaishobaControls(-1, true).groups, 0);
  EXPECT_TRUE(UpdateTaishobaControls(6, true).PercentEnabled(2));
  // With the second argument true, a group's percent box is open and its rank box closed.
  EXPECT_FALSE(UpdateTaishobaControls(6, true).RankEnabled(2));
}

}  // namespace
}  // namespace sorvane
