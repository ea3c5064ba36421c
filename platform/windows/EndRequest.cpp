#include "platform/EndRequest.h"

#include <windows.h>

#include <atomic>
#include <utility>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>

namespace platform {
namespace {

std::atomic<bool> requested{false};
std::function<void()> ending;             // used on the main thread only
std::atomic<QObject*> receiver{nullptr};  // the application object, which lives as long as the event loop
bool shutDownDone = false;                // main thread only

// Queued to the main thread, from whichever thread asks.
void Post() {
  if (QObject* const object = receiver.load())
    QMetaObject::invokeMethod(
        object,
        [] {
          if (ending) std::exchange(ending, {})();
        },
        Qt::QueuedConnection);
}

// Runs on a thread that the system makes for it. Ctrl+C and Ctrl+Break are handled once the request is posted. For
// the console's close, the end of the session and shut-down the system ends the process as soon as this returns, so
// it waits instead, until the main thread has shut down and ended the process or the system's time is up.
BOOL WINAPI OnConsoleEvent(DWORD event) {
  requested = true;
  Post();
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
  Sleep(INFINITE);
  return TRUE;
}

// A program with windows learns of the end of the session from its windows' messages, not from the console. The
// system asks first, and the program agrees and starts its shut-down; once the session does end, the system ends the
// process as soon as the message returns, so the shut-down is let run to its end first, within the few seconds that
// the system grants.
class SessionEnd : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override {
    if (eventType != "windows_generic_MSG") return false;
    const MSG& msg = *static_cast<const MSG*>(message);
    if (msg.message == WM_QUERYENDSESSION) {
      RequestEnd();
      *result = TRUE;
      return true;
    }
    if (msg.message == WM_ENDSESSION && msg.wParam) {
      RequestEnd();
      const QDeadlineTimer deadline(4000);
      while (!shutDownDone && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      *result = 0;
      return true;
    }
    return false;
  }
};

}  // namespace

void OnEndRequest(std::function<void()> onEnd) {
  ending = std::move(onEnd);
  receiver = QCoreApplication::instance();
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
  static SessionEnd sessionEnd;
  QCoreApplication::instance()->installNativeEventFilter(&sessionEnd);
}

// A session's display stays until the session ends, which the native event filter above tells.
void OnDisplayLost(std::function<void()>) {}

void NoteShutDownDone() { shutDownDone = true; }

bool EndRequested() { return requested; }

void RequestEnd() {
  requested = true;
  Post();
}

}  // namespace platform
