/*
 * Takes a date range and a choice of factors, runs the output and shows its log and count
 * meanwhile. The window hands itself to the run as its monitor: the run reports counts and log
 * lines to it and asks ShouldStop, which also pumps events, so that a click on the cancel button
 * can arrive while btnStartClick is still waiting. InitDialog has to be called before the window
 * closes, because done writes the boxes to the settings whether or not they were filled from them.
 */
#include "sorvane/race/ui/FormOutputTalvenor.h"

#include <QCheckBox>
#include <QPushButton>

#include "platform/EndRequest.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/DateRangeBox.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/foundation/ui/RunPanels.h"
#include "sorvane/race/FactorRows.h"
#include "sorvane/race/TalvenorOutput.h"

namespace sorvane {
namespace {

constexpr QSize ClientSize(506, 374);
constexpr std::array FactorBoxNames{"chkKetto", "chkInbreed", "chkUmaban", "chkKisyu"};
// In the same order as FactorBoxNames and factorBoxes_, by Factor - 1: index 2 pairs chkUmaban
// with TvnrOutputChkUmaban. InitDialog and done both go through this table, so a box is loaded
// from and saved to the same setting.
constexpr std::array<bool Settings::*, 4> FactorSettings{&Settings::TvnrOutputChkKetto, &Settings::TvnrOutputChkInbreed,
                                                         &Settings::TvnrOutputChkUmaban, &Settings::TvnrOutputChkKisyu};

// Enter in a date box must not start a run.
QPushButton* MakeButton(const char* name, const char* caption) {
  auto* button = Named<QPushButton>(name, caption);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TfrmOutputTalvenor::TfrmOutputTalvenor(Services services, const ReferenceTables& tables, QWidget* owner)
    : QDialog(owner),
      services_(services),
      tables_(tables),
      dates_(new DateRangeBox("edtImport", "YYYY")),
      memLog_(new RunLog),
      txtPostCount_(PlainLabel("txtPostCount", "0")),
      btnStart_(MakeButton("btnStart", "出力実行")),
      btnCancel_(MakeButton("btnCancel", "キャンセル")),
      btnClose_(MakeButton("btnClose", "閉じる")) {
  setObjectName("frmOutputTalvenor");
  setWindowTitle("Talvenor出力");
  Log("生成");

  auto* factorRow = new QHBoxLayout;
  for (const Factor factor : AllFactors) {
    const int index = static_cast<int>(factor) - 1;
    factorBoxes_[index] = Named<QCheckBox>(FactorBoxNames[index], FactorName(factor));
    factorRow->addWidget(factorBoxes_[index]);
  }
  factorRow->addStretch();
  txtPostCount_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  txtPostCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtPostCount_->setMinimumWidth(txtPostCount_->fontMetrics().horizontalAdvance("000000000000"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(RowOf({new QLabel("対象期間"), dates_, Stretch}));
  layout->addLayout(factorRow);
  layout->addWidget(memLog_, 1);
  layout->addLayout(RowOf({new QLabel("読込済件数"), txtPostCount_, Stretch, btnStart_, btnCancel_, btnClose_}));
  resize(ClientSize);
  btnCancel_->setEnabled(false);

  connect(btnStart_, &QPushButton::clicked, this, &TfrmOutputTalvenor::btnStartClick);
  connect(btnCancel_, &QPushButton::clicked, this, &TfrmOutputTalvenor::btnCancelClick);
  connect(btnClose_, &QPushButton::clicked, this, [this] {
    Log("「閉じる」ボタン");
    close();
  });
}

void TfrmOutputTalvenor::InitDialog() {
  const TConfig& config = services_.config;
  dates_->SetTexts(config.TvnrOutput);
  for (int index = 0; index < std::ssize(factorBoxes_); ++index) {
    factorBoxes_[index]->setChecked(config.*FactorSettings[index]);
  }
}

void TfrmOutputTalvenor::done(int result) {
  // The close button, Escape and the title bar all end here through QDialog. Returning without
  // calling the base leaves the window visible, which makes QDialog ignore the close.
  if (running_) return;
  TConfig& config = services_.config;
  config.TvnrOutput = dates_->Texts();
  for (int index = 0; index < std::ssize(factorBoxes_); ++index) {
    config.*FactorSettings[index] = factorBoxes_[index]->isChecked();
  }
  Log("終了");
  QDialog::done(result);
}

void TfrmOutputTalvenor::Log(const QString& text) const { services_.log.AddTagged(windowTitle(), text); }

void TfrmOutputTalvenor::btnStartClick() {
  Log("「出力実行」ボタン");
  // A cancel left over from an earlier run would otherwise stop this one at its first question.
  cancelled_ = false;
  count_ = 0;
  ShowCount();
  const std::optional<DateRange> range = dates_->CheckOpenRange();
  if (!range) return;

  TalvenorConditions conditions{.range = *range};
  for (const Factor factor : AllFactors) {
    if (factorBoxes_[static_cast<int>(factor) - 1]->isChecked()) conditions.factors.push_back(factor);
  }
  // Comes before the run, since events are pumped during it and a second click on the start button
  // would begin a run inside this one.
  SetRunning(true);
  {
    const WaitCursor cursor;
    static_cast<void>(TalvenorOutput(services_, tables_).RunOutput(conditions, *this));
  }
  // ShouldStop shows only multiples of 64: a count that rose one by one to 130 would be left at
  // 128 on screen.
  ShowCount();
  SetRunning(false);
}

void TfrmOutputTalvenor::btnCancelClick() {
  Log("「キャンセル」ボタン");
  memLog_->AddLine("*** Talvenor出力キャンセル ***");
  // Only sets the flag. The run ends when it next asks ShouldStop, and the buttons change back
  // after RunOutput has returned.
  cancelled_ = true;
}

void TfrmOutputTalvenor::SetRunning(bool running) {
  running_ = running;
  btnStart_->setEnabled(!running);
  btnClose_->setEnabled(!running);
  btnCancel_->setEnabled(running);
}

bool TfrmOutputTalvenor::ShouldStop() {
  // Asked once for every index line: the count is shown as often as the eye can follow it.
  constexpr int LinesPerShowing = 64;
  if (count_ % LinesPerShowing == 0) ShowCount();
  // The flag is read after the pumping, so that a cancel click handled in this very call stops the
  // run at once.
  pump_.PumpIfDue();
  return cancelled_ || platform::EndRequested();
}

void TfrmOutputTalvenor::AddLogLine(const QString& line) { memLog_->AddLine(line); }

void TfrmOutputTalvenor::ShowCount() { txtPostCount_->setText(QString::number(count_)); }

}  // namespace sorvane
