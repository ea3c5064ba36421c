/*
 * Answers questions about the process and its machine from /proc, folder permissions and the list
 * of network interfaces. Each function asks the system afresh, and nothing is kept between calls.
 */
#include "platform/System.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>
#include <QFileInfo>

namespace platform {
namespace {

bool IsConnected(const ifaddrs& interface) {
  // An interface can come without an address. The mask keeps two flags and demands that RUNNING
  // alone is left, so a loopback interface fails even while it runs.
  if (!interface.ifa_addr || (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) return false;
  return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

QString ProgramFolder() { return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath(); }

bool HasAdministratorRights(const QString& programFolder) {
  return access(QFile::encodeName(programFolder).constData(), W_OK | X_OK) == 0;
}

bool RightsAreAdministrators() { return false; }

bool HasNetworkConnection() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // a sandbox may hide them; then trying is the only test
  const ifaddrs* interface = interfaces;
  while (interface && !IsConnected(*interface)) interface = interface->ifa_next;
  const bool connected = interface != nullptr;
  // Frees from the head of the list, which the walk left untouched; whether it found an interface
  // was noted before the entries go.
  freeifaddrs(interfaces);
  return connected;
}

bool IsConnectionRefused(long systemError) { return systemError == ECONNREFUSED; }

QString SystemCaFile() { return {}; }

ComScope::ComScope() = default;
ComScope::~ComScope() = default;

}  // namespace platform
