#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The folder of the running program, with '/' and none at the end. In a shared library it is the host program's
// folder; no application object is needed.
QString ProgramFolder();

// Whether the user has the rights that Sorvane needs: an administrator's on Windows, and on Linux the right to write
// `programFolder`, which is what they are needed for.
bool HasAdministratorRights(const QString& programFolder);
// Whether those rights are an administrator's (Windows) rather than the right to write the program folder (Linux),
// so that a refusal can tell the user what to do.
bool RightsAreAdministrators();

// Whether it is worth trying `hosts` (host names or URLs, as the settings give them; empty ones don't count): the
// machine has a network connection of any kind, or one of them is this machine itself and so needs none.
bool IsOnline(const QStringList& hosts);

// The two halves of that test.
bool HasNetworkConnection();
bool IsThisMachine(const QString& hostOrUrl);

// Whether the system's error number of a failed connection says that the other side refused it.
bool IsConnectionRefused(long systemError);

// A file of the authorities that the system trusts; empty where libcurl finds them by itself.
QString SystemCaFile();

// While it lives the calling thread may use COM objects (single-threaded apartment). On Linux it does nothing.
class ComScope {
 public:
  ComScope();
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
  ~ComScope();  // NOLINT(performance-trivially-destructible): on Windows it leaves the apartment

 private:
  bool entered_ = false;
};

}  // namespace platform
