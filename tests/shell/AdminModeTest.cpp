#include <gmock/gmock.h>

#include <QListWidget>

#include "sorvane/foundation/Files.h"
#include "sorvane/race/ui/DenmaGrid.h"
#include "sorvane/race/ui/FrameDenma.h"
#include "tests/shell/Program.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

using testing::ElementsAre;

class AdminMode : public testing::Test, public ImportedSandbox {
 protected:
  BoxAnswerer user;
  Program program{*this};
};

std::string KeyText(const TRace& race) { return std::string(race.Key().Bytes().Bytes()); }

// What the card shows of a runner's index: its mark over its rank, or nothing for a runner without a rank.
QString CardPair(const Sjis& block, int kind) {
  const SjisView mark = block[{3 + 4 * kind, 2}];
  const SjisView rank = block[{5 + 4 * kind, 2}];
  if (rank == "  " || rank == "00") {
    EXPECT_EQ(mark, "　") << "a mark without a rank";
    return {};
  }
  return (mark == "　" ? QString() : mark.ToText()) + '\n' + QString::number(rank.ToInt());
}

TEST_F(AdminMode, ThePredictionFileSaysWhatTheCardShows) {
  ASSERT_TRUE(program.Start("734"));
  program.Find("btnOutputYosoFile").click();
  // Without a host the upload is refused, and the file stays.
  ASSERT_EQ(user.shown.size(), 1);
  EXPECT_EQ(program.Find("btnOutputYosoFile").text(), "オンライン予想出力済み");
  EXPECT_TRUE(program.Find("btnOutputYosoFile").isEnabled());

  auto& list = program.Find<QListWidget>("ListBoxRace");
  EXPECT_EQ(list.currentRow(), 0);
  const std::vector<Sjis> lines = ReadLines(Path("SORVA20240601.txt"));
  ASSERT_EQ(std::ssize(lines), list.count());
  const GridModel& cells = program.Window().findChild<DenmaGrid*>()->Cells();
  int ranked = 0;
  for (int row = 0; row < list.count(); ++row) {
    list.setCurrentRow(row);
    const TRace& race = program.Window().findChild<TfraDenma*>()->Race();
    const Sjis& line = lines[row];
    ASSERT_EQ(line.size(), 480);
    ASSERT_EQ(line.View().Left(12), race.Key().Bytes());
    for (int umaban = 1; umaban <= 18; ++umaban) {
      const Sjis block(line[{13 + 26 * (umaban - 1), 26}]);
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
  EXPECT_GT(ranked, 0);
}

}  // namespace
}  // namespace sorvane
