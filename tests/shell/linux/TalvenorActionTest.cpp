/*
 * Triggers the Talvenor output action of a started program against a faked installation. The
 * helper writes an uninstall entry below the test's own user folder, and both tests do that before
 * the start. They give the same location and differ in the display name: plain "Talvenor" ends in
 * a box, "Talvenor(TVNR)" opens the dialog and leads to a written file.
 */
#include <gmock/gmock.h>

#include <QDialog>
#include <QLineEdit>

#include "sorvane/foundation/Files.h"
#include "tests/platform/OwnUserFolder.h"
#include "tests/shell/Program.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

using testing::ElementsAre;

class TalvenorAction : public testing::Test, public ImportedSandbox {
 protected:
  // The uninstall entry of the other program, as its installer leaves it.
  void Install(const QString& displayName, const QString& location) {
    config.TalvenorProductCode = "{TVNR-0001}";
    for (const auto& [name, value] : {std::pair{"DisplayName", displayName}, std::pair{"InstallLocation", location}}) {
      RewriteFile(user.Path(QString("uninstall/{TVNR-0001}/") + name), Sjis::FromText(value + '\n'));
    }
  }

  platform::OwnUserFolder user;
  BoxAnswerer boxes;
  // Declared last, so it is destroyed first, while the user folder and the box answerer still
  // exist.
  Program program{*this};
};

TEST_F(TalvenorAction, IsHiddenAndAsksForTheProgramFirst) {
  Install("Talvenor", Path("Talvenor/"));
  ASSERT_TRUE(program.Start());
  EXPECT_FALSE(program.Action("actOutputTalvenor").isVisible());
  program.Action("actOutputTalvenor").trigger();
  EXPECT_THAT(boxes.shown,
              ElementsAre("Talvenorのインストールフォルダが見つかりません。\nTalvenorをインストールしてください。"));
}

TEST_F(TalvenorAction, OpensTheOutputWithTheStoredBoxes) {
  Install("Talvenor(TVNR)", Path("Talvenor/"));
  // Both dates are 26 May 2024, hence the one file checked below, 2024/0526.DAT.
  config.TvnrOutput = {"2024", "05", "26", "2024", "05", "26"};
  ASSERT_TRUE(program.Start());
  QString title;
  boxes.onDialog = [&](QDialog& dialog) {
    title = dialog.windowTitle();
    EXPECT_EQ(ControlOf<QLineEdit>(dialog, "edtImportDD1").text(), "26");
    ControlOf(dialog, "btnStart").click();
    ControlOf(dialog, "btnClose").click();
  };
  program.Action("actOutputTalvenor").trigger();
  EXPECT_EQ(title, "Talvenor出力");
  EXPECT_TRUE(FileExists(Path("Talvenor/db/JRA/UMABAN/2024/0526.DAT")));
}

}  // namespace
}  // namespace sorvane
