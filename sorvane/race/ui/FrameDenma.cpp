/*
 * Shows one race at a time as a grid of runners with factor pages, and runs the buttons beneath
 * it. ShowRace and ReloadSokuho reset and load the race model first and then paint from it:
 * ShowNewRows rebuilds the rows, while ShowEntries rewrites the texts in rows that stay. Both
 * real-time buttons ask UsableLink for a link and send their request through Download, which locks
 * the window while it runs; the model is read again afterwards. The shown race is looked up in the
 * race table by key, so the table can be replaced while a race stays on show.
 */
#include "sorvane/race/ui/FrameDenma.h"

#include <algorithm>

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/import/DataImport.h"
#include "sorvane/race/FactorRows.h"
#include "sorvane/race/KettoAnalyze.h"
#include "sorvane/race/ReferenceTables.h"
#include "sorvane/race/ui/CourseThumbnail.h"
#include "sorvane/race/ui/DenmaGrid.h"
#include "sorvane/race/ui/FactorPage.h"
#include "sorvane/race/ui/FormSeiseki.h"
#include "sorvane/race/ui/FrameRaceHeader.h"

namespace sorvane {
namespace {

constexpr const char* Caption = "出馬表";
// A double, so that the division in FooterScale keeps its fraction.
constexpr double DesignedWindowWidth = 1016;
constexpr int DesignedButtonWidth = 65;
constexpr int LeastFooterWidth = 820;
constexpr int ButtonPadding = 14;
constexpr int FirstYearOfResults = 1986;

// Compares character codes: '3' to '8' pass, and so do letters, which sort after '9'. '0' to '2'
// and '9' itself do not.
bool HasResults(const _RaceInfo& race) { return race.dataKubun > '2' && race.dataKubun != '9'; }

bool HasFinalOdds(const TRace& race) { return race.OddsKubun() == '4' || race.OddsKubun() == '5'; }

struct AreaTexts {
  const char* oddsOperation;
  const char* oddsFailure;
  const char* sokuhoLine;
  const char* noLink;
};

const AreaTexts& TextsFor(const TRace& race) {
  // Both sets are static, so the reference that is returned stays valid after the call.
  static constexpr AreaTexts central{"出馬表 - 中央オッズ取得", "中央オッズデータを取得できませんでした",
                                     "中央競馬の速報データ取得", "JV-Linkがインストールされていません"};
  static constexpr AreaTexts regional{"出馬表 - 地方オッズ取得", "地方オッズデータを取得できませんでした",
                                      "地方競馬の速報データ取得", "地方競馬ＤＡＴＡに登録する必要があります"};
  return race.IsRegional() ? regional : central;
}

}  // namespace

// Child widgets start without a parent. Adding them to the layouts and tabs gives them one, and
// with it an owner; the members are plain pointers that delete nothing.
TfraDenma::TfraDenma(const Services& services, const ReferenceTables& tables, DataImports& imports, QWidget* parent)
    : QWidget(parent),
      services_(services),
      tables_(tables),
      imports_(imports),
      pictures_(services, imports),
      race_(services, tables),
      fraRaceHeader1_(new TfraRaceHeader("fraRaceHeader1")),
      imgCourse_(new CourseThumbnail({90, 70})),
      grdDenmaMain_(new DenmaGrid(services.config, services.log)),
      btnCallFormSeiseki_(Named<QPushButton>("btnCallFormSeiseki", "成績")),
      btnOddsGet_(Named<QPushButton>("btnOddsGet", "ｵｯｽﾞ取得")),
      btnSokuhoGet_(Named<QPushButton>("btnSokuhoGet", "速報取得")),
      btnClose_(Named<QPushButton>("btnClose", "閉じる")) {
  setObjectName("fraDenma1");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  column->setSpacing(4);
  column->addLayout(RowOf({fraRaceHeader1_, imgCourse_}));
  column->addWidget(MakePages(), 1);
  column->addWidget(MakeBottomPanel());

  connect(grdDenmaMain_, &Grid::doubleClicked, this, &TfraDenma::grdDenmaMainDblClickCell);
  connect(btnCallFormSeiseki_, &QPushButton::clicked, this, &TfraDenma::btnCallFormSeisekiClick);
  connect(btnOddsGet_, &QPushButton::clicked, this, &TfraDenma::btnOddsGetClick);
  connect(btnSokuhoGet_, &QPushButton::clicked, this, &TfraDenma::btnSokuhoGetClick);
  connect(btnClose_, &QPushButton::clicked, this, &TfraDenma::CloseRequested);
}

QWidget* TfraDenma::MakePages() {
  auto* pages = Named<QTabWidget>("pagDenma");
  grdDenmaMain_->setFrameShape(QFrame::NoFrame);
  pages->addTab(grdDenmaMain_, Caption);
  for (const Factor factor : CardFactors) {
    factorPages_.push_back(new FactorPage(services_.config, factor, tables_.Table(factor)));
    pages->addTab(factorPages_.back(), FactorName(factor));
  }
  return pages;
}

QWidget* TfraDenma::MakeBottomPanel() {
  auto* panel = Named<QWidget>("pnlBottom");
  // Not the layout's minimum, which grows with the window and would keep it from shrinking again.
  panel->setMinimumWidth(LeastFooterWidth);
  footer_ = new QHBoxLayout(panel);
  footer_->setContentsMargins({});
  footer_->setSpacing(6);
  // A stretch of 1 against 100 for each button: the gap gets noticeable width only once the
  // buttons have reached their maximum.
  footer_->addStretch(1);
  // The buttons take spare width first, up to what AdjustFooterWidth allows them.
  for (QPushButton* button : {btnCallFormSeiseki_, btnOddsGet_, btnSokuhoGet_, btnClose_}) {
    // This minimum keeps the text readable and is also the floor that AdjustFooterWidth respects.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + ButtonPadding);
    footer_->addWidget(button, 100);
  }
  return panel;
}

// Index 0 lies before the stretch, which pushes the buttons to the right and leaves the panel at
// the left edge.
void TfraDenma::SetBetPanel(QWidget* panel) { footer_->insertWidget(0, panel); }

// Up to the designed width the scale is the plain ratio, 508 giving 0.5. Above it the excess
// counts for more: 1524 gives 1.5 + 0.5 / 3.4, about 1.65.
double TfraDenma::FooterScale(int windowWidth) {
  const double scale = windowWidth / DesignedWindowWidth;
  return scale > 1 ? scale + (scale - 1) / 3.4 : scale;
}

// Goes by the width of the top-level window, not of the card. At a scale of 1.65 a button may grow
// to 107 pixels; at 0.5 the result would be 33, so a button with a larger minimum keeps that
// minimum as its maximum.
void TfraDenma::AdjustFooterWidth() {
  const double scale = FooterScale(window()->width());
  for (QPushButton* button : {btnCallFormSeiseki_, btnOddsGet_, btnSokuhoGet_, btnClose_})
    button->setMaximumWidth(std::max(qRound(DesignedButtonWidth * scale), button->minimumWidth()));
  Q_EMIT FooterScaled(scale);
}

void TfraDenma::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AdjustFooterWidth();
}

