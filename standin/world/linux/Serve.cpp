/*
 * Starts both local servers, writes their addresses into the folder's settings, then runs the
 * command against them. The servers are locals of Serve, so they last until the command has ended
 * and its bets are counted.
 */
#include <cstdio>
#include <stdexcept>
#include <utility>

#include <QProcess>

#include "platform/IniFile.h"
#include "standin/install/Installation.h"
#include "standin/ipat/IpatServer.h"
#include "standin/web/WebHost.h"
#include "standin/world/World.h"

namespace standin {
namespace {

// Schannel, with which betgate verifies certificates on Windows, matches a host only against the DNS names of one.
void PointAtLocalhost(const QString& settingsFile) {
  platform::IniFile ini(settingsFile);
  ini.WriteString("IPAT", "BaseURL", ini.ReadString("IPAT", "BaseURL").replace("//127.0.0.1:", "//localhost:"));
  if (!ini.Save()) throw std::runtime_error("cannot write " + settingsFile.toStdString());
}

}  // namespace

int Serve(const QString& folder, const platform::Clock& clock, QStringList command) {
  WebHost webHost;
  const IpatServer ipat;
  webHost.Publish(PublishWorld(folder, clock));
  ipat.WriteSettings(folder);
  // Must follow WriteSettings, as it rewrites the address found in the file.
  PointAtLocalhost(folder + "/betgate.ini");
  {
    // The block closes the installation before the command starts on the same folder.
    Installation installation(folder, clock);
    installation.config.MakerHost = installation.config.PartnerHost = webHost.Address();
    if (!installation.config.SaveConfig()) throw std::runtime_error("the settings could not be saved");
  }

  QProcess process;
  RunToEnd(process, std::move(command));
  std::printf("IPAT sold %zu bets\n", ipat.Ledger().size());
  std::fflush(stdout);
  // After a crash the exit code means nothing, so a plain failure is returned.
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : EXIT_FAILURE;
}

}  // namespace standin
