#include <cstdio>
#include <stdexcept>

#include <QProcess>

#include "standin/install/Installation.h"
#include "standin/ipat/IpatServer.h"
#include "standin/web/WebHost.h"
#include "standin/world/World.h"

namespace standin {

int Serve(const QString& folder, const platform::Clock& clock, QStringList command) {
  WebHost webHost;
  const IpatServer ipat;
  webHost.Publish(PublishWorld(folder, clock));
  ipat.WriteSettings(folder);
  {
    Installation installation(folder, clock);
    installation.config.MakerHost = installation.config.PartnerHost = webHost.Address();
    if (!installation.config.SaveConfig()) throw std::runtime_error("the settings could not be saved");
  }

  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(command.takeFirst(), command);
  if (!process.waitForStarted()) throw std::runtime_error(process.errorString().toStdString());
  process.waitForFinished(-1);
  std::printf("IPAT sold %zu bets\n", ipat.Ledger().size());
  std::fflush(stdout);
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : EXIT_FAILURE;
}

}  // namespace standin
