/*
 * Totals past races for one factor, shows the rows in that factor's own grid and saves them as its
 * table. The edit boxes are shared by all factors, so SelectFactor puts their texts into the state
 * of the factor being left and brings in those of the next. Lines reach a grid from the saved
 * table or from a run, both through FillGrid, which keeps the raw lines beside the rows shown.
 * Saving takes these kept lines, and the state's complete flag bars it after a saved table was
 * read only in part.
 */
#include "sorvane/race/ui/FormYosoFacterSyukei.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Clock.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/DateRangeBox.h"
#include "sorvane/foundation/ui/FormProgress.h"
#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/race/FactorRows.h"
#include "sorvane/race/ReferenceTables.h"
#include "sorvane/race/ui/FactorPage.h"

namespace sorvane {
namespace {

constexpr const char* Cancelled = "キャンセルしました。";

// The index in the list serves as the option's value, so the order of the kinds matters: 0 is なし
// and 2 is, for the sire's side, 父父.
QComboBox* MakeKindList(const char* name, const QStringList& kinds) {
  auto* list = Named<QComboBox>(name);
  list->addItems(kinds);
  return list;
}

}  // namespace

TfrmYosoFacterSyukei::TfrmYosoFacterSyukei(const Services& services, ReferenceTables& tables, QWidget* owner)
    : ChildWindow(services, owner, "frmYosoFacterSyukei", "予想ファクター集計", "起動"),
      tables_(tables),
      totals_(services, tables),
      current_(StoredFactor(services.config)),
      period_(new DateRangeBox("edt", "YYYY")),
      edtSyukeiChakujun_(new TRightEdit("edtSyukeiChakujun", 2)),
      cmbHaigoF_(MakeKindList("cmbHaigoF", {"なし", "父", "父父", "父父父"})),
      cmbHaigoM_(MakeKindList("cmbHaigoM", {"なし", "母父", "母父父", "母父父父"})),
      chkChokyosiBetu_(Named<QCheckBox>("chkChokyosiBetu", "調教師別にする")),
      chkHaigoBetu_(Named<QCheckBox>("chkHaigoBetu", "配合別にする")),
      edtDataNum_(new TRightEdit("edtDataNum", 5)),
      btnExecute_(Named<QPushButton>("btnExecute", "集計開始")) {
  constexpr std::array gridNames{"grdFacterSyukeiKetto", "grdFacterSyukeiInbreed", "grdFacterSyukeiUmaban",
                                 "grdFacterSyukeiKisyu"};
  auto* gridColumn = new QVBoxLayout;
  for (const Factor factor : AllFactors) {
    // A reference into grids_, so the assignment below fills the member. The grids start hidden,
    // and SelectFactor shows the one that is chosen.
    Grid*& grid = grids_.at(static_cast<int>(factor) - 1);
    grid = NewFactorGrid(gridNames.at(static_cast<int>(factor) - 1), factor);
    grid->hide();
    gridColumn->addWidget(grid, 1);
  }
  auto* btnSave = Named<QPushButton>("btnSave", "予想ロジックとして保存");
  auto* btnClose = Named<QPushButton>("btnClose", "閉じる");
  gridColumn->addLayout(RowOf({Stretch, btnSave, btnClose}));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(MakeConditions());
  layout->addLayout(gridColumn, 1);

  connect(btnExecute_, &QPushButton::clicked, this, &TfrmYosoFacterSyukei::btnExecuteClick);
  connect(btnSave, &QPushButton::clicked, this, &TfrmYosoFacterSyukei::btnSaveClick);
  connect(btnClose, &QPushButton::clicked, this, [this] {
    Log("「閉じる」ボタン");
    close();
  });
  resize(1024, 740);

  const TConfig& config = services_.config;
  // Has to be done before a radio button is checked at the end, because SelectFactor then shows
  // the texts of the state.
  for (const Factor factor : AllFactors)
    State(factor).texts = StoredConditionTexts(config, factor, services_.clock.Today());
  const FactorOptions options = StoredOptions(config);
  // Keeps a stored value within the four entries: 7 becomes 3 and -1 becomes 0. An index outside
  // the list would leave the box without a choice.
  cmbHaigoF_->setCurrentIndex(std::clamp(options.sireKind, 0, 3));
  cmbHaigoM_->setCurrentIndex(std::clamp(options.damKind, 0, 3));
  chkHaigoBetu_->setChecked(options.byPattern);
  chkChokyosiBetu_->setChecked(options.byTrainer);
  ShowEdits(State(current_).texts);
  // Checking the button fires toggled and so runs SelectFactor, which enables the fitting options,
  // reads the saved table and shows its grid.
  factorButtons_.at(static_cast<int>(current_) - 1)->setChecked(true);
}

QWidget* TfrmYosoFacterSyukei::MakeConditions() {
  auto* grpPeriod = Named<QGroupBox>("grpPeriod", "集計対象期間");
  (new QVBoxLayout(grpPeriod))->addWidget(period_);

  auto* panel = Named<QWidget>("pnlConditions");
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 8, 0);
  column->addWidget(grpPeriod);
  column->addWidget(MakeFactorButtons());
  column->addWidget(MakeDivisor());
  column->addWidget(MakeOptions());
  column->addLayout(RowOf({new QLabel("対象レース数"), edtDataNum_, new QLabel("以上"), Stretch}));
  column->addWidget(btnExecute_, 0, Qt::AlignRight);
  column->addStretch();
  panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  return panel;
}

