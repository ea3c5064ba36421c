#include "platform/EndRequest.h"

#include <windows.h>

#include <atomic>
#include <utility>

#include <QCoreApplication>
#include <QMetaObject>

namespace platform {
namespace {

std::atomic<bool> requested{false};
std::function<void()> ending;             // used on the main thread only
std::atomic<QObject*> receiver{nullptr};  // the application object, which lives as long as the event loop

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

}  // namespace

void OnEndRequest(std::function<void()> onEnd) {
  ending = std::move(onEnd);
  receiver = QCoreApplication::instance();
  // A program with windows gets no console events for the end of the session; Qt's commitDataRequest tells it then.
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

bool EndRequested() { return requested; }

void RequestEnd() {
  requested = true;
  Post();
}

}  // namespace platform