int TfraDenma::RaceIndex() const {
  const auto row = std::ranges::find(raceTable_, race_.Key(), &_DenmaRaceKey::key);
  return row == raceTable_.end() ? -1 : static_cast<int>(row - raceTable_.begin());
}

void TfraDenma::ShowRace(int index) {
  // The race list passes -1 when it has no current line. std::ssize is signed, so the comparison
  // with an int holds for negative values too.
  if (index < 0 || index >= std::ssize(raceTable_)) return;
  const WaitCursor wait;
  race_.ResetRaceWithTosu(raceTable_[index].key, raceTable_[index].tosu);
  race_.LoadWholeRace();
  ShowNewRows();
}

void TfraDenma::ShowNewRows() {
  grdDenmaMain_->ResetRunners(race_.Tosu());
  ShowEntries();
  // Sent when the grid and header are filled but before the factor pages, silks and course picture
  // are, so receivers should rely on the grid, header and model only.
  Q_EMIT RaceShown();
  for (FactorPage* page : factorPages_) page->SetCourse(race_.GetCourseKey());
  grdDenmaMain_->ShowSilks(pictures_.SilkPictures(race_));
  imgCourse_->Load(pictures_.CoursePicture(race_.Key(), race_.Info().trackCode, race_.Info().kyori));
}

