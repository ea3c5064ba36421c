/*
 * Collects a back-test's conditions, runs the simulation and shows its rows and totals. Joken and
 * SetJoken are the only bridge between the controls and a _SimulationJokenRec, and the settings,
 * the condition files, clearing and the run all go through them. A run starts in btnSimulateClick,
 * which empties the old result, has CheckJoken and the date box judge the conditions, and only
 * then builds the race list and simulates. ShowProblem leads the user to the box that a failed
 * check names.
 */
#include "sorvane/betting/ui/FormBakenSimulation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QRadioButton>

#include "sorvane/betting/ClassBakenSimulation.h"
#include "sorvane/betting/ui/FrameChushutsuJoken.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/DateRangeBox.h"
#include "sorvane/foundation/ui/FormProgress.h"
#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/foundation/ui/RightEdit.h"

namespace sorvane {
namespace {

constexpr const char* FileFilter = "条件ファイル（*.sim） (*.sim)";
// The place of 買い目 in SimulationColumns, counted from 0; it changes if a column is put in before
// it.
constexpr int KaimeColumn = 3;

// The eleven columns are in the order of the eleven texts that a result row has, because
// ShowResult passes the rows on unchanged.
std::vector<GridColumn> SimulationColumns() {
  constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
  constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
  return {{"日付", 70, Left},
          {"場名", 40},
          {"レース", 40, Right},
          {"買い目", 136, Left},
          {"的中", 32},
          {"購入金額", 80, Right},
          {"配当金", 72, Right},
          {"点的中率", 58, Right},
          {"レース的中率", 80, Right},
          {"収支", 72, Right},
          {"累計", 78, Right}};
}

// The condition file that the user picks in the program's folder of them, to save to or to load an existing one;
// empty when the dialog is cancelled.
QString PickJokenFile(QWidget* owner, const TConfig& config, const QString& title, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, title, config.ProgramFolder + "/SimulationJoken", FileFilter);
  dialog.setAcceptMode(mode);
  // Only loading demands an existing file; saving must be able to name a new one.
  if (mode == QFileDialog::AcceptOpen) dialog.setFileMode(QFileDialog::ExistingFile);
  // Added to a name typed without an ending: "mile" becomes "mile.sim".
  dialog.setDefaultSuffix("sim");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

void FillCombo(QComboBox& combo, const QStringList& items) {
  combo.clear();
  combo.addItems(items);
}

}  // namespace

// The Make functions create the controls, so they must all have run before SetJoken writes the
// stored conditions into them.
TfrmBakenSimulation::TfrmBakenSimulation(const Services& services, const ReferenceTables& tables, QWidget* owner)
    : ChildWindow(services, owner, "frmBakenSimulation", "馬券シミュレーション", "起動"),
      tables_(tables),
      joken_(services.log) {
  services.log.SetShowDialog(true);
  SetFont(*this, 12);
  // The race conditions at the left; the bets, the money, the summary and the buttons beside them.
  auto* lower = new QHBoxLayout;
  lower->addWidget(MakeHaibun());
  lower->addWidget(MakeShukeiTanni());
  lower->addStretch();
  lower->addLayout(MakeButtons());
  auto* right = new QVBoxLayout;
  right->addWidget(MakeKaimeJoken(), 1);
  right->addLayout(lower);
  auto* conditions = new QHBoxLayout;
  conditions->addWidget(MakeRaceJoken());
  conditions->addLayout(right, 1);

  grdSimulation_ = new Grid("grdSimulation", SimulationColumns());
  grdSimulation_->StretchColumn(KaimeColumn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(conditions);
  layout->addWidget(grdSimulation_, 1);
  layout->addLayout(MakeTotals());
  // The totals stand under their columns and must follow when these move or change width.
  connect(grdSimulation_, &Grid::ColumnsMoved, this, &TfrmBakenSimulation::PlaceTotals);

  fraChushutsuJoken1_->ClearJoken();
  SetJoken(services.config.SimulationJoken);
  resize(1048, 660);
  RememberSize(services.config.FormBakenSimulation);
}

TfrmBakenSimulation::~TfrmBakenSimulation() = default;

// The second box is only hidden and keeps its text, so it returns when the range is switched on
// again. Joken still reads that text, but ReadSpan leaves it out of an unranged condition.
void TfrmBakenSimulation::SetRangeShown(bool range, QLineEdit* second, QLabel* firstUnit, QLabel* secondUnit,
                                        const QString& unit, const QString& unitOfRange) {
  firstUnit->setText(range ? unitOfRange : unit);
  second->setVisible(range);
  secondUnit->setVisible(range);
}

// The venues offered depend on the area. Refilling drops the earlier choice, so the first entry is
// selected; a caller that wants another venue must set it after this.
void TfrmBakenSimulation::cboTohyoAreaChange() {
  FillCombo(*cboJomei_, FillJomeiCombo(cboTohyoArea_->currentText()));
  cboJomei_->setCurrentIndex(0);
}

// The same box holds the total to spread when the payouts are to be evened out, and otherwise the
// price of a single bet; the label tells which.
void TfrmBakenSimulation::KingakuRadioSelect() {
  Log("区分切替");
  lblHaibunKingaku_->setText(radHaibunHaraimodoshi_->isChecked() ? "配分合計金額：" : "単価：");
}

// Enables the boxes that count for the chosen bet type and mode, by the same TaishobaControls that
// CheckJoken uses, so the boxes open to input and the boxes judged agree.
void TfrmBakenSimulation::UpdateTaishobaControls() {
  const TaishobaControls controls =
      sorvane::UpdateTaishobaControls(cboKakeshiki_->currentIndex(), !radRank_->isChecked());
  // With a bet type that needs no group, or none selected, there is nothing to narrow, so the
  // choice of mode is disabled too.
  radRank_->setEnabled(controls.groups > 0);
  radPercent_->setEnabled(controls.groups > 0);
  for (int place = 0; place < 3; ++place) {
    const UmaBoxes& uma = umas_[place];
    uma.group->setEnabled(controls.GroupEnabled(place));
    for (QWidget* part : uma.rankParts) part->setEnabled(controls.RankEnabled(place));
    for (QWidget* part : uma.percentParts) part->setEnabled(controls.PercentEnabled(place));
    // Popularity and win odds apply in both modes, so they depend on the group alone.
    for (const auto* parts : {&uma.ninkiParts, &uma.oddsParts}) {
      for (QWidget* part : *parts) part->setEnabled(controls.GroupEnabled(place));
    }
  }
}

// Reads the controls as they stand, without judging them: texts may be empty or wrong, and a list
// without a selection gives -1. CheckJoken sorts that out before a run.
_SimulationJokenRec TfrmBakenSimulation::Joken() const {
  _SimulationJokenRec joken;
  joken.Date = dates_->Texts();
  joken.TohyoAreaIndex = cboTohyoArea_->currentIndex();
  joken.JomeiIndex = cboJomei_->currentIndex();
  joken.TrackIndex = cboTrack_->currentIndex();
  joken.Kyori = {edtKyori1_->text(), edtKyori2_->text()};
  joken.KyoriRange = chkKyoriRange_->isChecked();
  for (int i = 0; i < 4; ++i) joken.BabaJotai[i] = chkBabaJotai_[i]->isChecked();
  joken.ShubetsuIndex = cboShubetsu_->currentIndex();
  joken.JokenIndex = cboJoken_->currentIndex();
  joken.JuryoIndex = cboJuryo_->currentIndex();
  joken.Tosu = {edtTosu1_->text(), edtTosu2_->text()};
  joken.TosuRange = chkTosuRange_->isChecked();
  joken.RaceNo = {edtRaceNo1_->text(), edtRaceNo2_->text()};
  for (int i = 0; i < 3; ++i) joken.NinkiOdds[i] = {edtNinkiOdds_[i][0]->text(), edtNinkiOdds_[i][1]->text()};
  joken.KakeshikiIndex = cboKakeshiki_->currentIndex();
  // The frame keeps the odds of the combinations in a form of its own, which is copied over field
  // by field.
  const TfraChushutsuJoken::Texts odds = fraChushutsuJoken1_->Joken();
  joken.Odds = {odds.odds1, odds.odds2};
  joken.OddsRange = odds.range;
  joken.TaishobaIndex = radRank_->isChecked() ? 0 : 1;
  for (int place = 0; place < 3; ++place) {
    const UmaBoxes& boxes = umas_[place];
    const auto texts = [](const std::array<TRightEdit*, 2>& pair) {
      return TextRange{pair[0]->text(), pair[1]->text()};
    };
    joken.Umas[place] = {texts(boxes.rank), texts(boxes.percent), texts(boxes.ninki), texts(boxes.odds)};
  }
  joken.KingakuHaibunIndex =
      static_cast<std::uint8_t>(radHaibunKinto_->isChecked() ? HaibunType::Kinto : HaibunType::Haraimodoshi);
  joken.HaibunKingaku = edtHaibunKingaku_->text();
  // checkedId is -1 when no button is checked. Cast directly to eight bits, that would become 255;
  // the lower limit makes it 0, the total.
  joken.ShukeiTanniIndex = static_cast<std::uint8_t>(std::max(rgrShukeiTanni_->checkedId(), 0));
  return joken;
}

// The counterpart of Joken. It must write each field that Joken reads, or a condition would be
// lost when a file is loaded or the window opened again.
void TfrmBakenSimulation::SetJoken(const _SimulationJokenRec& joken) {
  dates_->SetTexts(joken.Date);
  cboTohyoArea_->setCurrentIndex(joken.TohyoAreaIndex);
  // Called directly, since setting an index that is already current sends no change signal. It
  // resets the venue to the first entry, so the stored venue can only be set after it.
  cboTohyoAreaChange();
  cboJomei_->setCurrentIndex(joken.JomeiIndex);
  cboTrack_->setCurrentIndex(joken.TrackIndex);
  edtKyori1_->setText(joken.Kyori.from);
  edtKyori2_->setText(joken.Kyori.to);
  chkKyoriRange_->setChecked(joken.KyoriRange);
  for (int i = 0; i < 4; ++i) chkBabaJotai_[i]->setChecked(joken.BabaJotai[i]);
  cboShubetsu_->setCurrentIndex(joken.ShubetsuIndex);
  cboJoken_->setCurrentIndex(joken.JokenIndex);
  cboJuryo_->setCurrentIndex(joken.JuryoIndex);
  edtTosu1_->setText(joken.Tosu.from);
  edtTosu2_->setText(joken.Tosu.to);
  chkTosuRange_->setChecked(joken.TosuRange);
  edtRaceNo1_->setText(joken.RaceNo.from);
  edtRaceNo2_->setText(joken.RaceNo.to);
  for (int i = 0; i < 3; ++i) {
    edtNinkiOdds_[i][0]->setText(joken.NinkiOdds[i].from);
    edtNinkiOdds_[i][1]->setText(joken.NinkiOdds[i].to);
  }
  cboKakeshiki_->setCurrentIndex(joken.KakeshikiIndex);
  fraChushutsuJoken1_->SetJoken({joken.Odds.from, joken.Odds.to, joken.OddsRange});
  (joken.TaishobaIndex != 0 ? radPercent_ : radRank_)->setChecked(true);
  for (int place = 0; place < 3; ++place) {
    const auto set = [](const std::array<TRightEdit*, 2>& pair, const TextRange& texts) {
      pair[0]->setText(texts.from);
      pair[1]->setText(texts.to);
    };
    const _SimulationJokenRec::Uma& uma = joken.Umas[place];
    set(umas_[place].rank, uma.Rank);
    set(umas_[place].percent, uma.Percent);
    set(umas_[place].ninki, uma.TanshoNinki);
    set(umas_[place].odds, uma.TanshoOdds);
  }
  // Reads the bet type and the mode from their controls, so both must be set by now.
  UpdateTaishobaControls();
  // Both 1 and 2 select the spread by payout; other values select the even one.
  const bool haraimodoshi = joken.KingakuHaibunIndex == 1 || joken.KingakuHaibunIndex == 2;
  (haraimodoshi ? radHaibunHaraimodoshi_ : radHaibunKinto_)->setChecked(true);
  edtHaibunKingaku_->setText(joken.HaibunKingaku);
  // A stored index that has no button gives null, and the present choice then stays.
  if (QAbstractButton* unit = rgrShukeiTanni_->button(joken.ShukeiTanniIndex)) unit->setChecked(true);
}

// The conditions are stored unchecked, so even an unfinished set is there again at the next
// opening.
void TfrmBakenSimulation::FormClose() {
  services_.config.SimulationJoken = Joken();
  static_cast<void>(services_.config.SaveConfig());
}

void TfrmBakenSimulation::btnCloseClick() {
  Log("「閉じる」ボタン");
  close();
}

void TfrmBakenSimulation::btnClearJokenClick() {
  if (!Confirm(this, "設定済みの全条件をクリアしますか？", Buttons::YesNo)) return;
  ClearJokenControls();
}

// Writes a fresh record through SetJoken, so clearing gives the record's own defaults. The index
// -1 leaves no bet type selected, and CheckJoken refuses to run until the user picks one; venue 0
// is the first entry, which btnSimulateClick does not take as a venue.
void TfrmBakenSimulation::ClearJokenControls() {
  _SimulationJokenRec cleared;
  cleared.KakeshikiIndex = -1;
  cleared.JomeiIndex = 0;
  SetJoken(cleared);
}

void TfrmBakenSimulation::btnSaveJokenClick() {
  const QString fileName = PickJokenFile(this, services_.config, "条件ファイル保存", QFileDialog::AcceptSave);
  if (!fileName.isEmpty()) SaveJokenFile(fileName);
}

void TfrmBakenSimulation::btnLoadJokenClick() {
  const QString fileName = PickJokenFile(this, services_.config, "条件ファイル読込", QFileDialog::AcceptOpen);
  if (!fileName.isEmpty()) LoadJokenFile(fileName);
}

// The controls are copied into joken_ first, since that is what SaveJoken writes. The dialog is
// kept apart in btnSaveJokenClick, which does not get here when it is cancelled.
void TfrmBakenSimulation::SaveJokenFile(const QString& fileName) {
  joken_.Joken = Joken();
  static_cast<void>(joken_.SaveJoken(fileName));
}

// The controls change only after a successful load; a file that cannot be read leaves them as they
// were.
void TfrmBakenSimulation::LoadJokenFile(const QString& fileName) {
  if (joken_.LoadJoken(fileName) == Result::Ok) SetJoken(joken_.Joken);
}

// Runs before the checks, so the figures of an earlier run never stand beside conditions that have
// just been refused.
void TfrmBakenSimulation::ClearResult() {
  grdSimulation_->Cells().ResetRows();
  for (QLineEdit* box : columnTotals_) box->clear();
  for (QLineEdit* box : {txtMaxShushi_, txtMinShushi_, txtMaxRuikei_, txtMinRuikei_, txtRaceCount_, txtTekichuCount_,
                         txtTotalKaishuRitsu_}) {
    box->clear();
  }
}

// Null for the problems that belong to no line edit of this window: track condition, odds of the
// combinations and bet type. ShowProblem treats those itself.
QLineEdit* TfrmBakenSimulation::BoxOf(const JokenProblem& problem) const {
  // Taken for every problem, so `group` must lie within 0 to 2 even where it has no meaning; its
  // default of 0 sees to that.
  const UmaBoxes& uma = umas_[problem.group];
  switch (problem.box) {
    case JokenBox::Kyori1: return edtKyori1_;
    case JokenBox::Kyori2: return edtKyori2_;
    case JokenBox::Tosu1: return edtTosu1_;
    case JokenBox::Tosu2: return edtTosu2_;
    case JokenBox::RaceNo1: return edtRaceNo1_;
    case JokenBox::RaceNo2: return edtRaceNo2_;
    case JokenBox::NinkiOdds1: return edtNinkiOdds_[problem.group][0];
    case JokenBox::Rank1: return uma.rank[0];
    case JokenBox::Rank2: return uma.rank[1];
    case JokenBox::Percent1: return uma.percent[0];
    case JokenBox::Percent2: return uma.percent[1];
    case JokenBox::TanshoNinki1: return uma.ninki[0];
    case JokenBox::TanshoOdds1: return uma.odds[0];
    case JokenBox::HaibunKingaku: return edtHaibunKingaku_;
    default: return nullptr;
  }
}

void TfrmBakenSimulation::ShowProblem(const JokenProblem& problem) {
  QLineEdit* box = BoxOf(problem);
  if (box && problem.clearsBox) box->clear();
  // The odds frame repeats the check and warns by itself; returning here avoids a second warning.
  if (problem.box == JokenBox::Odds1) {
    static_cast<void>(fraChushutsuJoken1_->CheckOddsRange());  // warns, and puts the focus on its lower bound
    return;
  }
  ShowWarning(this, problem.message);
  // The focus is moved only in a visible window.
  if (!isVisible()) return;
  if (box) box->setFocus();
  if (problem.box == JokenBox::BabaJotai1) chkBabaJotai_[0]->setFocus();
  if (problem.box == JokenBox::Kakeshiki) cboKakeshiki_->setFocus();
}

// The conditions are read once into the plan, and the checks and the run both work from that copy.
// Each step that fails ends the click with the result area left empty.
void TfrmBakenSimulation::btnSimulateClick() {
  Log("「シミュレーション」ボタン");
  ClearResult();
  SimulationPlan plan;
  plan.joken = Joken();
  // A check that throws counts as failed.
  std::optional<std::variant<CheckedJoken, JokenProblem>> checked;
  services_.log.Attempt("馬券購入シミュレーション - 検索条件チェック", [&] {
    // The stake is checked with the rounding from the settings, because an amount may be enough
    // when rounded one way and come to 0 yen when rounded another.
    checked = CheckJoken(plan.joken, StakeRounding(services_.config.HaibunTekichuRitsuKubun));
  });
  if (!checked) return;
  if (const auto* problem = std::get_if<JokenProblem>(&*checked)) {
    ShowProblem(*problem);
    return;
  }
  plan.checked = std::get<CheckedJoken>(*checked);
  std::optional<DateRange> dates;
  // `dates` stays empty when the box finds no valid range or the check throws, and the run does
  // not start.
  services_.log.Attempt("馬券購入シミュレーション - 日付条件チェック", [&] { dates = dates_->CheckOpenRange(); });
  if (!dates) return;
  plan.dates = *dates;
  // The first entry, index 0, leaves plan.jomei unset.
  if (cboJomei_->currentIndex() > 0) plan.jomei = cboJomei_->currentText();

  // Starts as true so that the closing warning appears only when a run has shown that no race
  // passed, not when the race list could not be made.
  bool anyPassed = true;
  {
    // The block ends the job before the warning below, so the notice to wait is gone by the time
    // that message opens.
    LongJob job(this, "しばらくお待ち下さい");
    const ErrorJob errors(services_.log);
    TBakenSimulation simulation(services_, tables_, job.Progress());
    if (simulation.MakeRaceList(plan)) {
      const bool ended = simulation.RunSimulation(plan);
      // Refers into the simulation, so it holds only inside this block; ShowResult copies the
      // texts into the controls before that ends.
      const std::optional<SimulationTotals>& totals = simulation.Totals();
      ShowResult(simulation.Rows(), totals ? &*totals : nullptr);
      // A run that did not reach its end has not seen every race, so it cannot say that none
      // passed.
      anyPassed = !ended || simulation.AnyRacePassed();
    }
  }
  if (!anyPassed) ShowWarning(this, "シミュレーション可能なレースが1件もありません");
}

// Null totals leave the total boxes as they are, which after ClearResult means empty, while the
// rows found so far still show.
void TfrmBakenSimulation::ShowResult(const std::vector<std::array<QString, 11>>& rows, const SimulationTotals* totals) {
  std::vector<QStringList> texts;
  texts.reserve(rows.size());
  for (const auto& row : rows) texts.push_back(QStringList(row.begin(), row.end()));
  grdSimulation_->Cells().SetRows(texts);
  if (!totals) return;
  // In the order of columnTotals_: stake, payout, hit rate by bet, hit rate by race, balance.
  const QString* columns[] = {&totals->konyuKingaku, &totals->haraimodoshiKingaku, &totals->tenTekichuRitsu,
                              &totals->raceTekichuRitsu, &totals->shushi};
  for (int i = 0; i < 5; ++i) columnTotals_[i]->setText(*columns[i]);
  txtMaxShushi_->setText(totals->maxShushi);
  txtMinShushi_->setText(totals->minShushi);
  txtMaxRuikei_->setText(totals->maxRuikei);
  txtMinRuikei_->setText(totals->minRuikei);
  txtRaceCount_->setText(totals->raceCount);
  txtTekichuCount_->setText(totals->tekichuCount);
  txtTotalKaishuRitsu_->setText(totals->kaishuRitsu);
  // Last, when the rows and figures are in place, because they can change the widths that the
  // totals are placed by.
  PlaceTotals();
}

}  // namespace sorvane