QWidget* TfrmYosoFacterSyukei::MakeFactorButtons() {
  constexpr std::array names{"radKetto", "radInbreed", "radUmaban", "radKisyu"};
  auto* group = Named<QGroupBox>("grpFacter", "集計ファクター");
  auto* row = new QHBoxLayout(group);
  for (const Factor factor : AllFactors) {
    auto* button = Named<QRadioButton>(names.at(static_cast<int>(factor) - 1), FactorName(factor));
    factorButtons_.at(static_cast<int>(factor) - 1) = button;
    row->addWidget(button);
    connect(button, &QRadioButton::toggled, this, [this, factor](bool on) {
      // The button that goes off fires toggled as well; acting on it would select the factor being
      // left.
      if (on) SelectFactor(factor);
    });
  }
  return group;
}

QWidget* TfrmYosoFacterSyukei::MakeDivisor() {
  auto* group = Named<QGroupBox>("grpChakujun", "集計着順");
  auto* column = new QVBoxLayout(group);
  column->addLayout(RowOf({new QLabel("集計着順　1 /"), edtSyukeiChakujun_, new QLabel("位以上"), Stretch}));
  for (const char* hint :
       {"※1/6位以上とした場合、例えば18頭立てのレースなら", "18÷6=3で3位以上の着順が集計対象になります"}) {
    auto* label = new QLabel(hint);
    label->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(label);
  }
  return group;
}

QWidget* TfrmYosoFacterSyukei::MakeOptions() {
  auto* group = Named<QGroupBox>("grpHaigo", "集計配合");
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel("父系"), 0, 0);
  grid->addWidget(cmbHaigoF_, 0, 1);
  grid->addWidget(new QLabel("母系"), 1, 0);
  grid->addWidget(cmbHaigoM_, 1, 1);
  grid->addWidget(chkHaigoBetu_, 2, 0, 1, 2);
  grid->addWidget(chkChokyosiBetu_, 3, 0, 1, 2);
  grid->setColumnStretch(2, 1);
  return group;
}

void TfrmYosoFacterSyukei::SelectFactor(Factor factor) {
  // The boxes still hold the texts of the factor being left, so they are kept before current_
  // changes. In the call from the constructor the factor is already current_, and its stored texts
  // stand.
  if (factor != current_) State(current_).texts = EditTexts();
  current_ = factor;
  // A disabled box keeps its value, and Options still hands over all four whatever the factor is.
  cmbHaigoF_->setEnabled(factor == Factor::Ketto);
  cmbHaigoM_->setEnabled(factor == Factor::Ketto);
  chkHaigoBetu_->setEnabled(factor == Factor::Inbreed);
  chkChokyosiBetu_->setEnabled(factor == Factor::Kisyu);
  ShowEdits(State(factor).texts);
  // The saved table is read at the first selection only. Lines from a run also set tableShown, so
  // coming back to the factor does not replace them; a reading that was cut short leaves it false
  // and is tried again.
  if (!State(factor).tableShown) ShowSavedTable(factor);
  for (const Factor other : AllFactors) GridOf(other).setVisible(other == factor);
}

void TfrmYosoFacterSyukei::ShowEdits(const FactorConditionTexts& texts) {
  period_->SetTexts(texts.dates);
  edtSyukeiChakujun_->setText(texts.divisor);
  edtDataNum_->setText(texts.minimum);
}

FactorConditionTexts TfrmYosoFacterSyukei::EditTexts() const {
  return {period_->Texts(), edtSyukeiChakujun_->text(), edtDataNum_->text()};
}

FactorOptions TfrmYosoFacterSyukei::Options() const {
  // Filled by position, so this relies on the order of the members of FactorOptions. Swapping the
  // two indexes or the two flags would still compile.
  return {cmbHaigoF_->currentIndex(), cmbHaigoM_->currentIndex(), chkHaigoBetu_->isChecked(),
          chkChokyosiBetu_->isChecked()};
}

void TfrmYosoFacterSyukei::ShowSavedTable(Factor factor) {
  const std::span<const SjisView> views = tables_.Table(factor).Lines();
  // FillGrid takes owned strings, so the views are copied first.
  const std::vector<Sjis> lines(views.begin(), views.end());
  LongJob job(this, "集計データ読込中");
  const bool complete = FillGrid(factor, lines, job.Progress());
  FactorState& state = State(factor);
  // Lines read from the file have no run behind them. Conditions left from an earlier run would
  // otherwise be saved with them.
  state.run.reset();
  state.tableShown = complete;
  state.complete = complete;
}