void TfraDenma::ShowEntries() {
  fraRaceHeader1_->Show(race_.ShowRaceHeader());
  grdDenmaMain_->ShowRunners(race_);
  btnCallFormSeiseki_->setEnabled(HasResults(race_.Info()));
}

void TfraDenma::ShowOdds() { grdDenmaMain_->ShowGridOdds(race_); }

void TfraDenma::ReloadSokuho() {
  const WaitCursor wait;
  // Runner count, course and key are taken before the reset, because the model they come from is
  // about to be refilled.
  const int tosu = race_.Tosu();
  const Sjis course = race_.GetCourseKey();
  const RaceKey key = race_.Key();
  race_.ResetRaceWithTosu(key, tosu);
  race_.LoadWholeRace();
  // With the same runner count and course the rows stay, and the factor pages and pictures are
  // left alone. If 16 runners became 15, the rows are rebuilt and RaceShown goes out instead of
  // RaceUpdated.
  if (race_.Tosu() != tosu || race_.GetCourseKey() != course) return ShowNewRows();
  ShowEntries();
  Q_EMIT RaceUpdated();
}

void TfraDenma::OutputKettoAnalyze() { WriteKettoAnalyze(services_, tables_, race_); }

void TfraDenma::DisableControls() {
  // Only the outermost call locks. A nested call just raises the count, so the focus remembered by
  // the first one is not overwritten.
  if (disableCount_++ > 0) return;
  // Must be read before the window is disabled, since disabling takes the focus away.
  focusBeforeDisabling_ = window()->focusWidget();
  window()->setEnabled(false);
  QCoreApplication::processEvents();
}

void TfraDenma::EnableControls() {
  // A call without a matching DisableControls is ignored, so the count cannot go below zero.
  if (disableCount_ == 0 || --disableCount_ > 0) return;
  // Delivers the waiting clicks and keys while the window is still disabled, which discards them.
  // After setEnabled(true) they would take effect.
  QCoreApplication::processEvents();
  window()->setEnabled(true);
  // The QPointer is null if nothing had the focus or if that widget has been deleted since.
  if (focusBeforeDisabling_) focusBeforeDisabling_->setFocus();
}

void TfraDenma::btnOddsGetClick() {
  DataImport* link = UsableLink(false);
  if (!link) return;
  services_.log.AddTagged(Caption, "「オッズ取得」ボタン");
  if (HasFinalOdds(race_)) return ShowInformation(this, "すでに確定オッズを表示中です");
  services_.log.Attempt(TextsFor(race_).oddsOperation, [&] {
    const auto request = [&] { return link->ImportRTData(OddsDataSpec, race_.Key().Bytes()); };
    if (!Download(*link, TextsFor(race_).oddsFailure, request)) return;
    // The grid is rewritten only after a successful load; otherwise it keeps the odds it had.
    if (race_.LoadOdds() != Result::Ok) return;
    ShowOdds();
    Q_EMIT RaceUpdated();
  });
}

void TfraDenma::btnSokuhoGetClick() {
  services_.log.AddTagged(Caption, TextsFor(race_).sokuhoLine);
  services_.log.Attempt("出馬表 - 速報データ取得", [this] {
    // A refused link skips only the request. The reload and the signal below follow in either
    // case.
    if (DataImport* link = UsableLink(true))
      Download(*link, "速報データを取得できませんでした",
               [&] { return link->RequestSokuhoInfoKaisai(race_.Key().date); });
    // Even a request that failed may have brought some of its data.
    ReloadSokuho();
    // The race list answers by replacing the race table, and picks another race only if the shown
    // one is no longer in it.
    Q_EMIT RaceListOutdated();
  });
}

