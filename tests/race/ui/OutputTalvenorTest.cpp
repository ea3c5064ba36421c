/*
 * Clicks through the output window's own controls and checks the files it writes, its log and
 * count labels, its messages and the settings it stores. The fixture fills the configuration
 * before InitDialog, so the window starts with a known date range and two factors off. The tests
 * read results straight after clicking btnStart, so they rely on the run being over when click
 * returns.
 */
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/ui/RightEdit.h"
#include "sorvane/foundation/ui/RunPanels.h"
#include "sorvane/race/ReferenceTables.h"
#include "sorvane/race/ui/FormOutputTalvenor.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The output window over two weeks of generated racing.
class OutputTalvenorTest : public testing::Test {
 protected:
  OutputTalvenorTest() {
    box.config.TalvenorFolder = box.Path("Talvenor");
    // Year, month and day of the start, then of the end. The first month has no leading zero, yet
    // the log must still show 2024/05/25.
    box.config.TvnrOutput = {"2024", "5", "25", "2024", "05", "26"};
    box.config.TvnrOutputChkInbreed = false;
    box.config.TvnrOutputChkKetto = false;
    tables.LoadAll();
    window.InitDialog();
    window.show();
  }

  template <class Control>
  Control& Find(const char* name) {
    auto* control = window.findChild<Control*>(name);
    if (!control) throw std::logic_error("no such control");
    return *control;
  }
  QStringList LogLines() { return window.findChild<RunLog*>()->Lines(); }
  // The races of a day in the store, each factor written once for each.
  int RacesOf(const char* date) { return std::ssize(box.store.ListIndex(RecordKind::RA, SjisView(date))); }

  ImportedSandbox box;
  ReferenceTables tables{box.services};
  // Holds references to the services and the tables, so it has to be declared after both.
  TfrmOutputTalvenor window{box.services, tables, nullptr};
  BoxAnswerer user;
};

TEST_F(OutputTalvenorTest, WritesTheTickedFactorsOfTheRange) {
  Find<QPushButton>("btnStart").click();
  const int races = RacesOf("20240525") + RacesOf("20240526");
  ASSERT_GT(races, 0);
  // Two factors stay ticked and each counts every race once, so 12 races would show 24.
  EXPECT_EQ(Find<QLabel>("txtPostCount").text(), QString::number(2 * races));
  int lines = 0;
  for (const char* region : {"JRA", "NAR"}) {
    for (const char* day : {"0525", "0526"}) {
      const QString path = box.Path(QString("Talvenor/db/%1/UMABAN/2024/%2.DAT").arg(region, day));
      // A race is one line in the file of its region and day. A region that did not race that day
      // has no file, hence the check before reading.
      if (FileExists(path)) lines += std::ssize(ReadLines(path));
    }
  }
  EXPECT_EQ(lines, races);
  EXPECT_FALSE(FileExists(box.Path("Talvenor/db/JRA/KETTO")));
  EXPECT_TRUE(FileExists(box.Path("Talvenor/db/JRA/KISYU/2024/0526.DAT")));
  EXPECT_THAT(LogLines(), testing::IsSupersetOf({"*** Talvenor出力開始 ***", " 馬番2024/05/25", " 騎手2024/05/26",
                                                 "*** Talvenor出力終了 ***"}));
  EXPECT_TRUE(Find<QPushButton>("btnStart").isEnabled());
  EXPECT_FALSE(Find<QPushButton>("btnCancel").isEnabled());
  EXPECT_THAT(user.shown, IsEmpty());
}

TEST_F(OutputTalvenorTest, AWrongDateIsRefusedInItsBox) {
  Find<TRightEdit>("edtImportDD1").setText("32");
  Find<QPushButton>("btnStart").click();
  EXPECT_THAT(user.shown, ElementsAre("日付の値が不正です"));
  EXPECT_FALSE(FileExists(box.Path("Talvenor")));
  // The day box still holds 32 here, so the last message shows that the missing month is reported
  // in preference to the bad day.
  Find<TRightEdit>("edtImportMM2").setText("");
  Find<QPushButton>("btnStart").click();
  EXPECT_EQ(user.shown.last(), "日を指定する場合は月の指定も必要です");
  EXPECT_EQ(window.focusWidget(), &Find<TRightEdit>("edtImportMM2"));
}

TEST_F(OutputTalvenorTest, CancelStopsTheRunAndClosingKeepsTheBoxes) {
  // Armed before the start, because that click returns only after the run. The zero timer fires as
  // soon as the run lets events through.
  QTimer::singleShot(0, &window, [this] { Find<QPushButton>("btnCancel").click(); });
  Find<QPushButton>("btnStart").click();
  EXPECT_THAT(LogLines(), testing::Contains("*** Talvenor出力キャンセル ***"));
  // The finished run in the first test does write this folder, so its absence shows that the
  // cancelled run stopped before that factor.
  EXPECT_FALSE(FileExists(box.Path("Talvenor/db/JRA/KISYU")));

  Find<TRightEdit>("edtImportYYYY1").setText("2023");
  Find<QCheckBox>("chkKetto").setChecked(true);
  Find<QPushButton>("btnClose").click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(box.config.TvnrOutput[FirstYear], "2023");
  EXPECT_TRUE(box.config.TvnrOutputChkKetto);
}

}  // namespace
}  // namespace sorvane