bool TfrmYosoFacterSyukei::FillGrid(Factor factor, std::span<const Sjis> lines, ProgressMonitor& monitor) {
  monitor.SetMax(static_cast<int>(lines.size()));
  std::vector<QStringList> rows;
  rows.reserve(lines.size());
  for (const Sjis& line : lines) {
    // Asked before each line, so a stop after 300 of 1000 lines leaves 300 rows in the grid and
    // the same 300 lines in the state.
    if (monitor.ShouldStop()) break;
    rows.push_back(FactorRow(services_.config, factor, line));
    monitor.StepBy(1);
  }
  // Each line gives one row, so equal sizes mean that no line was left out. With no lines the loop
  // is not entered and the result is true even when the monitor has been stopped; Run relies on
  // this to empty the grid after a cancel.
  const bool complete = rows.size() == lines.size();
  State(factor).lines.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(rows.size()));
  Grid& grid = GridOf(factor);
  grid.Cells().SetRows(rows);
  grid.WidenColumnsToTexts();
  grid.scrollToTop();
  return complete;
}

void TfrmYosoFacterSyukei::btnExecuteClick() {
  if (!services_.store.HasData(RecordKind::RA)) return ShowInformation(this, "レース詳細ファイルがありません");
  // Keeps a second run from being started by the button while this one lasts.
  btnExecute_->setEnabled(false);
  {
    const WaitCursor wait;
    const auto reading = ReadTotalsConditions(current_, EditTexts(), Options(), services_.clock.Today());
    // The reading holds either a problem with one of the boxes or the finished conditions; only
    // the latter lead to a run.
    if (const auto* problem = std::get_if<ConditionProblem>(&reading)) {
      FocusProblem(*problem);
    } else {
      services_.log.Attempt("予想ファクター集計 - 集計", [&] { Run(std::get<TotalsConditions>(reading)); });
    }
  }
  btnExecute_->setEnabled(true);
}

void TfrmYosoFacterSyukei::FocusProblem(const ConditionProblem& problem) {
  // Whatever is neither the divisor nor the sire kind is taken as a date box, which dateBox then
  // picks. The focus is set before the message, so that the faulty box is ready once it is closed.
  QWidget* box = problem.box == ConditionProblem::Divisor    ? static_cast<QWidget*>(edtSyukeiChakujun_)
                 : problem.box == ConditionProblem::SireKind ? static_cast<QWidget*>(cmbHaigoF_)
                                                             : &period_->Box(problem.dateBox);
  box->setFocus();
  ShowWarning(this, problem.message);
}

void TfrmYosoFacterSyukei::Run(const TotalsConditions& conditions) {
  const FactorConditionTexts texts = EditTexts();
  // Carries the message out of the block below, so that the progress job has ended before the
  // message is shown.
  QString outcome;
  {
    LongJob job(this, "しばらくお待ち下さい");
    const ErrorJob errors(services_.log);
    EnsureFolder(services_.config.ProgramFolder + "/Data");
    const Result result = totals_.Run(conditions, job.Progress());
    // This case and the next leave grids and state untouched: the table shown before stays and can
    // still be saved.
    if (result == Result::Cancelled) {
      outcome = Cancelled;
    } else if (result == Result::NoData) {
      outcome = "該当するレースがありません";
    } else {
      const std::vector<Sjis> lines = totals_.Lines();
      // No grid is seen while the new rows go in. Only that of the factor that was run is shown
      // again below.
      for (Grid* grid : grids_) grid->hide();
      const bool shown = !lines.empty() && FillGrid(conditions.factor, lines, job.Progress());
      // The grid keeps no part of a table that was not wholly shown, so that no part of one can be saved.
      if (!shown) FillGrid(conditions.factor, {}, job.Progress());
      FactorState& state = State(conditions.factor);
      // The conditions are kept only with the lines that they made. The texts, too, are replaced
      // only when the whole table was shown.
      state.run = shown ? std::optional(conditions) : std::nullopt;
      state.complete = true;
      if (shown) {
        state.texts = texts;
        state.tableShown = true;
      } else {
        outcome = lines.empty() ? "条件に該当するデータがありません" : Cancelled;
      }
      GridOf(conditions.factor).show();
    }
  }
  if (!outcome.isEmpty()) ShowInformation(this, outcome);
}

void TfrmYosoFacterSyukei::btnSaveClick() {
  Log("「予想ロジックとして保存」ボタン");
  const FactorState& state = State(current_);
  if (!state.complete) return ShowWarning(this, "集計データの読込が途中で中止されたため保存できません");
  // Hands over the texts of the state and not those in the boxes now: edits made since the last
  // run or change of factor are not in them. Saved is sent only after success.
  if (SaveFactorTable(services_, tables_, current_, state.lines, {state.run, state.texts}) == Result::Ok)
    Q_EMIT Saved();
}

}  // namespace sorvane
