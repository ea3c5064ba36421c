/*
 * Shows the result of one race at a time: header, laps, corners, runners, payouts and course
 * picture. ShowIndex, ShowSpot and the two step buttons all lead to ShowRace, which checks the
 * index, clears the panels and lets LoadRace fill them one after another from the store. They
 * share the race list and index_, so SetRaces has to come before ShowIndex; it changes nothing on
 * screen by itself. ShowHeader, ShowResults and ShowPayouts serve both to clear and to fill, an
 * empty argument giving the cleared look.
 */
#include "sorvane/race/ui/FormSeiseki.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/race/ClassHaito.h"
#include "sorvane/race/RaceResults.h"
#include "sorvane/race/ui/CourseThumbnail.h"
#include "sorvane/race/ui/FrameRaceHeader.h"

namespace sorvane {
namespace {

constexpr int UmabanColumn = 1;
constexpr int HorseNameColumn = 2;
constexpr int ResultsWidth = 460;
constexpr int StepButtonWidth = 44;

// The payout grid has two rows of four bet types: the name, the combinations, the payouts, and a gap before the next.
constexpr int ColumnsPerPayout = 4;
// The place in this table is the place in the grid: a type at place p of a row starts at column 4
// * p. Umatan, at place 2 of the second row, has its name in column 8, its combinations in 9, its
// payouts in 10 and the gap in 11.
constexpr Kakeshiki PayoutPlaces[2][4] = {
    {Kakeshiki::Tansho, Kakeshiki::Wakuren, Kakeshiki::Umaren, Kakeshiki::Sanrenpuku},
    {Kakeshiki::Fukusho, Kakeshiki::Wide, Kakeshiki::Umatan, Kakeshiki::Sanrentan}};

Grid* MakeResultsGrid() {
  auto* grid = new Grid("grdSeisekiMain", {{"着", 36, Qt::AlignRight},
                                           {"馬", 24, Qt::AlignRight},
                                           {"馬名", 120, Qt::AlignLeft},
                                           {"騎手", 64, Qt::AlignLeft},
                                           {"斤量", 40, Qt::AlignRight},
                                           {"タイム", 52, Qt::AlignRight},
                                           {"着差", 52},
                                           {"人", 30, Qt::AlignRight}});
  grid->StretchColumn(HorseNameColumn);
  grid->setFixedWidth(ResultsWidth);
  return grid;
}

Grid* MakePayoutGrid() {
  std::vector<GridColumn> columns;
  // Four groups of four columns less the gap after the last one, which makes fifteen. ShowPayouts
  // widens them to their texts later.
  for (const int width : {32, 20, 56, 10, 40, 40, 60, 10, 32, 40, 60, 10, 42, 58, 72}) {
    // The size before the push is the index of the column being added, so columns 2, 6, 10 and 14
    // are aligned to the right.
    const bool holdsPayouts = columns.size() % ColumnsPerPayout == 2;
    columns.push_back({"", width, holdsPayouts ? Qt::AlignRight : Qt::AlignHCenter});
  }
  auto* grid = new Grid("grdHaito", std::move(columns));
  grid->horizontalHeader()->hide();
  grid->setSelectionMode(Grid::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  // No scroll bars are needed, because ShowPayouts fixes the grid at the size of its contents.
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return grid;
}

// A hidden one keeps its place, so that the other does not slide under the pointer.
QPushButton* MakeStepButton(const char* name, const QString& text) {
  auto* button = Named<QPushButton>(name, text);
  button->setFixedWidth(StepButtonWidth);
  KeepRoomWhenHidden(*button);
  return button;
}

QColor ColorOf(ColorValue value) { return QColor(ColorToHtmlText(value)); }

}  // namespace

TfrmSeiseki::TfrmSeiseki(const Services& services, DataImports& imports, QWidget* owner)
    : ChildWindow(services, owner, "frmSeiseki", "競走成績", "生成"),
      pictures_(services, imports),
      fraRaceHeader2_(new TfraRaceHeader("fraRaceHeader2")),
      btnPrior_(MakeStepButton("btnPrior", "前")),
      btnNext_(MakeStepButton("btnNext", "次")),
      grdSeisekiMain_(MakeResultsGrid()),
      grdHaito_(MakePayoutGrid()),
      imgCourse_(new CourseThumbnail({257, 201})),
      lblLapTime_(PlainLabel("lblLapTime")) {
  auto* btnClose = Named<QPushButton>("btnClose", "閉じる");
  auto* side = new QVBoxLayout;
  side->setContentsMargins(8, 0, 0, 0);
  side->addWidget(imgCourse_);
  side->addWidget(MakeLapPanel());
  side->addStretch();
  auto* middle = RowOf({grdSeisekiMain_});
  middle->addLayout(side, 1);
  auto* bottom = RowOf({grdHaito_, Stretch});
  bottom->addWidget(btnClose, 0, Qt::AlignBottom);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(6, 6, 6, 6);
  column->addLayout(RowOf({fraRaceHeader2_, btnPrior_, btnNext_}));
  column->addLayout(middle, 1);
  column->addLayout(bottom);
  // Gives the payout grid its rows, type names and fixed size before a race is loaded.
  ShowPayouts({});

  connect(btnPrior_, &QPushButton::clicked, this, [this] { Step(-1, "「←」ボタン"); });
  connect(btnNext_, &QPushButton::clicked, this, [this] { Step(+1, "「→」ボタン"); });
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  resize(940, 600);
  RememberSize(services_.config.FormSeiseki);
}

QWidget* TfrmSeiseki::MakeLapPanel() {
  auto* panel = Named<QWidget>("pnlLapTimeInfo");
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins({});
  grid->setVerticalSpacing(8);
  grid->setColumnStretch(1, 1);
  const auto addRow = [grid](QLabel* caption, QLabel* text) {
    // An empty QGridLayout already counts one row, so the first pair goes into row 1 and row 0
    // stays empty. Each later call takes the next row.
    const int row = grid->rowCount();
    SetFont(*caption, 12, QFont::Bold);
    text->setWordWrap(true);
    grid->addWidget(caption, row, 0, Qt::AlignTop);
    grid->addWidget(text, row, 1, Qt::AlignTop);
  };
  addRow(new QLabel("ハロンタイム"), lblLapTime_);
  // The references write into corners_, whose pointers are null until here; ShowHeader uses them
  // without a check, so this panel must be made first. The number goes up only after its second
  // use, which gives both labels of a pair the same one, as in lblCorner1 and lblTsukaIchi1.
  for (int number = 1; auto& [name, order] : corners_) {
    name = PlainLabel(("lblCorner" + std::to_string(number)).c_str());
    order = PlainLabel(("lblTsukaIchi" + std::to_string(number++)).c_str());
    addRow(name, order);
  }
  return panel;
}

void TfrmSeiseki::FormClose() { services_.config.SaveConfig(); }

void TfrmSeiseki::ShowIndex(int index) {
  Log("インデックス指定表示メソッド");
  ShowRace(index);
}

void TfrmSeiseki::ShowSpot(const RaceKey& race) {
  Log("スポット表示メソッド");
  // Replaces the list given to SetRaces. With one race at index 0, both step buttons are hidden,
  // and stepping through the former list needs SetRaces again.
  races_ = {race};
  ShowRace(0);
}

void TfrmSeiseki::Step(int direction, const QString& logLine) {
  Log(logLine);
  ShowIndex(index_ + direction);
}

void TfrmSeiseki::ShowRace(int index) {
  // An index outside the list leaves the shown race and index_ as they are. This also covers an
  // empty list, where even 0 is out of range.
  if (index < 0 || index >= std::ssize(races_)) return;
  Log("Subレース切替");
  index_ = index;
  btnPrior_->setVisible(index > 0);
  btnNext_->setVisible(index + 1 < std::ssize(races_));

  const WaitCursor wait;
  // All panels are cleared first because LoadRace can return early or fail halfway; parts of the
  // former race would then stand beside the new one.
  ShowHeader({});
  ShowResults({});
  ShowPayouts({});
  imgCourse_->hide();
  LoadRace(races_[index]);
}

void TfrmSeiseki::LoadRace(const RaceKey& race) {
  // Names the step under way for the log entry in the handler, so it has to be changed before each
  // new step begins. An exception from LoadResults is logged under 成績情報読込.
  const char* operation = "競走成績 - レース情報読込";
  try {
    if (!services_.store.HasData(RecordKind::RA)) return ShowInformation(this, "レース詳細ファイルがありません");
    const auto header = LoadRaceHeader(services_.store, race);
    // Without a header there is nothing to show and the window closes, whereas a missing file
    // above leaves it open.
    if (!header) {
      ShowWarning(this, "レースデータがありません");
      close();
      return;
    }
    ShowHeader(*header);

    operation = "競走成績 - 成績情報読込";
    const auto runners = LoadResults(services_.store, race, *header);
    // The header stays on screen, but payouts, picture and the messages below are skipped.
    if (runners.empty()) return;
    ShowResults(runners);

    operation = "競走成績 - レース切替";
    // A failed read is not reported here: the payout grid just keeps its cleared look.
    if (Sjis payouts; THaito(services_).ReadHaito(race, payouts) == Result::Ok) ShowPayouts(payouts);
    imgCourse_->Load(pictures_.CoursePicture(race, header->trackCode, header->kyori));
    // 'B' is tested first because it is not among the accepted codes either and would get the
    // other message. A race with '7' gives no message, one with '2' the second. The messages come
    // last, when the race is already on screen.
    if (header->dataKubun == 'B')
      ShowWarning(this, "海外レースは参照できません");
    else if (std::string_view("34567A").find(header->dataKubun) == std::string_view::npos)
      ShowWarning(this, "成績データがありません");
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Exception, operation, error.what(), race.Detail());
  }
}

void TfrmSeiseki::ShowHeader(const SeisekiHeader& header) {
  fraRaceHeader2_->Show(header.texts);
  lblLapTime_->setText(header.lapTimes);
  // Goes over the labels and not over the corners given, so that a race with two corners blanks
  // the last two pairs. Corners beyond the fourth are not shown.
  for (std::size_t index = 0; index < corners_.size(); ++index) {
    const CornerPassing passing = index < header.corners.size() ? header.corners[index] : CornerPassing();
    corners_[index].first->setText(passing.corner);
    corners_[index].second->setText(passing.order);
  }
}

void TfrmSeiseki::ShowResults(const std::vector<_SeisekiInfo>& runners) {
  const TConfig& config = services_.config;
  GridModel& cells = grdSeisekiMain_->Cells();
  cells.ResetRows();
  for (const _SeisekiInfo& runner : runners) {
    cells.AppendRow({runner.status, QString::number(runner.umaban), runner.horseName, runner.kisyuName, runner.futan,
                     runner.time, runner.margin, runner.ninki});
    // The row just appended is the last one. Only its number cell is coloured, by the wakuban and
    // not by the umaban that it shows.
    cells.SetColors(cells.rowCount() - 1, UmabanColumn, ColorOf(config.GetWakuColor(runner.wakuban)),
                    ColorOf(config.GetWakuFontColor(runner.wakuban)));
  }
  grdSeisekiMain_->WidenColumnsToTexts();
}

void TfrmSeiseki::ShowPayouts(SjisView record) {
  GridModel& cells = grdHaito_->Cells();
  cells.ResetRows(std::ssize(PayoutPlaces));
  for (int row = 0; row < cells.rowCount(); ++row) {
    for (int column = 0; const Kakeshiki type : PayoutPlaces[row]) {
      const PayoutTexts texts = PayoutTextsOf(type, record);
      cells.SetText(row, column, KakeshikiName(type));
      cells.SetColors(row, column, palette().color(QPalette::Midlight));
      // Several combinations of one type share a cell, one on each line, and so do their payouts
      // in the next column.
      cells.SetText(row, column + 1, texts.kumiban.join('\n'));
      cells.SetText(row, column + 2, texts.payouts.join('\n'));
      column += ColumnsPerPayout;
    }
  }
  // The order matters: the heights are fitted to the final widths, and the fixed size is then
  // taken from both. The hidden header still gives the total width of the columns; the frame is
  // added for both sides.
  grdHaito_->WidenColumnsToTexts();
  grdHaito_->resizeRowsToContents();
  grdHaito_->setFixedSize(grdHaito_->horizontalHeader()->length() + 2 * grdHaito_->frameWidth(),
                          grdHaito_->FullHeight());
}

}  // namespace sorvane
