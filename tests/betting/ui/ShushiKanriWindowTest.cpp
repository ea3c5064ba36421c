/*
 * Drives the betting history window through its own controls, found by object name, and reads the
 * result from its grids and from the message boxes it raised. The input is prepared underneath it:
 * payout records go into the store and raw bet lines into log files. A search picks up what is
 * there at that moment, so a test may add records while the window is open. Closing the window
 * writes its layout back to the configuration, which the last checks rely on.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "sorvane/betting/BetLog.h"
#include "sorvane/betting/ui/FormShushiKanri.h"
#include "sorvane/foundation/ui/Grid.h"
#include "tests/betting/RawBetLog.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/Records.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

using enum Kakeshiki;

class ShushiKanriWindowTest : public testing::Test, protected Sandbox {
 protected:
  ShushiKanriWindowTest() { owner.show(); }
  // A window that is still open is closed while the sandbox and its configuration are alive, since
  // this body runs before members and bases are destroyed. A test that closes the window itself
  // must set the pointer to null.
  ~ShushiKanriWindowTest() override {
    if (window) window->close();
  }

  void Open() { window = new TfrmShushiKanri(services, &owner); }
  template <class Control>
  Control& Find(const char* name) const {
    // The search matches both name and widget class. A control that is not found throws its name,
    // which the test framework reports, where a null reference would crash.
    auto* control = window->findChild<Control*>(name);
    if (!control) throw std::logic_error(name);
    return *control;
  }
  void Type(const char* name, const QString& text) const { Find<QLineEdit>(name).setText(text); }
  void Search() const { Find<QPushButton>("btnKensaku").click(); }
  const GridModel& Cells(const char* grid) const { return Find<Grid>(grid).Cells(); }
  QStringList Column(const char* grid, int column) const {
    QStringList texts;
    for (int row = 0; row < Cells(grid).rowCount(); ++row) texts << Cells(grid).Text(row, column);
    return texts;
  }
  void PutPayouts(const std::string& raceKey, FieldTexts fields) {
    PutRecord(store, RaceRecord(RecordKind::HR, raceKey, fields));
  }

  BoxAnswerer boxes;
  QWidget owner;
  TfrmShushiKanri* window = nullptr;
};

TEST_F(ShushiKanriWindowTest, TellsWhyASearchFindsNothing) {
  Open();
  Search();
  // An empty payout record is enough to change the answer from "no payout file" to "no matching
  // bets".
  PutPayouts("202406010511", {});
  Search();
  // A month without a year is refused; once the year is filled in, the same search runs and finds
  // no bets.
  Type("edtYY1", "");
  Type("edtMM1", "6");
  Search();
  Type("edtYY1", "2024");
  Search();
  EXPECT_EQ(boxes.shown, QStringList({"払戻ファイルがありません", "該当する投票履歴データがありません",
                                      "月を指定する場合は年の指定も必要です", "該当する投票履歴データがありません"}));
}

TEST_F(ShushiKanriWindowTest, SearchesInDetailAndShowsTheBetsOfTheClickedRace) {
  // The payout text holds two digits for each horse and then nine for the yen: 0103000001250 is
  // 1-3 paying 1,250.
  const auto slot = [](Kakeshiki type, int index) { return HR::PayoutsOf(type).Slots[index]; };
  PutPayouts("202406010511", {{slot(Tansho, 0), "03000000250"}, {slot(Umaren, 0), "0103000001250"}});
  PutPayouts("202406014402", {{slot(Tansho, 0), "01000000150"}});
  WriteRawLog(BetLogFolder(config) + "/ipat240601100500.log",
              {RawLine({.type = Umaren, .method = "2", .legs = {NumberSet{1, 3, 5}}}),
               RawLine({.type = Tansho, .legs = {NumberSet{4}}}), RawLine({.type = Tansho, .legs = {NumberSet{3}}})});
  WriteRawLog(
      BetLogFolder(config) + "/nar240601100600.log",
      {RawLine({.raceKey = "202406014402", .type = Tansho, .legs = {NumberSet{1}}, .tag = "XRAKULOG001"}),
       RawLine(
           {.raceKey = "202406014402", .type = Umaren, .legs = {NumberSet{1}, NumberSet{2}}, .tag = "XRAKULOG001"})});
  Open();
  // Visibility is asked relative to the window, so the answer does not depend on the window being
  // on the screen.
  EXPECT_FALSE(Find<QGroupBox>("grpShosaiJoken").isVisibleTo(window));
  Search();
  EXPECT_EQ(Column("grdRace", 1), QStringList({"東京", "大井"}));
  EXPECT_EQ(Column("grdRace", 6), QStringList({"有", "有"}));
  // Ordered by bet type, then by the horses.
  EXPECT_EQ(Column("grdDetail", 4), QStringList({"単勝  3", "単勝  4", "馬連 BOX 1,3,5"}));
  // Horse 3 won and 4 did not; the box 1,3,5 contains the paid pair 1-3.
  EXPECT_EQ(Column("grdDetail", 8), QStringList({"○", "×", "○"}));
  // The 700 yen are seven combinations at 100: three in the box and four single bets.
  EXPECT_EQ(Cells("grdGokei").Text(0, 5), "950");  // 1,250 + 250 + 150 - 700

  Find<QRadioButton>("rgrKensakuHoho2").click();
  EXPECT_TRUE(Find<QGroupBox>("grpShosaiJoken").isVisibleTo(window));
  Find<QComboBox>("cboTohyoArea").setCurrentIndex(2);
  EXPECT_EQ(Find<QComboBox>("cboJomei").count(), 16);
  EXPECT_EQ(Find<QComboBox>("cboJomei").itemText(6), "大井");
  Find<QRadioButton>("rgrKakeshiki2").click();
  Search();
  EXPECT_EQ(Column("grdRace", 1), QStringList({"大井"}));
  EXPECT_EQ(Column("grdDetail", 4), QStringList({"単勝  1"}));

  // The area comes first, because index 5 below counts in the list of courses that belongs to this
  // area.
  Find<QComboBox>("cboTohyoArea").setCurrentIndex(0);
  Find<QComboBox>("cboJomei").setCurrentIndex(5);  // 東京
  Find<QRadioButton>("rgrKakeshiki1").click();
  Search();
  EXPECT_EQ(Column("grdRace", 1), QStringList({"東京"}));
  // Back in the simple search the choice of 東京 no longer counts, so 大井 stands in row 1 again and
  // can be clicked.
  Find<QRadioButton>("rgrKensakuHoho1").click();
  Search();
  Grid& races = Find<Grid>("grdRace");
  QTest::mouseClick(races.viewport(), Qt::LeftButton, {}, races.visualRect(races.Cells().index(1, 1)).center());
  EXPECT_EQ(Column("grdDetail", 4), QStringList({"単勝  1", "馬連  1-2"}));

  Find<Grid>("grdDetail").setColumnWidth(4, 240);
  window->close();
  window = nullptr;
  EXPECT_EQ(config.ColShushiKanriDetail[4], 240);
}

TEST_F(ShushiKanriWindowTest, KeepsTheRacePaneAtItsStoredHeight) {
  // Two different heights show that the stored value itself survives opening and closing, not just
  // one that happens to equal a default.
  for (const int stored : {168, 240}) {
    config.ShushiKanriRaceHeight = static_cast<std::uint16_t>(stored);
    Open();
    window->close();
    window = nullptr;
    EXPECT_EQ(config.ShushiKanriRaceHeight, stored);
  }
}

}  // namespace
}  // namespace sorvane
