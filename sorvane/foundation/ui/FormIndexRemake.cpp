/*
 * Lets the user choose data groups, then sorts their files and rebuilds the indexes on the
 * dialog's own thread. The dialog passes itself to both steps as their monitor, so their log lines
 * and status texts land in its own widgets. The stop button does not break off a run: it sets a
 * flag, which the steps learn of through `ShouldStop`. `SetRunning` brackets each run and resets
 * that flag.
 */
#include "sorvane/foundation/ui/FormIndexRemake.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include "platform/EndRequest.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassMakeIndex.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/ClassSortFileName.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/foundation/ui/RunPanels.h"

namespace sorvane {

TfrmIndexRemake::TfrmIndexRemake(const Services& services, QWidget* parent)
    : QDialog(parent),
      services_(services),
      pages_(Named<QTabWidget>("pagIndexRemake")),
      memLog_(new RunLog),
      staBar_(new StatusPanels),
      chkRace_(Named<QCheckBox>("chkRACE", "レース情報")),
      chkAccumulated_(Named<QCheckBox>("chkDIFF", "蓄積情報")),
      chkPedigree_(Named<QCheckBox>("chkBLOD", "血統情報")),
      btnExec_(Named<QPushButton>("btnExec", "実行")),
      btnClose_(Named<QPushButton>("btnClose", "閉じる")) {
  setObjectName("frmIndexRemake");
  setWindowTitle("インデックス再作成");
  // `Log` tags its lines with the window title, so the title has to be set first.
  Log("生成");

  pages_->addTab(memLog_, "処理ログ");
  pages_->addTab(BuildSettingsPage(), "対象データ設定");
  auto* btnStop = Named<QPushButton>("btnStop", "中止");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addLayout(RowOf({Stretch, btnExec_, btnStop, btnClose_}));
  layout->addWidget(staBar_);
  layout->setContentsMargins(8, 8, 8, 2);
  // The given size is a minimum: with a size hint of 730 by 300 the dialog becomes 730 by 355.
  setFixedSize(QSize(714, 355).expandedTo(minimumSizeHint()));

  connect(btnExec_, &QPushButton::clicked, this, &TfrmIndexRemake::btnExecClick);
  connect(btnStop, &QPushButton::clicked, this, &TfrmIndexRemake::btnStopClick);
  connect(btnClose_, &QPushButton::clicked, this, &TfrmIndexRemake::btnCloseClick);
}

void TfrmIndexRemake::reject() {
  // The run is still on the call stack beneath this click, so the dialog has to stay until it
  // returns.
  if (running_) return btnStopClick();
  QDialog::reject();
}

QWidget* TfrmIndexRemake::BuildSettingsPage() {
  auto* group = Named<QGroupBox>("grpTarget", "取得対象データ");
  auto* boxes = new QVBoxLayout(group);
  for (QCheckBox* box : {chkRace_, chkAccumulated_, chkPedigree_}) {
    box->setChecked(true);
    boxes->addWidget(box);
  }
  boxes->addWidget(Named<QCheckBox>("chkSLOP", "坂路調教"));  // the store keeps no such records

  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  layout->addStretch();
  return page;
}

void TfrmIndexRemake::btnExecClick() {
  SetRunning(true);
  try {
    // Declared inside the try block, so that it is gone before the handler shows its message.
    const WaitCursor hourglass;
    Run();
  } catch (const std::exception& error) {
    Log(error.what());
    ShowError(this, error.what());
  }
  // A `std::exception` ends in the handler above, so the buttons come back after a failed run as
  // well.
  SetRunning(false);
}

void TfrmIndexRemake::btnStopClick() {
  Log("「キャンセル」ボタン");
  cancelled_ = true;
}

void TfrmIndexRemake::btnCloseClick() {
  Log("「閉じる」ボタン");
  close();
}

void TfrmIndexRemake::Run() {
  // The boxes stay enabled during a run. They are read once here, so later clicks do not change
  // what this run covers.
  const DataGroups groups{chkRace_->isChecked(), chkAccumulated_->isChecked(), chkPedigree_->isChecked()};
  const ErrorJob errors(services_.log);
  pages_->setCurrentWidget(memLog_);
  // Each chosen kind is requested before the sorting begins, so stopping the sort leaves none of
  // them without its request.
  for (const RecordKind kind : KindsOf(groups)) services_.store.RequestRebuild(kind);
  TSortFileName(services_.store, *this).SortAllDataFiles(groups);
  TMakeIndex(services_.store, *this).MakeIndexFiles();
}

void TfrmIndexRemake::SetRunning(bool running) {
  running_ = running;
  // The stop button also works while nothing runs. Without this reset, such a click would stop the
  // next run at its first check.
  cancelled_ = false;
  btnExec_->setEnabled(!running);
  btnClose_->setEnabled(!running);
  SetStepText({});
  SetDetailText({});
}

void TfrmIndexRemake::Log(const QString& text) const { services_.log.AddTagged(windowTitle(), text); }

bool TfrmIndexRemake::ShouldStop() {
  // Events come first: a waiting click on the stop button can then set `cancelled_` before it is
  // read.
  pump_.PumpIfDue();
  return cancelled_ || platform::EndRequested();
}

void TfrmIndexRemake::AddLogLine(const QString& line) { memLog_->AddLine(line); }

void TfrmIndexRemake::SetStepText(const QString& text) { staBar_->SetText(StatusPanels::Step, text); }

void TfrmIndexRemake::SetDetailText(const QString& text) { staBar_->SetText(StatusPanels::Detail, text); }

}  // namespace sorvane
