/*
 * Carries a child window from its opening log line to its closing one. RememberSize applies the
 * stored size and keeps a pointer to the setting, which must therefore outlive the window; the
 * first show centres it on its owner. On closing, StoreSize fills the settings before FormClose
 * runs, so that a subclass can save them there.
 */
#include "sorvane/foundation/ui/ChildWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QScreen>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"

namespace sorvane {
namespace {

// Keeps a window's title bar on the screen.
constexpr int TitleBarHeight = 32;

}  // namespace

ChildWindow::ChildWindow(const Services& services, QWidget* owner, const char* name, const QString& caption,
                         const QString& openingLine)
    : QWidget(owner ? owner->window() : nullptr, Qt::Window), services_(services) {
  setObjectName(name);
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose);
  Log(openingLine);
}

void ChildWindow::Log(const QString& text) const { services_.log.AddTagged(windowTitle(), text); }

void ChildWindow::RememberSize(WindowSize& setting) {
  storedSize_ = &setting;
  const QSize stored(setting.width > 0 ? setting.width : width(), setting.height > 0 ? setting.height : height());
  // The stored size is cut to the whole desktop, but never below the present size: 3000x700 on a
  // 1920x1080 desktop opens as 1920x700 when the window is 800x600 now.
  resize(stored.boundedTo(screen()->virtualSize().expandedTo(size())));
  if (services_.config.ChildFormMaximize) setWindowState(Qt::WindowMaximized);
}

void ChildWindow::StoreSize() {
  if (!storedSize_) return;
  // A maximised or minimised window leaves the stored size as it was, since its present one is not
  // what the user chose.
  if (!isMaximized() && !isMinimized()) *storedSize_ = {height(), width()};
  services_.config.ChildFormMaximize = isMaximized();
}

void ChildWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // `move` sets WA_Moved, so centring happens once and a window shown again stays where it is.
  if (!parentWidget() || testAttribute(Qt::WA_Moved) || isMaximized()) return;
  const QRect desktop = parentWidget()->screen()->availableGeometry();
  const QPoint corner = parentWidget()->geometry().center() - rect().center();
  move(std::max(corner.x(), desktop.left()), std::max(corner.y() - TitleBarHeight, desktop.top()));
}

void ChildWindow::closeEvent(QCloseEvent* event) {
  // A window is disabled while its own work is under way, which must not lose the window beneath it.
  if (!isEnabled() && event->spontaneous()) return event->ignore();
  // A further close event must not log, store or call FormClose a second time.
  if (std::exchange(closed_, true)) return;
  Log("終了");
  StoreSize();
  FormClose();
}

void BringToFront(QWidget& window) {
  // Clears only the minimised flag, so a maximised window comes back maximised.
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace sorvane
