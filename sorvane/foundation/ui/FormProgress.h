#pragma once

#include <QDialog>

#include "sorvane/foundation/Monitor.h"
#include "sorvane/foundation/ui/MessageBox.h"

class QLabel;
class QProgressBar;

namespace sorvane {

// The dialog that a long job shows. While it is up, no other window of the program takes input or can be closed.
// Jobs use it through `LongJob`.
class TfrmProgress : public QDialog, public ProgressMonitor {
  Q_OBJECT

 public:
  explicit TfrmProgress(QWidget* owner);

  // Shows the dialog, painted, and returns at once.
  void Start(const QString& message, bool showBar, bool showCancel);
  // Whether Cancel was pressed or the dialog closed since `Start`.
  bool IsCancelled() const { return cancelled_; }

  bool ShouldStop() override;
  void SetMax(int steps) override;
  void SetPosition(int step) override;
  void StepBy(int steps) override;
  void SetSubMessage(const QString& text) override;

  // The close box and Escape only ask the job to stop: the dialog keeps the windows locked until it has.
  void reject() override { cancelled_ = true; }

 protected:
  // Over the dialog the hourglass gives way to the arrow, so that Cancel can be aimed at.
  bool event(QEvent* event) override;

 private:
  QLabel* lblMsg_;
  QLabel* lblMsg2_;
  QProgressBar* prbProgressBar_;
  QPushButton* btnCancel_;
  EventPump pump_;
  bool cancelled_ = true;
};

// The frame of a long job: while it lives, the progress dialog is up, the pointer is the hourglass and the program's
// windows take no input.
//
//     LongJob job(this, "集計データ読込中");
//     job.Progress().SetMax(count);
//     while (... && !job.Progress().ShouldStop()) { ...; job.Progress().StepBy(1); }
class LongJob {
 public:
  enum Kind { Cancellable, MessageOnly };

  LongJob(QWidget* owner, const QString& message, Kind kind = Cancellable);

  TfrmProgress& Progress() { return progress_; }

 private:
  WaitCursor cursor_;
  TfrmProgress progress_;
};

}  // namespace sorvane
