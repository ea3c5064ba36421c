/*
 * Puts the race list and the runner card in one window and compares what they show with the
 * generated races behind the store. Control runs from the list to the card: choosing an area or a
 * row fills the card's race table and shows a race, whose cells, labels and buttons are then read.
 * Tests first change the clock, settings, tables or published data and then select, refresh or
 * press a button, since the card shows what it read at that moment. Dialog texts are collected in
 * boxes, and those sent through the services in box.messenger.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/import/DataImport.h"
#include "sorvane/race/KaisaiList.h"
#include "sorvane/race/ReferenceTables.h"
#include "sorvane/race/ui/CourseThumbnail.h"
#include "sorvane/race/ui/DenmaGrid.h"
#include "sorvane/race/ui/FormSeiseki.h"
#include "sorvane/race/ui/FrameDenma.h"
#include "sorvane/race/ui/FrameRaceBrowse.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The race list and the card side by side, on a Saturday morning after two weeks of racing.
class RaceCardTest : public testing::Test {
 protected:
  // The tables and the meeting list must be loaded before RefreshRaceList, which builds the first
  // list and card from them.
  RaceCardTest() {
    tables.LoadAll();
    kaisaiList.LoadKaisaiFile();
    window.setLayout(RowOf({list, card}));
    window.resize(1024, 740);
    window.show();
    list->RefreshRaceList();
  }

  template <class Control>
  Control& Find(const char* name = nullptr) {
    // Takes the last match, so where the card and a window opened later share a control name, the
    // one found later is used. Without a name the type alone decides.
    const QList<Control*> found = name ? window.findChildren<Control*>(name) : window.findChildren<Control*>();
    if (found.isEmpty()) throw std::logic_error("no such control");
    return *found.back();
  }
  void Press(const char* button) { Find<QPushButton>(button).click(); }
  void ChooseArea(const QString& area) {
    auto& areas = Find<QComboBox>("cboDispArea");
    areas.setCurrentText(area);
    // Qt emits activated only for a choice by the user, not for setCurrentText, so it is sent by
    // hand. A text that is not in the list leaves the index alone, and the current area is then
    // activated again.
    Q_EMIT areas.activated(areas.currentIndex());
  }
  // Types each date into the picker and presses 実行, until one is taken.
  void PickPastDay(const QStringList& dates) {
    // The dates are captured by value because the handler stays set after this function returns.
    // 2023/2/30 puts 2023, 2 and 30 into the first three edit boxes, which are taken as year,
    // month and day.
    boxes.onDialog = [dates](QDialog& picker) {
      for (const QString& date : dates) {
        for (int part = 0; part < 3; ++part) picker.findChildren<QLineEdit*>()[part]->setText(date.split('/')[part]);
        picker.findChild<QPushButton*>("btnExecute")->click();
      }
      // If no date was accepted, the picker is closed here; otherwise its modal loop would keep
      // the test waiting.
      if (picker.isVisible()) picker.reject();
    };
    list->actKakoRaceShowExecute();
  }
  standin::Race Truth(const RaceKey& key) const {
    const auto races = box.Races();
    // The key must belong to a generated race, since the search result is used without a check.
    // The race is returned by value because the list it is found in is local.
    return *std::ranges::find(races, key.Bytes(), &standin::Race::Key);
  }
  // Runner numbers count from 1 and grid rows from 0, so horse 1 is in row 0.
  const QString& Cell(int umaban, int column) const { return card->MainGrid().Cells().Text(umaban - 1, column); }

  ImportedSandbox box{15};
  ReferenceTables tables{box.services};
  KaisaiList kaisaiList{box.services};
  DataImports imports{box.services};
  BoxAnswerer boxes;
  QWidget window;
  // The card comes before the list, which takes a reference to it. Once both are in the layout,
  // window is their Qt parent and deletes them, while the tables and services declared above it
  // still exist.
  TfraDenma* card = new TfraDenma(box.services, tables, imports);
  TfraRaceBrowse* list = new TfraRaceBrowse(box.services, kaisaiList, *card);
};

TEST_F(RaceCardTest, EveryListedRaceShowsItsRunnersInTheirBrackets) {
  ASSERT_EQ(list->RaceCount(), 8);
  const DenmaGrid& grid = card->MainGrid();
  for (int line = 0; line < list->RaceCount(); ++line) {
    Find<QListWidget>("ListBoxRace").setCurrentRow(line);
    const standin::Race race = Truth(card->RaceTable()[line].key);
    EXPECT_EQ(Find<QLabel>("txtRaceNo").text().toInt(), race.number);
    EXPECT_TRUE(Find<CourseThumbnail>().isVisible());
    // Stops the test on a mismatch, because the loop below reads one row for each runner.
    ASSERT_EQ(grid.Cells().rowCount(), std::ssize(race.runners));
    for (const standin::Runner& runner : race.runners) {
      EXPECT_TRUE(Cell(runner.umaban, DenmaGrid::Horse).contains(runner.horse->name.ToText()));
      EXPECT_FALSE(Cell(runner.umaban, DenmaGrid::Odds).isEmpty());
      EXPECT_FALSE(grid.Cells().Look(runner.umaban - 1, DenmaGrid::Silks).picture.isNull());
      // indexAt returns the cell drawn at a position. If a bracket's cell spans several rows, a
      // runner in a lower row is still matched with the number held in the span's top cell.
      const QPoint bracketCell(grid.columnViewportPosition(DenmaGrid::Waku),
                               grid.rowViewportPosition(runner.umaban - 1));
      EXPECT_EQ(grid.indexAt(bracketCell).data().toInt(), runner.wakuban);
    }
  }
  // On this morning the listed races have no results to open.
  // FlashDataKeepsTheRaceAndItsTicksWhenTheListShifts finds the button on after the evening's
  // data.
  EXPECT_FALSE(Find<QPushButton>("btnCallFormSeiseki").isEnabled());
  EXPECT_THAT(boxes.shown + box.messenger.shown, IsEmpty());
}

TEST_F(RaceCardTest, RulesMarkLongRestsAndBackToBackRuns) {
  int redRules = 0;
  box.AdvanceTo(box.clock.now.addDays(14));
  // The fixture loaded the meeting list for the earlier day, so it is read again after the clock
  // has moved and before an area is chosen.
  kaisaiList.LoadKaisaiFile();
  ChooseArea("地方");
  for (int umaban = 1; umaban <= card->Race().Tosu(); ++umaban) {
    const auto runs = card->Race().PastRuns(umaban);
    for (int index = 0; index < 5; ++index) {
      // Runs are ordered newest first, so the gap is counted from run index + 1 to run index. Runs
      // on 8 and 15 June are 7 days apart and get the red rule; 9 days would not. The first and
      // fifth columns are expected without one, whatever the gap.
      const bool backToBack = index >= 1 && index <= 3 && index + 1 < std::ssize(runs) &&
                              runs[index + 1].date.daysTo(runs[index].date) <= 8;
      redRules += backToBack;
      // A default QColor is invalid, which here means that no rule is drawn.
      EXPECT_EQ(card->MainGrid().Cells().Look(umaban - 1, DenmaGrid::FirstPastRun + index).rightEdge,
                backToBack ? QColor(Qt::red) : QColor());
    }
  }
  // Without this, a sample with no close runs would pass the loop without testing a red rule.
  EXPECT_GT(redRules, 0);

  Sjis key = card->Race().Key().Bytes();
  for (const RecordKind kind : {RecordKind::RA, RecordKind::SD}) {
    // Copies the shown race and its runners to 28 December, which makes the rest since the last
    // run more than half a year. The merge callback accepts each changed record.
    for (const IndexLine& line : box.store.ListIndex(kind, key)) {
      Sjis muchLater(box.store.Read(line));
      muchLater.Put(RaceHead::MonthDay, "1228");
      box.store.Merge(kind, muchLater, [](SjisView, SjisView) { return true; });
    }
  }
  // The new key takes the moved date for its first eight bytes and keeps the rest of the old key.
  // The table is set directly because the meeting list has no such race.
  card->SetRaceTable({{RaceKey::Parse(SjisView("20241228") + key.View().Drop(8))}});
  card->ShowRace(0);
  // A runner without past runs has no rest to measure, so its cell must stay without the black
  // rule.
  for (int umaban = 1; umaban <= card->Race().Tosu(); ++umaban)
    EXPECT_EQ(card->MainGrid().Cells().Look(umaban - 1, DenmaGrid::Inbreed).rightEdge == Qt::black,
              !card->Race().PastRuns(umaban).empty());
}

TEST_F(RaceCardTest, RowsAreAsHighAsTheirInbreedingLines) {
  box.config.InbreedRowNum = 5;
  list->SelectRace(0);
  // Each line takes 12 pixels and the row 8 more: 5 * 12 + 8 = 68, and below 2 * 12 + 8 = 32.
  EXPECT_EQ(card->MainGrid().rowHeight(0), 68);
  // Fewer lines than the option window allows, as a settings file may hold them, are followed too.
  box.config.InbreedRowNum = 2;
  // Selecting the race again is what applies the changed setting to the card.
  list->SelectRace(0);
  EXPECT_EQ(card->MainGrid().rowHeight(0), 32);
  for (int umaban = 1; umaban <= card->Race().Tosu(); ++umaban)
    EXPECT_LE(Cell(umaban, DenmaGrid::Inbreed).count('%'), 2);

  box.config.AllInbreedRow = true;
  list->SelectRace(0);
  for (int umaban = 1; umaban <= card->Race().Tosu(); ++umaban) {
    // With all lines allowed, the expected count is the ancestors marked as kept. Each printed
    // line has one percent sign, so counting the signs counts the lines.
    const int lines = std::ranges::count_if(card->Race().InbredAncestors(umaban), &_CIInfo::kept);
    EXPECT_EQ(Cell(umaban, DenmaGrid::Inbreed).count('%'), lines);
    // In this mode the height has a floor of 44: no lines or 3 lines give 44, and 4 lines give 56.
    EXPECT_EQ(card->MainGrid().rowHeight(umaban - 1), std::max(44, lines * 12 + 8));
  }
}

TEST_F(RaceCardTest, TheOddsButtonFetchesUntilTheOddsAreFinal) {
  // Copied by value, because Cell returns a reference into the grid whose text the download
  // changes.
  const QString morningOdds = Cell(1, DenmaGrid::Odds);
  // Moves to the evening of the same day. Publish must follow the clock change, so that the link
  // offers the data of that hour.
  box.clock.now.setTime({22, 0});
  box.Publish();

  Press("btnOddsGet");
  EXPECT_NE(Cell(1, DenmaGrid::Odds), morningOdds);
  EXPECT_THAT(boxes.shown, IsEmpty());

  // The first press brought the final odds, so this one only tells the user that they are already
  // on show.
  Press("btnOddsGet");
  EXPECT_THAT(boxes.shown, ElementsAre("すでに確定オッズを表示中です"));
}

TEST_F(RaceCardTest, AFailedOrImpossibleDownloadIsToldAndLeavesTheCardUsable) {
  const QString odds = Cell(1, DenmaGrid::Odds);
  // Both download buttons meet this answer. The message quotes the text for -900, not for the raw
  // -504.
  box.SetAnswer(LinkKind::Central, "RTOpen", "-504");
  Press("btnOddsGet");
  Press("btnSokuhoGet");
  // A control that is not installed is reported in a message of its own, without a reason
  // attached.
  box.config.JVLinkInstalled = false;
  Press("btnOddsGet");

  const QString reason = "\n\n内容 = " + imports.central.GetErrorText(-900);
  EXPECT_THAT(boxes.shown,
              ElementsAre("中央オッズデータを取得できませんでした" + reason,
                          "速報データを取得できませんでした" + reason, "JV-Linkがインストールされていません"));
  EXPECT_EQ(Cell(1, DenmaGrid::Odds), odds);
  EXPECT_TRUE(window.isEnabled());
  // Qt returns a null pointer when no override cursor is set, so this proves that the wait cursor
  // was taken back.
  EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(RaceCardTest, FlashDataKeepsTheRaceAndItsTicksWhenTheListShifts) {
  list->SelectRace(2);
  const RaceKey shown = card->Race().Key();
  // The tick exists only in the grid, so it is lost if the refresh rebuilds the rows without
  // carrying it over.
  card->MainGrid().Cells().SetChecked(0, DenmaGrid::FirstLeg, true);
  box.clock.now.setTime({22, 0});
  box.Publish();
  std::vector<Sjis> lines = kaisaiList.Lines();
  // A meeting line starts with its race key. Removing the first race's line moves the shown race
  // from row 2 to row 1, so a refresh that kept the row number would show another race.
  std::erase_if(lines, [&](SjisView line) { return line.StartsWith(card->RaceTable()[0].key.Bytes()); });
  kaisaiList.SetLines(lines);

  Press("btnSokuhoGet");

  EXPECT_EQ(card->Race().Key(), shown);
  EXPECT_EQ(list->GetRaceIndex(), 1);
  EXPECT_TRUE(card->MainGrid().Cells().IsChecked(0, DenmaGrid::FirstLeg));
  EXPECT_TRUE(Find<QPushButton>("btnCallFormSeiseki").isEnabled());
}

TEST_F(RaceCardTest, TheListSortsByTimeAndFallsBackFromAnAreaThatIsGone) {
  window.findChildren<QRadioButton*>()[1]->click();
  EXPECT_EQ(box.config.SortRaceBrowseIndex, 1);
  // Only the order of the start times matters here; races that start together may come in either
  // order.
  EXPECT_TRUE(std::ranges::is_sorted(card->RaceTable(), {}, [](const auto& row) { return row.hassoTime.ToInt(); }));
  EXPECT_EQ(card->RaceIndex(), 0);

  // A stored date that is not among today's areas, as a past day would leave behind. The list
  // falls back to both regions and their 8 races.
  box.config.RaceBrowseDispArea = "2023/09/02";
  list->RefreshRaceList();
  EXPECT_EQ(Find<QComboBox>("cboDispArea").currentText(), "中央・地方");
  EXPECT_EQ(list->RaceCount(), 8);

  kaisaiList.SetLines({});
  list->RefreshRaceList();
  EXPECT_FALSE(card->isVisible());
}

TEST_F(RaceCardTest, AnAreaOfALinkThatIsNotSetUpAsksForItsSetUp) {
  ChooseArea("中央");
  box.config.SetupKubunNAR = SetupState::Declined;
  // Only records the request. Nothing sets up the link, so the choice must spring back to the area
  // shown before.
  const QSignalSpy asked(list, &TfraRaceBrowse::SetupNeeded);
  ChooseArea("地方");
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(Find<QComboBox>("cboDispArea").currentText(), "中央");
  EXPECT_FALSE(card->Race().IsRegional());

  // The connection is direct, so the state is already SetUp when the signal returns, and the list
  // can go on to the area.
  QObject::connect(list, &TfraRaceBrowse::SetupNeeded, [&] { box.config.SetupKubunNAR = SetupState::SetUp; });
  ChooseArea("地方");
  EXPECT_TRUE(card->Race().IsRegional());
  EXPECT_THAT(boxes.shown, ElementsAre("認証に成功しましたので詳細出馬表を表示します。\nソフトを再起動してください。"));
}

TEST_F(RaceCardTest, APastDayIsListedUntilAnotherAreaIsChosen) {
  // Takes the place of the main window, which is not part of this fixture, in answering the list's
  // request for the meeting file.
  QObject::connect(list, &TfraRaceBrowse::KaisaiListNeeded, [&] { kaisaiList.LoadKaisaiFile(); });

  const QString chosen = Find<QComboBox>("cboDispArea").currentText();
  // The first date does not exist, the second exists but has no races, and the third is taken.
  // Each refusal leaves the picker open for the next try.
  PickPastDay({"2023/2/30", "2020/1/1", "2024/5/26"});
  EXPECT_THAT(boxes.shown, ElementsAre("入力された日付が不正です", "指定した日付のレースデータがありません"));
  EXPECT_EQ(Find<QComboBox>("cboDispArea").currentText(), "2024/05/26");
  EXPECT_EQ(card->Race().Key().date, QDate(2024, 5, 26));
  EXPECT_EQ(box.config.KakoRaceShowDD, "26");
  EXPECT_EQ(box.config.RaceBrowseDispArea, chosen);  // the user's choice, which the next start shows
  // Choosing the past day's own entry again must keep it; only another area removes it from the
  // box.
  ChooseArea("2024/05/26");
  EXPECT_EQ(card->Race().Key().date, QDate(2024, 5, 26));

  ChooseArea("明日の地方");
  EXPECT_EQ(card->Race().Key().date, QDate(2024, 6, 2));
  EXPECT_EQ(Find<QComboBox>("cboDispArea").findText("2024/05/26"), -1);
}

TEST_F(RaceCardTest, TheResultsWindowStepsThroughTheListAndShowsPastRuns) {
  PickPastDay({"2024/5/26"});
  Press("btnCallFormSeiseki");
  // The reference is kept while stepping, so the window has to refill this same model for each
  // race.
  const GridModel& results = Find<Grid>("grdSeisekiMain").Cells();
  EXPECT_FALSE(Find<QPushButton>("btnPrior").isVisible());
  for (const _DenmaRaceKey& row : card->RaceTable()) {
    const standin::Race race = Truth(row.key);
    EXPECT_EQ(results.rowCount(), std::ssize(race.runners));
    EXPECT_EQ(results.Text(0, 2), race.Finishers()[0]->horse->name.ToText());
    EXPECT_EQ(Find<Grid>("grdHaito").Cells().Text(0, 1).left(2).toInt(), race.Finishers()[0]->umaban);
    // The rows are compared by address to find the last one, where there is nothing further to
    // step to.
    EXPECT_EQ(Find<QPushButton>("btnNext").isVisible(), &row != &card->RaceTable().back());
    Press("btnNext");
  }

  int umaban = 1;
  while (card->Race().PastRuns(umaban).empty()) ++umaban;
  Q_EMIT card->MainGrid().doubleClicked(card->MainGrid().Cells().index(umaban - 1, DenmaGrid::FirstPastRun));
  // The run opens in the results window that is already there, not in a second one.
  ASSERT_EQ(window.findChildren<TfrmSeiseki*>().size(), 1);
  auto& seiseki = Find<TfrmSeiseki>();
  EXPECT_EQ(seiseki.findChild<QLabel*>("lblKaisaiYMD")->text(),
            card->Race().PastRuns(umaban)[0].date.toString("yy/MM/dd"));
  EXPECT_FALSE(Find<QPushButton>("btnPrior").isVisible());
  EXPECT_THAT(boxes.shown, IsEmpty());

  // The race of 2 June is still to be run, so it has no results, while the 2001 race is not in the
  // store at all. The messages differ, and afterwards no results window is open.
  seiseki.ShowSpot({{2024, 6, 2}, card->Race().Key().joCode, 1});
  seiseki.ShowSpot({{2001, 1, 1}, 5, 1});
  EXPECT_THAT(boxes.shown, ElementsAre("成績データがありません", "レースデータがありません"));
  EXPECT_FALSE(FindOpenWindow<TfrmSeiseki>(window));
}

TEST_F(RaceCardTest, TheCoursesFactorLinesFillTheTabAndTheAnalysisBestFirst) {
  const QString path = box.Path("TEXT/KettoAnalyze.txt");
  // No factor lines exist yet, so nothing is written, and the first of the two messages checked at
  // the end appears.
  card->OutputKettoAnalyze();
  EXPECT_FALSE(FileExists(path));

  // Builds one line of the factor table. The counts agree with the rate: 9.5 becomes 95 out of
  // 1000.
  const auto line = [](SjisView course, int code, double rate, const char* name) {
    return FormatSjis("%s%.5d00000%6f%.9d%.9d%-8s", course, code, rate, 1000, qRound(rate * 10), name);
  };
  const Sjis course = card->Race().GetCourseKey();
  // Three lines carry the shown course's key. The fourth has the highest rate but another course,
  // so it must not appear.
  RewriteFile(tables.FactorPath(Factor::Kisyu),
              JoinLines({line(course, 1, 9.5, "三番"), line(course, 2, 30, "<i>&"), line(course, 3, 10, "二番"),
                         line("99999999", 4, 99, "他")}));
  // The tables keep what they have read, so the rewritten file is loaded again before the race is
  // selected.
  tables.LoadAll();
  list->SelectRace(0);
  Find<QTabWidget>("pagDenma").setCurrentIndex(3);
  const GridModel& rows = Find<Grid>("grdKisyu").Cells();
  ASSERT_EQ(rows.rowCount(), 3);
  // Sorted by rate as a number: 30, 10, 9.5. Sorted as text, 9.5 would come first.
  EXPECT_EQ(rows.Text(0, 3) + rows.Text(1, 3) + rows.Text(2, 3), "<i>&二番三番");

  // Two rows at most, so the third name is cut from the text although the tab shows it.
  box.config.OutputTextFileMaxRow = 2;
  card->OutputKettoAnalyze();
  const QString text = ReadFile(path).ToText();
  EXPECT_TRUE(text.startsWith("2024年6月1日(土)"));
  // The name contains characters with a meaning in HTML, so the output has to escape them.
  EXPECT_TRUE(text.contains("<tr><td>&lt;i&gt;&amp;</td><td align=\"right\"> 30.00%</td>")) << text.toStdString();
  EXPECT_FALSE(text.contains("三番") || text.contains("調教師"));
  EXPECT_THAT(box.messenger.shown, ElementsAre("集計データがありません", "テキストファイル出力完了"));
}

}  // namespace
}  // namespace sorvane
