/*
 * Drives the factor totals window through its real controls, over an imported sandbox world, and
 * compares the grid, settings and saved table with what the totals give directly. The fixture
 * loads the reference tables first, then opens windows, types conditions and clicks by control
 * name. Questions and progress dialogs are met by the box answerer, while the notice of a
 * successful save goes to the sandbox messenger. The tests cover a run with its save, conditions
 * kept per factor, refused input and cancelled work.
 */
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/foundation/ui/RightEdit.h"
#include "sorvane/race/FactorRows.h"
#include "sorvane/race/ReferenceTables.h"
#include "sorvane/race/ui/FormYosoFacterSyukei.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FactorWindowTest : public testing::Test {
 protected:
  FactorWindowTest() { tables.LoadAll(); }

  // Opens the window as the menu does; it deletes itself when closed.
  TfrmYosoFacterSyukei& Open() {
    window = new TfrmYosoFacterSyukei(box.services, tables, nullptr);
    window->show();
    return *window;
  }
  template <class Control>
  Control& Find(const char* name) const {
    // A wrong control name throws with that name as its message, which ends the test clearly
    // instead of going on with a null pointer.
    auto* control = window->findChild<Control*>(name);
    if (!control) throw std::logic_error(name);
    return *control;
  }
  // Goes through the button's own click, so a disabled button does nothing, as it would for the
  // user.
  void Click(const char* name) const { Find<QAbstractButton>(name).click(); }
  void Type(const char* name, const QString& text) const { Find<TRightEdit>(name).setText(text); }
  void TypeDates(const DateTexts& dates) const {
    const char* names[] = {"edtYYYY1", "edtMM1", "edtDD1", "edtYYYY2", "edtMM2", "edtDD2"};
    for (int box = 0; box < DateBoxCount; ++box) Type(names[box], dates[box]);
  }
  void TypeWholeWorld() const {
    const QDate first = box.world.firstDay, last = box.clock.Today();
    TypeDates({QString::number(first.year()), QString::number(first.month()), QString::number(first.day()),
               QString::number(last.year()), QString::number(last.month()), QString::number(last.day())});
  }
  // The window holds several grids and shows the one of the chosen factor. Visibility is asked
  // relative to the window, so the answer does not depend on the window itself being on screen.
  Grid& ShownGrid() const {
    for (auto* grid : window->findChildren<Grid*>())
      if (grid->isVisibleTo(window)) return *grid;
    throw std::logic_error("no grid is shown");
  }
  QStringList Column(int column) const {
    QStringList texts;
    const GridModel& cells = ShownGrid().Cells();
    for (int row = 0; row < cells.rowCount(); ++row) texts << cells.Text(row, column);
    return texts;
  }
  // What the totals give for the whole world, shown as the window would show them.
  std::vector<QStringList> ExpectedRows(const TotalsConditions& conditions) const {
    FactorTotals totals(box.services, tables);
    ProgressMonitor unwatched;
    EXPECT_EQ(totals.Run(conditions, unwatched), Result::Ok);
    std::vector<QStringList> rows;
    for (const Sjis& line : totals.Lines()) rows.push_back(FactorRow(box.config, conditions.factor, line));
    return rows;
  }
  std::vector<QStringList> ShownRows() const {
    std::vector<QStringList> rows;
    const GridModel& cells = ShownGrid().Cells();
    for (int row = 0; row < cells.rowCount(); ++row) {
      QStringList texts;
      for (int column = 0; column < cells.columnCount(); ++column) texts << cells.Text(row, column);
      rows.push_back(texts);
    }
    return rows;
  }

  ImportedSandbox box;
  ReferenceTables tables{box.services};
  BoxAnswerer boxes;
  // Becomes null by itself once the window has been deleted, so a closed window leaves no dangling
  // pointer here.
  QPointer<TfrmYosoFacterSyukei> window;
};

TEST_F(FactorWindowTest, ARunIsShownAndSavedForTheCard) {
  Open();
  Click("radKisyu");
  EXPECT_EQ(ShownGrid().objectName(), "grdFacterSyukeiKisyu");
  EXPECT_FALSE(Find<QCheckBox>("chkHaigoBetu").isEnabled());
  TypeWholeWorld();
  Type("edtDataNum", "2");
  Click("chkChokyosiBetu");
  Click("btnExecute");
  EXPECT_THAT(boxes.shown, IsEmpty());
  // The 2 and the trainer option were entered above, and the dates are those of `TypeWholeWorld`.
  // The 6 was not typed: it is the placing limit the window starts with.
  const TotalsConditions run{Factor::Kisyu, {box.world.firstDay, box.clock.Today()}, 6, 2, {.byTrainer = true}};
  const std::vector<QStringList> expected = ExpectedRows(run);
  // Without this, two empty lists would compare equal and the test would pass without any totals.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(ShownRows(), expected);

  // Options changed after the run do not change what is noted for the saved table.
  Click("chkChokyosiBetu");
  QSignalSpy saved(window, &TfrmYosoFacterSyukei::Saved);
  Click("btnSave");
  EXPECT_EQ(saved.count(), 1);
  EXPECT_EQ(box.messenger.shown.last(), "保存しました。");
  EXPECT_EQ(tables.Table(Factor::Kisyu).Lines().size(), expected.size());
  // Still true although the box was just unticked, because the save notes the conditions of the
  // run and not the state of the controls.
  EXPECT_TRUE(box.config.ChokyosiBetu);
  // This index counts from 1 and the array from 0, so factor 4 has its settings in element 3.
  EXPECT_EQ(box.config.SyukeiFacterIndex, 4);
  EXPECT_FALSE(box.config.FacterSyukei[3].FacterSyukeiDef);
  EXPECT_EQ(box.config.FacterSyukei[3].SyukeiDataNum, "2");
  EXPECT_EQ(FactorPeriodText(box.config, Factor::Kisyu),
            box.world.firstDay.toString("yyyy年MM月dd日～") + box.clock.Today().toString("yyyy年MM月dd日"));

  // A window opened afterwards shows the saved table with the conditions that made it.
  window->close();
  Open();
  EXPECT_TRUE(Find<QRadioButton>("radKisyu").isChecked());
  EXPECT_EQ(Find<TRightEdit>("edtDataNum").text(), "2");
  EXPECT_EQ(Find<TRightEdit>("edtYYYY1").text(), box.world.firstDay.toString("yyyy"));
  EXPECT_EQ(ShownRows(), expected);
}

