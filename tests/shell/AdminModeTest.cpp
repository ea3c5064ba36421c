/*
 * Starts the whole program with the argument 734, presses the prediction output button and
 * compares the written file with the card, race by race and runner by runner. A second test makes
 * the output fail and checks that the window returns to its former state. Settings are changed
 * before Start, which runs the program on the sandbox that the fixture itself is. The start-up
 * timing report is checked apart from the program, with a clock moved by hand.
 */
#include <gmock/gmock.h>

#include <QListWidget>

#include "sorvane/foundation/Files.h"
#include "sorvane/race/ui/DenmaGrid.h"
#include "sorvane/race/ui/FrameDenma.h"
#include "sorvane/shell/StartupTiming.h"
#include "tests/shell/Program.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/LoopbackServers.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

using testing::HasSubstr;

// The sandbox is a base class, so it exists before Program is built on it and is destroyed after
// it.
class AdminMode : public testing::Test, public ImportedSandbox {
 protected:
  BoxAnswerer user;
  Program program{*this};
};

std::string KeyText(const TRace& race) { return std::string(race.Key().Bytes().Bytes()); }

// What the card shows of a runner's index: its mark over its rank, or nothing for a runner without a rank.
QString CardPair(const Sjis& block, int kind) {
  // A runner's block is 26 bytes, counted from 1: two for the number, then six pairs of a two-byte
  // mark and a two-byte rank. Kind 0 uses bytes 3 to 6 and kind 5 bytes 23 to 26.
  const SjisView mark = block[{3 + 4 * kind, 2}];
  const SjisView rank = block[{5 + 4 * kind, 2}];
  if (rank == "  " || rank == "00") {
    // The empty mark is one full-width space, which fills both bytes in Shift-JIS.
    EXPECT_EQ(mark, "　") << "a mark without a rank";
    return {};
  }
  // Mark ◎ with rank 01 gives ◎, a line break and 1. A ranked runner without a mark still gets the
  // line break before its rank.
  return (mark == "　" ? QString() : mark.ToText()) + '\n' + QString::number(rank.ToInt());
}

TEST_F(AdminMode, ThePredictionFileSaysWhatTheCardShows) {
  const LoopbackServers servers;
  config.UploadHost = servers.Host("ftp");
  config.UploadPassword = "p@ss:word/12";
  const QString uploaded = servers.FilePath("SORVA20240601.txt");
  // An older and longer file waits on the server. If the upload overwrote only its beginning, the
  // comparison below would fail.
  RewriteFile(uploaded, Sjis(100'000, 'x'));
  ASSERT_TRUE(program.Start("734"));
  program.Find("btnOutputYosoFile").click();
  EXPECT_THAT(user.shown, testing::IsEmpty());
  EXPECT_TRUE(FilesEqual(Path("SORVA20240601.txt"), uploaded));
  EXPECT_EQ(program.Find("btnOutputYosoFile").text(), "オンライン予想出力済み");
  EXPECT_TRUE(program.Find("btnOutputYosoFile").isEnabled());

  auto& list = program.Find<QListWidget>("ListBoxRace");
  EXPECT_EQ(list.currentRow(), 0);
  const std::vector<Sjis> lines = ReadLines(Path("SORVA20240601.txt"));
  ASSERT_EQ(std::ssize(lines), list.count());
  const GridModel& cells = program.Window().findChild<DenmaGrid*>()->Cells();
  int ranked = 0;
  for (int row = 0; row < list.count(); ++row) {
    // Selecting the row makes the card show that race, so the file's line and the cells speak of
    // the same one.
    list.setCurrentRow(row);
    const TRace& race = program.Window().findChild<TfraDenma*>()->Race();
    const Sjis& line = lines[row];
    ASSERT_EQ(line.size(), 480);
    ASSERT_EQ(line.View().Left(12), race.Key().Bytes());
    for (int umaban = 1; umaban <= 18; ++umaban) {
      // The race key takes 12 bytes, so horse 1 starts at byte 13 and horse 18 at 455, ending at
      // 480, the length of the line.
      const Sjis block(line[{13 + 26 * (umaban - 1), 26}]);
      // Places beyond the field size are still in the line, with a blank number.
      if (umaban > race.Tosu()) {
        EXPECT_EQ(block.View().Left(2), "  ");
        continue;
      }
      EXPECT_EQ(block.View().Left(2), Sjis::FromNumber(umaban, 2));
      for (int kind = 0; kind < 6; ++kind) {
        const QString shown = cells.Text(umaban - 1, DenmaGrid::FirstMark + kind);
        EXPECT_EQ(CardPair(block, kind), shown) << KeyText(race) << " horse " << umaban << " index " << kind;
        ranked += !shown.isEmpty();
      }
    }
  }
  // Guards against a file and a card that agree only because both are empty.
  EXPECT_GT(ranked, 0);
}

TEST_F(AdminMode, AFailedOutputIsLoggedAndTheWindowRestored) {
  // A folder under the file's name makes the program's own write fail.
  EnsureFolder(Path("SORVA20240601.txt"));
  ASSERT_TRUE(program.Start("734"));
  program.Find("btnOutputYosoFile").click();
  ASSERT_EQ(user.shown.size(), 1);
  EXPECT_THAT(user.shown[0].toStdString(), HasSubstr("処理 : FormMain - 予想ファイル出力"));
  EXPECT_EQ(program.Find("btnOutputYosoFile").text(), "オンライン予想出力");
  EXPECT_TRUE(program.Find("btnOutputYosoFile").isEnabled());
  EXPECT_TRUE(program.Window().isEnabled());
  EXPECT_TRUE(program.Window().findChild<TfraDenma*>()->isVisible());
  EXPECT_EQ(program.Find<QListWidget>("ListBoxRace").currentRow(), 0);
}

TEST(StartupTimingReport, SumsEachStepsSpansAndCountsFromTheStart) {
  FixedClock clock;
  const QDateTime start = clock.now;
  StartupTiming timing(clock);
  // Two spans of 1.6 seconds for the same step make 3.2, reported as 00:03. Rounding each span
  // first would give 4 seconds, and cutting each would give 2.
  for (const int seconds : {0, 10}) {
    clock.now = start.addSecs(seconds);
    timing.StartTiming(StartupTiming::Store);
    clock.now = clock.now.addMSecs(1'600);
    timing.StopTiming();
  }
  clock.now = start.addMSecs(75'250);
  // The views in lines point into this text, so it is kept in a variable that outlives them.
  const Sjis report = timing.Report();
  const std::vector<SjisView> lines = SplitLines(report);
  ASSERT_EQ(lines.size(), 9);
  // The total runs from the start to the moment of the report, 75.25 seconds, and so includes time
  // that no step covers.
  EXPECT_EQ(lines[0].ToText(), "トータル処理時間 = 01:15.250");
  EXPECT_TRUE(lines[1].empty());
  // A step that was never timed still has its line, with zero.
  EXPECT_EQ(lines[2].ToText(), "開催ファイル取得　：00:00");
  EXPECT_EQ(lines[4].ToText(), "中央地方データ読込：00:03");
  EXPECT_EQ(lines[8].ToText(), "各種ファイル読込　：00:00");
}

}  // namespace
}  // namespace sorvane
