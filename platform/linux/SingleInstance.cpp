#include "platform/SingleInstance.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <list>
#include <optional>

#include <QCryptographicHash>
#include <QSocketNotifier>

#include "platform/System.h"
#include "platform/linux/UserFolder.h"

namespace platform {
namespace {

// A socket with a name in the abstract namespace. Only one socket can hold a name, the name goes with its process and
// leaves no file behind, and a datagram sent to it is the request to come to the front.
class NamedSocket {
 public:
  explicit NamedSocket(const QString& name) {
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
    address_.sun_family = AF_UNIX;
    std::copy(digest.begin(), digest.end(), address_.sun_path + 1);
    heldByAnother_ = bind(descriptor_, Address(), sizeof address_) != 0 && errno == EADDRINUSE;
  }
  NamedSocket(const NamedSocket&) = delete;
  NamedSocket& operator=(const NamedSocket&) = delete;
  ~NamedSocket() {
    notifier_.reset();
    close(descriptor_);
  }

  bool IsHeldByAnother() const { return heldByAnother_; }

  void SignalHolder() const { sendto(descriptor_, "!", 1, 0, Address(), sizeof address_); }

  void OnSignal(const std::function<void()>& handler) {
    if (descriptor_ < 0) return;
    notifier_.emplace(descriptor_, QSocketNotifier::Read);
    QObject::connect(&*notifier_, &QSocketNotifier::activated, &*notifier_, [this, handler] {
      char signal = 0;
      if (recv(descriptor_, &signal, 1, 0) > 0) handler();
    });
  }

 private:
  const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&address_); }

  int descriptor_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_un address_{};
  bool heldByAnother_ = false;
  std::optional<QSocketNotifier> notifier_;
};

}  // namespace

struct SingleInstance::Claim {
  // One for each folder that must not be shared; or, in a later instance, only the one that was taken.
  std::list<NamedSocket> sockets;
};

SingleInstance::SingleInstance(const QString& name) : claim_(std::make_unique<Claim>()) {
  for (const QString& scope : {":program:" + ProgramFolder(), ":user:" + UserFolder()}) {
    if (claim_->sockets.emplace_back(name + scope).IsHeldByAnother()) {
      claim_->sockets.remove_if([](const NamedSocket& socket) { return !socket.IsHeldByAnother(); });
      return;
    }
  }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::IsFirst() const { return !claim_->sockets.back().IsHeldByAnother(); }

void SingleInstance::RaiseFirst() const { claim_->sockets.back().SignalHolder(); }

void SingleInstance::OnRaiseRequest(const std::function<void()>& raise) {
  for (NamedSocket& socket : claim_->sockets) socket.OnSignal(raise);
}

}  // namespace platform
