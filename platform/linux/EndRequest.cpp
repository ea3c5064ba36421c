#include "platform/EndRequest.h"

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace platform {
namespace {

std::atomic<bool> requested{false};
int wakeUp[2] = {-1, -1};  // the handler writes to [0]; the event loop reads from [1]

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

// Nothing waits for the shut-down here: a signal's end is the program's own.
void NoteShutDownDone() {}

}  // namespace platform
