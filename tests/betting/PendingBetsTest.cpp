#include <gtest/gtest.h>

#include "sorvane/betting/BetLog.h"
#include "sorvane/betting/PendingBets.h"
#include "sorvane/foundation/Files.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

class PendingBetsTest : public testing::Test, protected Sandbox {
 protected:
  QString BetLog() const { return BetLogFolder(config) + "/ipat240601090500.log"; }
  QStringList Told() const { return log.Lines().filter("購入されたか不明な買い目 : "); }

  const std::vector<Sjis> sent{Sjis(72, '1'), Sjis(72, '2'), Sjis(72, '3')};
  const QStringList texts{"単勝 01 100円", "単勝 02 100円", "単勝 03 100円"};
};

// IPAT sold the first and the last of three lines; the run died while their log lines were being added, the second
// one cut short. The bet log keeps the whole line, and the line that did not reach it is told.
TEST_F(PendingBetsTest, ALogLineThatAKillCutIsTakenOffAndItsBetTold) {
  AppendToFile(BetLog(), Sjis("earlier\r\n"));
  const QString name = WritePending(config, CentralRouteWords, {sent, texts});
  RecordBought(config, name, BetLog(), "010", {7, 14});
  AppendToFile(BetLog(), Sjis("first\r\nthi"));

  EXPECT_EQ(TellLeftPending(services), 1);
  EXPECT_EQ(Told().size(), 1);
  EXPECT_TRUE(Told().value(0).endsWith("単勝 03 100円"));
  EXPECT_EQ(ReadFile(BetLog()), Sjis("earlier\r\nfirst\r\n"));
  EXPECT_FALSE(FileExists(PendingBetsPath(config)));
}

// Whole log lines are not told, nor lines that IPAT did not sell; a request with no word of its outcome is told whole.
TEST_F(PendingBetsTest, OnlyWhatMayHaveBeenBoughtAndIsNotInTheBetLogIsTold) {
  const QString logged = WritePending(config, CentralRouteWords, {sent, texts});
  RecordBought(config, logged, BetLog(), "010", {7, 14});
  AppendToFile(BetLog(), Sjis("first\r\nthird\r\n"));
  WritePending(config, RegionalRouteWords, {std::span(sent).first(1), {"馬連 01-02 100円"}});

  EXPECT_EQ(TellLeftPending(services), 1);
  EXPECT_EQ(Told().size(), 1);
  EXPECT_TRUE(Told().value(0).endsWith("馬連 01-02 100円"));
  ASSERT_EQ(messenger.shown.size(), 1);
  EXPECT_TRUE(messenger.shown[0].contains("楽天競馬の投票履歴で購入されたかどうかをご確認下さい"));
}

}  // namespace
}  // namespace sorvane
