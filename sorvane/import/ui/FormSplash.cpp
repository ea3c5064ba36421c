/*
 * Keeps the splash up until two things have happened, in either order: the minimum display time is
 * over and SetStartUpDone() has been called. Each sets its own flag and then calls TryClose(),
 * which acts once both are set.
 */
#include "sorvane/import/ui/FormSplash.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/EndRequest.h"
#include "sorvane/import/ui/ProductPanel.h"

namespace sorvane {
namespace {

constexpr int MinimumDisplayMs = 2000;

}  // namespace

TfrmSplash::TfrmSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      panel_(new ProductPanel),
      timSplash_(new QTimer(this)) {
  setObjectName("frmSplash");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(panel_);
  resize(panel_->minimumSize());

  timSplash_->setObjectName("timSplash");
  timSplash_->setSingleShot(true);
  timSplash_->setTimerType(Qt::PreciseTimer);
  timSplash_->setInterval(MinimumDisplayMs);
  connect(timSplash_, &QTimer::timeout, this, &TfrmSplash::timSplashTimer);
}

void TfrmSplash::ShowSplash(const QString& userName, const QString& edition, const QString& version) {
  panel_->SetTexts(userName, edition, version);
  const QRect desktop = screen()->geometry();
  // A 360 by 246 splash on a 1920 by 1080 screen goes to 780, 417. The screen's own corner is
  // added because a second screen does not start at 0, 0.
  move(desktop.topLeft() + QPoint((desktop.width() - width()) / 2, (desktop.height() - height()) / 2));
  show();
  timSplash_->start();
  pump_.PumpIfDue();
}

void TfrmSplash::SetStartUpDone() {
  startUpDone_ = true;
  TryClose();
}

void TfrmSplash::SetStatusText(const QString& text) {
  panel_->SetStatusText(text);
  pump_.PumpIfDue();
}

bool TfrmSplash::ShouldStop() {
  pump_.PumpIfDue();
  return platform::EndRequested();
}

// Staying on top must not mean covering an error box, which would wait unseen for its answer.
bool TfrmSplash::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked) hide();
  // With both waits over the splash has closed, and the end of a modal box must not bring it back.
  if (event->type() == QEvent::WindowUnblocked && (timSplash_->isActive() || !startUpDone_)) show();
  return QWidget::event(event);
}

void TfrmSplash::timSplashTimer() {
  minimumTimeOver_ = true;
  TryClose();
}

void TfrmSplash::TryClose() {
  if (!minimumTimeOver_ || !startUpDone_) return;
  close();
  Q_EMIT Closed();
  // Not a plain delete, because the call may come from the splash's own timer slot.
  deleteLater();
}

}  // namespace sorvane
