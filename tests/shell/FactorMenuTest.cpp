/*
 * Checks, through the menu and the window it opens, that a jockey table which is calculated and
 * saved there gives the card its jockey index without another selection or a restart. The count of
 * runners with an index is taken from the card's race before and after saving.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QRadioButton>

#include "sorvane/foundation/ui/RightEdit.h"
#include "sorvane/race/ui/FormYosoFacterSyukei.h"
#include "sorvane/race/ui/FrameDenma.h"
#include "tests/shell/Program.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

class FactorMenu : public testing::Test, public ImportedSandbox {
 protected:
  BoxAnswerer user;
  Program program{*this};
};

// The jockey index needs the jockey table, which the store alone does not give.
TEST_F(FactorMenu, ASavedTableReachesTheCardAtOnce) {
  ASSERT_TRUE(program.Start());
  auto& races = program.Find<QListWidget>("ListBoxRace");
  races.setCurrentRow(races.count() - 1);
  const TRace& race = program.Window().findChild<TfraDenma*>()->Race();
  // Counts the runners whose jockey index has a text. It reads through the reference to the card's
  // race, so each call sees the current values.
  const auto jockeyIndices = [&race] {
    int shown = 0;
    for (int umaban = 1; umaban <= race.Tosu(); ++umaban)
      shown += !race.Member(umaban).ShisuOf(ShisuKind::Kisyu).value.Text().isEmpty();
    return shown;
  };
  ASSERT_EQ(jockeyIndices(), 0);

  program.Action("actYosoFacterSyukei").trigger();
  // The second call must bring back the window already open, which the count of one below proves.
  program.Action("actYosoFacterSyukei").trigger();
  const auto windows = program.Window().findChildren<TfrmYosoFacterSyukei*>();
  ASSERT_EQ(windows.size(), 1);
  TfrmYosoFacterSyukei& window = *windows.front();
  ControlOf(window, "radKisyu").click();
  // Starts the range at the first generated day, so that there are past races to count.
  ControlOf<TRightEdit>(window, "edtYYYY1").setText(world.firstDay.toString("yyyy"));
  ControlOf<TRightEdit>(window, "edtMM1").setText(world.firstDay.toString("MM"));
  ControlOf<TRightEdit>(window, "edtDD1").setText(world.firstDay.toString("dd"));
  ControlOf<TRightEdit>(window, "edtDataNum").setText("1");
  ControlOf(window, "btnExecute").click();
  // Saving follows the calculation, whose result it stores. The race is not selected again, so any
  // index found below reached the card through the save.
  ControlOf(window, "btnSave").click();
  EXPECT_GT(jockeyIndices(), 0);
  EXPECT_TRUE(user.shown.contains("保存しました。"));
}

}  // namespace
}  // namespace sorvane
