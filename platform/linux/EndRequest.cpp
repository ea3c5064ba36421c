#include "platform/EndRequest.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

namespace platform {
namespace {

std::atomic<bool> requested{false};
int wakeUp[2] = {-1, -1};  // the handler writes to [0]; the event loop reads from [1]

// The window system's notices that its connection is gone, after which it ends the process through exit(), where the
// program's own static objects may already be destroyed: X11 from its event loop or its I/O error handler, Wayland
// from its event loop.
constexpr const char* DisplayLostNotices[] = {"The X11 connection broke", "The Wayland connection"};

QtMessageHandler formerHandler = nullptr;
std::function<void()> displayLost;  // main thread only

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (formerHandler) formerHandler(type, context, message);
  const bool lost = type != QtDebugMsg && type != QtInfoMsg &&
                    std::ranges::any_of(DisplayLostNotices, [&message](const char* notice) {
                      return message.startsWith(QLatin1String(notice));
                    });
  if (!lost || !displayLost || QThread::currentThread() != QCoreApplication::instance()->thread()) return;
  std::exchange(displayLost, {})();
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

// Only what a signal handler may do: set the flag and write one byte.
void OnSignal(int) {
  requested = true;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakeUp[0], &byte, 1);
}

}  // namespace

void OnEndRequest(std::function<void()> onEnd) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeUp) != 0) return;
  auto* notifier = new QSocketNotifier(wakeUp[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, onEnd = std::move(onEnd)] {
    char bytes[16];
    while (::read(wakeUp[1], bytes, sizeof bytes) > 0) {
    }
    notifier->setEnabled(false);  // once only
    onEnd();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool EndRequested() { return requested; }

void RequestEnd() {
  if (wakeUp[0] >= 0)
    OnSignal(SIGTERM);
  else
    requested = true;
}

void OnDisplayLost(std::function<void()> onLost) {
  displayLost = std::move(onLost);
  formerHandler = qInstallMessageHandler(OnMessage);
}

// Nothing waits for the shut-down here: a signal's end is the program's own.
void NoteShutDownDone() {}

}  // namespace platform
