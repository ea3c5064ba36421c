#include "betgate/ui/HostDialogs.h"

#include <clocale>
#include <stdexcept>
#include <thread>
#include <tuple>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "betgate/ui/FormInfo.h"
#include "platform/Desktop.h"

namespace betgate {
namespace {

constexpr int AutomaticConfirmationMSec = 3000;

// Serves window messages meanwhile.
void WaitMSec(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// The host may be busy, but the user must not be shown an hourglass while being asked.
int RunModal(QDialog& dialog) {
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int answer = dialog.exec();
  QApplication::restoreOverrideCursor();
  return answer;
}

// Qt takes the first thread that asks which thread it is on for its main thread, and serves windows there only, also
// after an application of ours has gone. Asking at every call makes that the thread of the host's first call.
std::thread::id WindowThread() {
  static const std::thread::id first = (QThread::currentThread(), std::this_thread::get_id());
  return first;
}

}  // namespace

// Qt sets the C locale from the environment, so the host's is put back afterwards.
class HostDialogs::OwnApplication {
 public:
  ~OwnApplication() { std::setlocale(LC_ALL, hostLocale_.c_str()); }

 private:
  std::string hostLocale_ = std::setlocale(LC_ALL, nullptr);
  std::string name_ = "betgate";
  int argc_ = 1;
  char* argv_[2] = {name_.data(), nullptr};
  QApplication application_{argc_, argv_};
};

HostDialogs::HostDialogs(std::uintptr_t hostWindow) : hostWindow_(hostWindow) { std::ignore = WindowThread(); }

HostDialogs::~HostDialogs() = default;

void HostDialogs::ShowError(const QString& text) { ShowBox(Box::Error, text); }

void HostDialogs::ShowNotice(const QString& text) { ShowBox(Box::Notice, text); }

bool HostDialogs::Ask(const QString& question) { return ShowBox(Box::Question, question); }

bool HostDialogs::Confirm(const Confirmation& confirmation, bool automatic) {
  if (!CanShowWindows()) {
    if (automatic) return true;
    throw std::runtime_error(
        std::this_thread::get_id() == WindowThread() || QCoreApplication::instance()
            ? "確認画面を表示できません。"
            : "確認画面を表示できません。画面を表示する呼び出しは、最初の呼び出しと同じスレッドから行って下さい。");
  }

  TfrmInfo frmInfo(confirmation, automatic);
  PutOverHost(frmInfo);
  if (!automatic) return RunModal(frmInfo) == QDialog::Accepted;

  frmInfo.show();
  WaitMSec(AutomaticConfirmationMSec);
  frmInfo.btnOKClick();
  return true;
}

// True when the answer was Yes.
bool HostDialogs::ShowBox(Box kind, const QString& text) {
  if (!CanShowWindows()) return false;

  QMessageBox box;
  box.setFont(WindowFont());
  box.setIcon(kind == Box::Error ? QMessageBox::Critical : QMessageBox::Information);
  box.setWindowTitle(kind == Box::Error ? "エラー" : "情報");
  box.setTextFormat(Qt::PlainText);  // the text may come from the server
  box.setText(QString(text).replace("\r\n", "\n"));
  if (kind == Box::Error) box.addButton(QMessageBox::Ok);
  if (kind != Box::Error) box.addButton(QMessageBox::Yes)->setText("はい(&Y)");
  if (kind == Box::Question) box.addButton(QMessageBox::No)->setText("いいえ(&N)");
  box.adjustSize();
  PutOverHost(box);
  return RunModal(box) == QMessageBox::Yes;
}

// A window made on another thread than Qt's main one would never be drawn nor take input, and the call would hang.
bool HostDialogs::CanShowWindows() {
  if (!QCoreApplication::instance() && std::this_thread::get_id() == WindowThread() && platform::HasDesktop()) {
    application_ = std::make_unique<OwnApplication>();
  }
  const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  return application && application->thread() == QThread::currentThread();
}

// Centres the dialog on the host's screen. The host's window becomes its owner but not its Qt parent, which would
// delete the dialog along with itself.
void HostDialogs::PutOverHost(QDialog& dialog) {
  dialog.setAttribute(Qt::WA_QuitOnClose, false);
  if (QWindow* owner = HostWindow()) {
    dialog.winId();
    dialog.windowHandle()->setTransientParent(owner);
    dialog.setScreen(owner->screen());
  }
  dialog.move(dialog.screen()->availableGeometry().center() - dialog.rect().center());
}

QWindow* HostDialogs::HostWindow() {
  if (hostWindow_ == 0) return nullptr;
  if (const QWidget* widget = QWidget::find(hostWindow_)) return widget->window()->windowHandle();
  if (!foreignWindow_) foreignWindow_.reset(QWindow::fromWinId(hostWindow_));
  return foreignWindow_.get();
}

}  // namespace betgate
