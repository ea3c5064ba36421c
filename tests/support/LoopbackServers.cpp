#include "tests/support/LoopbackServers.h"

#include <stdexcept>

#include <QProcess>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "platform/IniFile.h"

namespace sorvane {
namespace {

// Starts the servers and leaves them running on their own.
bool StartServers(const QString& folder) {
  QProcess servers;
  servers.setProgram("/usr/bin/python3");
  servers.setArguments({SERVERS_SCRIPT});
  servers.setWorkingDirectory(folder);
#ifdef Q_OS_WIN
  // Under Wine the servers are a Linux program, and CreateProcess then succeeds without writing the handles of the
  // new process. Qt leaves them unset and closes whatever the stack held in their place, which can be a live handle
  // of this program: in the 32-bit tests all output stopped once the first servers had started, though every test
  // went on to run, so that the program seemed to end silently. Zeroed, they close nothing.
  servers.setCreateProcessArgumentsModifier(
      [](QProcess::CreateProcessArguments* arguments) { *arguments->processInformation = {}; });
#endif
  return servers.startDetached();
}

}  // namespace

LoopbackServers::LoopbackServers() {
  if (!StartServers(folder_.path()) ||
      !QTest::qWaitFor([this] { return QFile::exists(FilePath("ports.ini")); }, 60'000)) {
    throw std::runtime_error("the servers did not start");
  }
}

QString LoopbackServers::Host(const QString& scheme, const QString& name) const {
  return name + ':' + platform::IniFile(FilePath("ports.ini")).ReadString("Ports", scheme);
}

}  // namespace sorvane
