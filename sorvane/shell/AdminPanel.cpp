/*
 * Writes one prediction line for each listed race to a file and uploads it. To do so it steps the
 * race list from first to last, which loads each race into the card, and takes the line from the
 * card's model. The window is locked and the card hidden meanwhile; afterwards the first race is
 * shown again.
 */
#include "sorvane/shell/AdminPanel.h"

#include <QPushButton>

#include "sorvane/foundation/Monitor.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/race/ui/FrameDenma.h"
#include "sorvane/race/ui/FrameRaceBrowse.h"
#include "sorvane/shell/Workspace.h"

namespace sorvane {
namespace {

constexpr const char* OutputCaption = "オンライン予想出力";

}  // namespace

AdminPanel::AdminPanel(Workspace& workspace, TfraRaceBrowse& list, TfraDenma& card)
    : workspace_(workspace),
      list_(list),
      card_(card),
      file_(workspace.services),
      btnOutputYosoFile_(Named<QPushButton>("btnOutputYosoFile", OutputCaption)) {
  setObjectName("pnlAdmin");
  auto* btnChangeKaisaiYMD = Named<QPushButton>("btnChangeKaisaiYMD", "日付選択(&R)");
  auto* btnFTP = Named<QPushButton>("btnFTP", "予想アップロード");
  auto* btnVisibleFalse = Named<QPushButton>("btnVisibleFalse", "このエリアを非表示にする");
  setLayout(RowOf({btnChangeKaisaiYMD, btnOutputYosoFile_, btnFTP, Stretch, btnVisibleFalse}));
  layout()->setContentsMargins(4, 4, 4, 2);

  connect(btnChangeKaisaiYMD, &QPushButton::clicked, &list, &TfraRaceBrowse::actKakoRaceShowExecute);
  connect(btnOutputYosoFile_, &QPushButton::clicked, this, &AdminPanel::btnOutputYosoFileClick);
  connect(btnFTP, &QPushButton::clicked, this, &AdminPanel::btnFTPClick);
  connect(btnVisibleFalse, &QPushButton::clicked, this, &QWidget::hide);
}

void AdminPanel::btnOutputYosoFileClick() {
  if (list_.RaceCount() == 0) return ShowWarning(this, "予想を出力するレースがありません");
  const WaitCursor cursor;
  card_.DisableControls();
  btnOutputYosoFile_->setEnabled(false);
  // Takes back the "done" text that an earlier run may have left.
  btnOutputYosoFile_->setText(OutputCaption);
  card_.hide();
  try {
    SavePredictions();
    // Reports the saved file, and is set before the upload starts.
    btnOutputYosoFile_->setText("オンライン予想出力済み");
    file_.Upload();
  } catch (const std::exception& error) {
    workspace_.log.LogError(Result::Exception, "FormMain - 予想ファイル出力", error.what());
  }
  // Reached after an exception too, since it is caught above, so the card and the controls come
  // back either way.
  list_.SelectRace(0);
  card_.show();
  btnOutputYosoFile_->setEnabled(true);
  card_.EnableControls();
}

// Needs at least one race, which the click handler checks: the file's date is that of the last
// race loaded.
void AdminPanel::SavePredictions() {
  std::vector<Sjis> lines;
  EventPump pump;
  for (int index = 0; index < list_.RaceCount(); ++index) {
    list_.SelectRace(index);
    lines.push_back(PredictionLine(card_.Race()));
    // Lets the window handle events during a long run; being locked, it takes no input.
    pump.PumpIfDue();
  }
  file_.Save(card_.Race().Key().date, lines);
}

void AdminPanel::btnFTPClick() {
  const WaitCursor cursor;
  file_.Upload();
}

}  // namespace sorvane
