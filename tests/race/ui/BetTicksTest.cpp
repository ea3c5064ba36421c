#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "sorvane/import/DataImport.h"
#include "sorvane/race/ReferenceTables.h"
#include "sorvane/race/ui/BetPanel.h"
#include "sorvane/race/ui/DenmaGrid.h"
#include "sorvane/race/ui/FrameDenma.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

// Answers each message box only after the card has had the time to draw itself behind it, and calls `whileShown`.
class PatientMessenger : public Messenger {
 public:
  Answer Show(MessageKind, const QString& text, Buttons) override {
    shown << text;
    QTest::qWait(30);
    if (whileShown) whileShown();
    return Answer::Ok;
  }
  QStringList shown;
  std::function<void()> whileShown;
};

// One step of the user at the card: a click on the box of this horse in the first column, or on 展開 when 0.
using Steps = std::vector<int>;
constexpr int Tenkai = 0;

struct TickCase {
  const char* name;
  Kakeshiki type;
  Steps steps;
  NumberSet held;  // at the end
  QStringList refusals;
};
void PrintTo(const TickCase& test, std::ostream* out) { *out << test.name; }

// The race card with its bet entry on screen, as the user clicks it.
class BetCardTest : public testing::Test {
 protected:
  BetCardTest() {
    tables.LoadAll();
    for (const standin::Race& race : box.Races()) {
      if (race.date == box.clock.Today() && !IsRegionalJo(race.joCode) && race.runners.size() >= 8) {
        card->SetRaceTable({{RaceKey::Parse(race.Key())}});
        break;
      }
    }
    card->ShowRace(0);
    card->resize(1016, 740);
    card->show();
  }

  void Choose(Kakeshiki type) {
    auto& types = *card->findChild<QComboBox*>("cboKakeshiki");
    types.setCurrentIndex(types.findData(static_cast<int>(type)));
  }

  DenmaGrid& Grid() const { return card->MainGrid(); }
  // Through the window, as the platform hands clicks on, so that quick ones may come as double clicks.
  void Do(int step) {
    if (step == Tenkai) return card->findChild<QCheckBox*>("chkTenkai")->click();
    const QModelIndex cell = Grid().Cells().index(step - 1, DenmaGrid::FirstLeg);
    const QPoint centre = Grid().viewport()->mapTo(card, Grid().visualRect(cell).center());
    QTest::mouseClick(card->windowHandle(), Qt::LeftButton, {}, centre);
  }
  // The boxes as they stand on the screen: a ticked one is filled.
  NumberSet Drawn() const {
    const QImage screen = card->windowHandle()->screen()->grabWindow(card->winId()).toImage();
    NumberSet drawn;
    for (int row = 0; row < Grid().Cells().rowCount(); ++row) {
      const QRect cell = Grid().visualRect(Grid().Cells().index(row, DenmaGrid::FirstLeg));
      const QPoint inside = Grid().viewport()->mapTo(card, cell.center() - QPoint(4, 4));
      if (screen.pixelColor(inside) != Qt::white) drawn.Set(row + 1);
    }
    return drawn;
  }
  NumberSet Held() const {
    NumberSet held;
    for (const NumberSet& leg : panel->Selection().legs) held = held | leg;
    return held;
  }
  void ExpectDrawnIsHeld(const char* when) {
    QTest::qWait(30);
    EXPECT_EQ(Drawn(), Held()) << when;
  }

  PatientMessenger messenger;
  ImportedSandbox box{15};
  Services services{box.config, box.log, box.store, box.clock, messenger};
  ReferenceTables tables{services};
  DataImports imports{services};
  TfraDenma* card = new TfraDenma(services, tables, imports);
  BetPanel* panel = new BetPanel(services, *card);
};

class BetTicksTest : public BetCardTest, public testing::WithParamInterface<TickCase> {};

TEST_P(BetTicksTest, WhatIsDrawnIsWhatTheBetHolds) {
  const TickCase& test = GetParam();
  Choose(test.type);
  messenger.whileShown = [&] { EXPECT_EQ(Drawn(), Held()) << "behind the message"; };
  for (const int step : test.steps) {
    Do(step);
    ExpectDrawnIsHeld("after each step");
  }
  EXPECT_EQ(Held(), test.held);

  // Again from nothing ticked, fast and with the grid scrolled sideways beneath its frozen columns.
  if (card->findChild<QCheckBox*>("chkTenkai")->isChecked()) Do(Tenkai);
  for (const int umaban : Held()) Do(umaban);
  ASSERT_TRUE(Held().empty());
  Grid().horizontalScrollBar()->setValue(300);
  for (const int step : test.steps) Do(step);
  ExpectDrawnIsHeld("after the fast steps");
  EXPECT_EQ(Held(), test.held);
  EXPECT_EQ(messenger.shown, test.refusals + test.refusals);
}

// ｿﾞﾛ目 is a box of its own beside the grid, and it too shows only what the bet holds.
TEST_F(BetCardTest, ZoromeOfALoneHorseIsNeverShownTicked) {
  Choose(Kakeshiki::Wakuren);
  ASSERT_EQ(WakuHorseCount(1, Grid().Cells().rowCount()), 1);
  auto& zorome = *card->findChild<QCheckBox*>("chkZorome");
  messenger.whileShown = [&] { EXPECT_FALSE(zorome.isChecked()) << "behind the message"; };
  const QModelIndex bracket = Grid().Cells().index(0, DenmaGrid::FirstWakuLeg);
  QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Grid().visualRect(bracket).center());
  zorome.click();
  EXPECT_FALSE(zorome.isChecked());
  EXPECT_EQ(panel->Selection().legs[0], NumberSet{1});
  EXPECT_EQ(messenger.shown, QStringList{"ゾロ目はありません！\r\nもう一度、枠番を選択してください。"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BetTicksTest,
    testing::Values(
        TickCase{"TanshoKeepsBothWithTenkai", Kakeshiki::Tansho, {1, 2, Tenkai, 1}, {1, 2}, {}},
        TickCase{"UmarenRefusesAThirdHorse", Kakeshiki::Umaren, {1, 2, 3, 2, 4}, {1, 4}, {"3頭以上は選択できません"}},
        TickCase{"SanrenpukuRefusesAFourth",
                 Kakeshiki::Sanrenpuku,
                 {3, 1, 2, 4, 2, 4},
                 {1, 3, 4},
                 {"4頭以上は選択できません"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sorvane