DataImport* TfraDenma::UsableLink(bool logRefusal) {
  // The race's area decides which setting counts. `logRefusal` covers this refusal alone; the one
  // for a running download is shown but not logged.
  if (race_.IsRegional() ? !services_.config.NVLinkUsable : !services_.config.JVLinkInstalled) {
    const QString reason = TextsFor(race_).noLink;
    if (logRefusal) services_.log.AddTagged(Caption, reason);
    ShowInformation(this, reason);
    return nullptr;
  }
  if (!downloading_) return &imports_.OfJo(race_.Key().joCode);
  ShowInformation(this, "他のデータを取得中です");
  return nullptr;
}

bool TfraDenma::Download(DataImport& link, const QString& failureText, const std::function<Result()>& request) {
  // The lambda ends the lock before any warning is shown. Its guards undo themselves in reverse
  // order, also when the request throws: the window is enabled first, while `downloading_` still
  // turns away a second request, then the flag and the cursor are restored.
  const Result result = [&] {
    const WaitCursor wait;
    const QScopedValueRollback downloading(downloading_, true);
    DisableControls();
    const auto enable = qScopeGuard([this] { EnableControls(); });
    return request();
  }();
  if (result != Result::Ok) ShowWarning(this, failureText + "\r\n\r\n内容 = " + link.GetErrorText(CodeOf(result)));
  return result == Result::Ok;
}

void TfraDenma::btnCallFormSeisekiClick() {
  services_.log.AddTagged(Caption, "「成績」ボタン");
  services_.log.Attempt("出馬表 - 競走成績呼出", [this] {
    // A shown race that is not in the table is opened by itself, without a list to step through.
    if (RaceIndex() < 0) return OpenSeiseki().ShowSpot(race_.Key());
    std::vector<RaceKey> races;
    races.reserve(raceTable_.size());
    for (const _DenmaRaceKey& row : raceTable_) races.push_back(row.key);
    TfrmSeiseki& seiseki = OpenSeiseki();
    // The list has to be handed over first, because ShowIndex counts within it.
    seiseki.SetRaces(std::move(races));
    seiseki.ShowIndex(RaceIndex());
  });
}

void TfraDenma::grdDenmaMainDblClickCell(const QModelIndex& cell) {
  // Row 0 is horse number 1, and column FirstPastRun is the latest run. Row 4 in the column after
  // that gives umaban 5 and index 1, logged as 馬番 = 5,2前走.
  const int umaban = cell.row() + 1;
  const int index = cell.column() - DenmaGrid::FirstPastRun;
  if (!services_.config.NVLinkUsable || index < 0 || index >= std::ssize(race_.PastRuns(umaban))) return;
  const _SeisekiCell run = race_.PastRuns(umaban)[index];
  if (run.dataKubun == 'B') return ShowInformation(this, "海外成績は参照できません");
  if (run.date.year() < FirstYearOfResults) return ShowInformation(this, "1986年以前の成績は参照できません");
  services_.log.Attempt(
      "出馬表 - 過去成績参照",
      [&] {
        OpenSeiseki().ShowSpot({run.date, run.joCode, run.raceNum});
      },
      Format("馬番 = %d,%d前走", umaban, index + 1));
}

// Uses a results window that is already open, and otherwise makes one. Either way it is brought to
// the front before the caller fills it.
TfrmSeiseki& TfraDenma::OpenSeiseki() {
  auto* seiseki = FindOpenWindow<TfrmSeiseki>(*this);
  if (!seiseki) seiseki = new TfrmSeiseki(services_, imports_, this);
  BringToFront(*seiseki);
  return *seiseki;
}

}  // namespace sorvane
