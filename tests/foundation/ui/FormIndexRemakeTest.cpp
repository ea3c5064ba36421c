/*
 * Drives the window that sorts and re-indexes the store, through its real buttons and check boxes.
 * The fixture stores a few records out of order, and the tests then read the run log, the index
 * files and the config flags. The run executes inside the click, so a test can act during it only
 * through a timer.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include "sorvane/foundation/ui/FormIndexRemake.h"
#include "sorvane/foundation/ui/RunPanels.h"
#include "tests/foundation/StoreFixture.h"
#include "tests/support/BoxAnswerer.h"

namespace sorvane {
namespace {

using testing::ElementsAre;

class FormIndexRemake : public testing::Test, public Sandbox {
 protected:
  FormIndexRemake() {
    // The higher id is stored first, so a sorted data file can be told from an untouched one by
    // its index.
    for (const char* id : {"2021100002", "2021100001"}) {
      PutRecord(store, Horse(id));
      PutRecord(store, PedigreeRecord(id));
      PutRecord(store, NewRecord(RecordKind::HN, {{HN::BreedingId, id}}));
    }
    store.Flush();
    form.show();
  }

  // Finds the widgets by object name; a name that the form does not have would give a null pointer
  // here.
  QPushButton& Button(const char* name) { return *form.findChild<QPushButton*>(name); }
  void Untick(const char* name) { form.findChild<QCheckBox*>(name)->setChecked(false); }
  QStringList Lines() {
    return static_cast<RunLog*>(form.findChild<QPlainTextEdit*>())->Lines().replaceInStrings("\\", "/");
  }

  BoxAnswerer user;
  // Built after the Sandbox base, whose services it uses.
  TfrmIndexRemake form{services, nullptr};
};

TEST_F(FormIndexRemake, SortsAndIndexesOnlyTheChosenGroups) {
  Untick("chkRACE");
  Untick("chkDIFF");
  Button("btnExec").click();

  EXPECT_THAT(Lines(), ElementsAre("> データファイルソート開始", "> " + Path("Data/HN1/HN.DAT"),
                                   "> " + Path("Data/SK1/2021.DAT"), "> データファイルソート終了", "",
                                   "> インデックスファイル作成開始", "> 繁殖馬インデックスファイル",
                                   "> 産駒インデックスファイル", "> インデックスファイル作成終了"));
  // The last eight digits are the record's place in the data file. After the sort they ascend
  // together with the ids.
  EXPECT_EQ(ReadFile(Path("Data/HN1/HN.IDX")).Bytes(), "202110000100000000\r\n202110000200000001\r\n");
  // The horses belong to a group that was not chosen: the index is in key order, but 2021100001
  // still points at record 1, its place of arrival.
  EXPECT_EQ(ReadFile(Path("Data/UM1/UM.IDX")).Bytes(), "202110000100000001\r\n202110000200000000\r\n");
}

// With every group ticked the run also needs RA.DAT, which the fixture has not stored. The buttons
// must come back, or the window could not be used again.
TEST_F(FormIndexRemake, AMissingDataFileEndsTheRunWithABox) {
  Button("btnExec").click();
  ASSERT_EQ(user.shown.size(), 1);
  EXPECT_TRUE(user.shown[0].contains("RA.DAT"));
  EXPECT_TRUE(Button("btnExec").isEnabled() && Button("btnClose").isEnabled());
}

TEST_F(FormIndexRemake, ClosingDuringARunStopsItAndTheNextRunStartsAfresh) {
  Untick("chkRACE");
  // Fires when the run first handles events, that is, inside the click below.
  QTimer::singleShot(0, &form, [&] {
    EXPECT_FALSE(Button("btnExec").isEnabled() || Button("btnClose").isEnabled());
    form.close();
  });
  Button("btnExec").click();
  // Closing during a run only asks it to stop; the window stays open.
  EXPECT_TRUE(form.isVisible());
  EXPECT_THAT(Lines(), ElementsAre("> データファイルソート開始"));
  // The flag marks work still to be done, so a stopped run must leave it set. The complete run
  // below clears it.
  EXPECT_TRUE(config.UMImportFlg);

  Button("btnExec").click();
  EXPECT_EQ(Lines().last(), "> インデックスファイル作成終了");
  EXPECT_FALSE(config.UMImportFlg);
}

}  // namespace
}  // namespace sorvane