TEST_F(FactorWindowTest, EachFactorKeepsItsOwnConditions) {
  Open();
  EXPECT_TRUE(Find<QRadioButton>("radKetto").isChecked());
  EXPECT_TRUE(Find<QComboBox>("cmbHaigoF").isEnabled());
  EXPECT_EQ(Find<TRightEdit>("edtYYYY1").text(), QString::number(box.clock.Today().year() - 2));
  // Typed but never run or saved: the window itself has to remember it while another factor is
  // chosen.
  Type("edtSyukeiChakujun", "4");
  Click("radUmaban");
  EXPECT_EQ(Find<TRightEdit>("edtSyukeiChakujun").text(), "6");
  EXPECT_FALSE(Find<QComboBox>("cmbHaigoF").isEnabled());
  Click("radKetto");
  EXPECT_EQ(Find<TRightEdit>("edtSyukeiChakujun").text(), "4");
}

TEST_F(FactorWindowTest, RefusalsPutTheFocusOnTheBoxAtFault) {
  Open();
  // Entry 0 chooses neither the sire's nor the dam's side, which a run over Ketto requires.
  Find<QComboBox>("cmbHaigoF").setCurrentIndex(0);
  Click("btnExecute");
  EXPECT_EQ(window->focusWidget(), &Find<QComboBox>("cmbHaigoF"));

  Click("radUmaban");
  Type("edtSyukeiChakujun", "25");
  Click("btnExecute");
  EXPECT_EQ(window->focusWidget(), &Find<TRightEdit>("edtSyukeiChakujun"));

  // An empty limit is accepted: the runs below get as far as the date and data messages with this
  // box still empty.
  Type("edtSyukeiChakujun", "");
  // 30 February does not exist. The focus goes to the first date box, whichever part of the date
  // is wrong.
  TypeDates({"2023", "2", "30", "2023", "3", "1"});
  Click("btnExecute");
  EXPECT_EQ(window->focusWidget(), &Find<TRightEdit>("edtYYYY1"));

  // Valid dates, but before any race of the world, so the run itself finds nothing. The next one
  // finds races, but no row reaches 100000 entries.
  TypeDates({"1999", "1", "1", "1999", "1", "2"});
  Click("btnExecute");
  Type("edtDataNum", "100000");
  TypeWholeWorld();
  Click("btnExecute");
  EXPECT_THAT(boxes.shown,
              ElementsAre("血統を選択する場合は父系か母系の選択も必要です", "集計着順は1～24の範囲で入力してください",
                          "日付の値が不正です", "該当するレースがありません", "条件に該当するデータがありません"));
  EXPECT_EQ(ShownGrid().Cells().rowCount(), 0);
  // A run that ends without a result must give the button back, or the user could not try again.
  EXPECT_TRUE(Find<QPushButton>("btnExecute").isEnabled());
}

TEST_F(FactorWindowTest, ACancelledRunOrLoadLeavesNothingToSave) {
  RewriteFile(tables.FactorPath(Factor::Umaban), "0511160001 50.00000000002000000001\r\n");
  // The fixture loaded the tables before this file was written, so they have to be loaded again to
  // include its line.
  tables.LoadAll();
  // Rejects the progress dialog as the user's cancel would; it stays in force for the loading of
  // the table and for the run.
  boxes.onDialog = [](QDialog& progress) { progress.reject(); };
  Open();
  Click("radUmaban");
  EXPECT_EQ(ShownGrid().Cells().rowCount(), 0);
  Click("btnSave");
  EXPECT_THAT(boxes.shown, ElementsAre("集計データの読込が途中で中止されたため保存できません"));

  TypeWholeWorld();
  Click("btnExecute");
  EXPECT_EQ(boxes.shown.last(), "キャンセルしました。");
  EXPECT_EQ(ReadFile(tables.FactorPath(Factor::Umaban)), "0511160001 50.00000000002000000001\r\n");

  // Choosing a factor is what loads its table into the grid, so the test leaves Umaban and
  // returns. With nothing cancelling it, the one saved line now appears.
  boxes.onDialog = {};
  Click("radKisyu");
  Click("radUmaban");
  EXPECT_EQ(ShownGrid().Cells().rowCount(), 1);
}

}  // namespace
}  // namespace sorvane
