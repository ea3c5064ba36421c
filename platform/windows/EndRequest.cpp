#include "platform/EndRequest.h"

#include <windows.h>

#include <atomic>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace platform {
namespace {

std::atomic<bool> requested{false};
std::function<void()> ending;
QPointer<QObject> receiver;

void Post() {
  if (receiver)
    QMetaObject::invokeMethod(receiver, [] {
      if (ending) std::exchange(ending, {})();
    });
}

// Runs on a thread of its own. The end of the session gives the program a few seconds, which the main thread uses.
BOOL WINAPI OnConsoleEvent(DWORD) {
  requested = true;
  Post();
  Sleep(5000);
  return TRUE;
}

}  // namespace

void OnEndRequest(std::function<void()> onEnd) {
  ending = std::move(onEnd);
  receiver = QCoreApplication::instance();
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

bool EndRequested() { return requested; }

void RequestEnd() {
  requested = true;
  Post();
}

}  // namespace platform
