/*
 * Shows a modal dialog with a message, a bar and a Cancel button for a job that runs on the same
 * thread. `Start` resets it for the job, `SetMax` gives the bar its range, and `SetPosition` or
 * `StepBy` moves it. The job has to call `ShouldStop` regularly, since that call pumps the events
 * through which Cancel is noticed.
 */
#include "sorvane/foundation/ui/FormProgress.h"

#include <algorithm>

#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/EndRequest.h"
#include "sorvane/foundation/ui/Controls.h"

namespace sorvane {

TfrmProgress::TfrmProgress(QWidget* owner)
    : QDialog(owner, Qt::Tool),
      lblMsg_(PlainLabel("lblMsg", "しばらくお待ち下さい")),
      lblMsg2_(PlainLabel("lblMsg2")),
      prbProgressBar_(Named<QProgressBar>("prbProgressBar")),
      btnCancel_(Named<QPushButton>("btnCancel", "キャンセル")) {
  setObjectName("frmProgress");
  setWindowTitle("処理中");
  setWindowModality(Qt::ApplicationModal);
  SetFont(*lblMsg_, 16, QFont::Bold);
  prbProgressBar_->setTextVisible(false);
  btnCancel_->setMinimumWidth(105);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 12, 16, 12);
  column->addStretch();
  column->addWidget(lblMsg_, 0, Qt::AlignHCenter);
  column->addWidget(lblMsg2_, 0, Qt::AlignHCenter);
  column->addWidget(prbProgressBar_);
  column->addWidget(btnCancel_, 0, Qt::AlignHCenter);
  column->addStretch();
  resize(284, 135);
  connect(btnCancel_, &QPushButton::clicked, this, &TfrmProgress::reject);
}

void TfrmProgress::Start(const QString& message, bool showBar, bool showCancel) {
  cancelled_ = false;
  lblMsg_->setText(message);
  lblMsg2_->hide();
  prbProgressBar_->setValue(0);
  prbProgressBar_->setVisible(showBar);
  btnCancel_->setVisible(showCancel);
  setEnabled(true);
  show();
  // Painting waits in the event queue after `show`, and the job may not return to that queue for a
  // while.
  QCoreApplication::processEvents();
}

bool TfrmProgress::ShouldStop() {
  pump_.PumpIfDue();
  return IsCancelled() || platform::EndRequested();
}

void TfrmProgress::SetMax(int steps) {
  // A range of 0 to 0 would turn the bar into a busy indicator, so an empty job gets a maximum of
  // 1.
  prbProgressBar_->setRange(0, std::max(steps, 1));
  prbProgressBar_->setValue(0);
  prbProgressBar_->show();
}

// With a maximum of 10, step 12 gives 10 and step -1 gives 0. QProgressBar ignores values outside
// its range, so an unclamped overshoot would leave the bar where it was.
void TfrmProgress::SetPosition(int step) { prbProgressBar_->setValue(std::clamp(step, 0, prbProgressBar_->maximum())); }

void TfrmProgress::StepBy(int steps) { SetPosition(prbProgressBar_->value() + steps); }

void TfrmProgress::SetSubMessage(const QString& text) {
  lblMsg2_->setText(text);
  lblMsg2_->show();
}

bool TfrmProgress::event(QEvent* event) {
  const bool entered = event->type() == QEvent::Enter;
  // The cursor on top of the override stack is exchanged, not pushed, so the hourglass is still
  // removed by a single restore.
  if ((entered || event->type() == QEvent::Leave) && btnCancel_->isVisible() &&
      QGuiApplication::modalWindow() == windowHandle())
    QGuiApplication::changeOverrideCursor(entered ? Qt::ArrowCursor : Qt::WaitCursor);
  return QDialog::event(event);
}

LongJob::LongJob(QWidget* owner, const QString& message, Kind kind) : progress_(owner) {
  // A `MessageOnly` job starts with neither bar nor button, but a call of `SetMax` still brings up
  // the bar.
  progress_.Start(message, kind == Cancellable, kind == Cancellable);
}

}  // namespace sorvane
