/*
 * Judges from network state and host names whether a connection is worth trying.
 */
#include "platform/System.h"

#include <algorithm>

#include <QRegularExpression>
#include <QUrl>

namespace platform {

bool IsOnline(const QStringList& hosts) { return HasNetworkConnection() || std::ranges::any_of(hosts, IsThisMachine); }

bool IsThisMachine(const QString& hostOrUrl) {
  static const QRegularExpression loopback(R"(^(localhost|127(\.\d+){3}|::1)$)");
  // Without "//", QUrl would read "localhost" as a path and host() would be empty.
  const QUrl url(hostOrUrl.contains("://") ? hostOrUrl : "//" + hostOrUrl);
  return loopback.match(url.host()).hasMatch();
}

}  // namespace platform
