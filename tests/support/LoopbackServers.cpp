#include "tests/support/LoopbackServers.h"

#include <stdexcept>

#include <QProcess>
#include <QTest>

#include "platform/IniFile.h"

namespace sorvane {

LoopbackServers::LoopbackServers() {
  if (!QProcess::startDetached("/usr/bin/python3", {SERVERS_SCRIPT}, folder_.path()) ||
      !QTest::qWaitFor([this] { return QFile::exists(FilePath("ports.ini")); }, 60'000)) {
    throw std::runtime_error("the servers did not start");
  }
}

QString LoopbackServers::Host(const QString& scheme, const QString& name) const {
  return name + ':' + platform::IniFile(FilePath("ports.ini")).ReadString("Ports", scheme);
}

}  // namespace sorvane
