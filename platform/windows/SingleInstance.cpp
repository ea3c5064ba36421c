#include "platform/SingleInstance.h"

#include <optional>

#include <QWinEventNotifier>

#include "platform/windows/Win32.h"

namespace platform {

// Qt names its window classes itself, so the first instance is not looked up by its window: it is sent an event.
struct SingleInstance::Claim {
  OwnedHandle mutex;
  OwnedHandle raiseEvent;
  bool first = true;
  std::optional<QWinEventNotifier> notifier;
};

SingleInstance::SingleInstance(const QString& name) : claim_(std::make_unique<Claim>()) {
  claim_->mutex.reset(CreateMutexW(nullptr, FALSE, Wide(name)));
  claim_->raiseEvent.reset(CreateEventW(nullptr, FALSE, FALSE, Wide(name + ".Raise")));
  claim_->first = WaitForSingleObject(claim_->mutex.get(), 0) != WAIT_TIMEOUT;
}

SingleInstance::~SingleInstance() {
  if (claim_->first) ReleaseMutex(claim_->mutex.get());
}

bool SingleInstance::IsFirst() const { return claim_->first; }

void SingleInstance::RaiseFirst() const {
  // Only the process that the user just started may take the foreground, or hand that right on.
  AllowSetForegroundWindow(ASFW_ANY);
  SetEvent(claim_->raiseEvent.get());
}

void SingleInstance::OnRaiseRequest(const std::function<void()>& raise) {
  if (!claim_->raiseEvent) return;
  QWinEventNotifier& notifier = claim_->notifier.emplace(claim_->raiseEvent.get());
  QObject::connect(&notifier, &QWinEventNotifier::activated, &notifier, raise);
}

}  // namespace platform
