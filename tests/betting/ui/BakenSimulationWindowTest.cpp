/*
 * Works the simulation window as a user does, picking list entries, typing and clicking, and then
 * reads the grid, the totals and the warnings shown. The fixture supplies an imported sandbox, the
 * reference tables and an owner window; each test opens the simulation under that owner and
 * reaches its controls by object name. Conditions are followed along two routes, the configuration
 * written on closing and a condition file, and both must give back what was typed.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "sorvane/betting/ui/FormBakenSimulation.h"
#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/race/ReferenceTables.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

class BakenSimulationWindowTest : public testing::Test, protected ImportedSandbox {
 protected:
  BakenSimulationWindowTest() : ImportedSandbox(14) {
    tables.LoadAll();
    owner.resize(1280, 800);
    owner.show();
  }

  // The owner is the window's parent and deletes it, so a test may open a second one without
  // deleting the first.
  TfrmBakenSimulation& Open() {
    auto* window = new TfrmBakenSimulation(services, tables, &owner);
    window->show();
    return *window;
  }

  template <class Control>
  static Control& Find(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(name);
    // A misspelt name ends the test with that name in the message instead of a null dereference.
    if (!control) throw std::logic_error(name);
    return *control;
  }

  // Real key strokes pass through the box's input checks and editing signals, which setText would
  // partly bypass. The old text is cleared first, so the new one replaces it.
  static void Type(const QWidget& window, const char* name, const QString& text) {
    auto& box = Find<QLineEdit>(window, name);
    box.setFocus();
    box.clear();
    QTest::keyClicks(&box, text);
  }

  // Members are destroyed in reverse order: the owner takes its windows with it while the tables
  // they refer to still exist.
  ReferenceTables tables{services};
  QMainWindow owner;
  BoxAnswerer answerer;
};

TEST_F(BakenSimulationWindowTest, ARunFillsTheGridAndTheTotals) {
  TfrmBakenSimulation& window = Open();
  Find<QComboBox>(window, "cboTohyoArea").setCurrentIndex(1);
  Find<QComboBox>(window, "cboKakeshiki").setCurrentIndex(1);  // 複勝
  Type(window, "edtRank1_2", "3");
  Type(window, "edtHaibunKingaku", "100");
  Find<QRadioButton>(window, "rgrShukeiTanni1").click();
  EXPECT_FALSE(Find<QLineEdit>(window, "edtRank2_1").isEnabled()) << "a place bet needs one horse";
  QTest::mouseClick(&Find<QPushButton>(window, "btnSimulate"), Qt::LeftButton);

  const GridModel& rows = Find<Grid>(window, "grdSimulation").Cells();
  // Row 0 is read below, so an empty grid has to stop the test here.
  ASSERT_GT(rows.rowCount(), 0);
  EXPECT_EQ(Find<QLineEdit>(window, "txtRaceCount").text(), QString::number(rows.rowCount()));
  EXPECT_EQ(rows.Text(0, 3).count(", "), 2) << "three horses each race";
  EXPECT_FALSE(Find<QLineEdit>(window, "txtTotalKaishuRitsu").text().isEmpty());
  EXPECT_FALSE(Find<QLineEdit>(window, "txtMaxRuikei").text().isEmpty());
  EXPECT_TRUE(answerer.shown.isEmpty()) << answerer.shown.join('/').toStdString();
}

// The amount is never typed, so both clicks meet a bad amount, yet the first reports the race
// number alone: a run stops at its first failed check, with one warning per click.
TEST_F(BakenSimulationWindowTest, AFailedCheckWarnsAndRunsNothing) {
  TfrmBakenSimulation& window = Open();
  Find<QComboBox>(window, "cboKakeshiki").setCurrentIndex(3);
  Type(window, "edtRaceNo2", "13");
  QTest::mouseClick(&Find<QPushButton>(window, "btnSimulate"), Qt::LeftButton);
  Type(window, "edtRaceNo2", "");
  QTest::mouseClick(&Find<QPushButton>(window, "btnSimulate"), Qt::LeftButton);
  EXPECT_EQ(answerer.shown, QStringList({"レースの値が不正です", "配分金額の値が不正です"}));
  EXPECT_EQ(Find<Grid>(window, "grdSimulation").Cells().rowCount(), 0);
}

TEST_F(BakenSimulationWindowTest, TheLastConditionsAndConditionFilesComeBack) {
  TfrmBakenSimulation& window = Open();
  Find<QComboBox>(window, "cboKakeshiki").setCurrentIndex(6);
  Find<QRadioButton>(window, "radHaibunHaraimodoshi").click();
  Type(window, "edtHaibunKingaku", "3000");
  Type(window, "edtTanshoOdds3_2", "9.5");
  EXPECT_EQ(Find<QLabel>(window, "lblHaibunKingaku").text(), "配分合計金額：");
  const _SimulationJokenRec typed = window.Joken();
  window.SaveJokenFile(Path("rule.sim"));
  window.close();
  // Closing the window is what stores the conditions in the configuration, from which the next
  // window fills itself.
  EXPECT_EQ(config.SimulationJoken, typed);

  TfrmBakenSimulation& again = Open();
  EXPECT_EQ(again.Joken(), typed);
  EXPECT_EQ(Find<QLabel>(again, "lblHaibunKingaku").text(), "配分合計金額：");
  // Clearing first makes the load below prove something: the odds box goes from disabled to
  // enabled again, so loading restores the state of the controls as well as their values.
  QTest::mouseClick(&Find<QPushButton>(again, "btnClearJoken"), Qt::LeftButton);
  EXPECT_EQ(Find<QLineEdit>(again, "edtHaibunKingaku").text(), "");
  EXPECT_FALSE(Find<QLineEdit>(again, "edtTanshoOdds3_2").isEnabled());
  again.LoadJokenFile(Path("rule.sim"));
  EXPECT_EQ(again.Joken(), typed);
  EXPECT_TRUE(Find<QLineEdit>(again, "edtTanshoOdds3_2").isEnabled());
}

}  // namespace
}  // namespace sorvane
