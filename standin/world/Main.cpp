// standin_world: invented racing for a Sorvane installed in a folder, so that a build for another system can be
// checked against this one.
//
//   standin_world publish FOLDER         invents eight weeks of racing up to half past one today into the folders of
//                                        FOLDER's stand-in links
//   standin_world import FOLDER          imports all of it as the set-up of both links would
//   standin_world serve FOLDER COMMAND…  serves the meeting list, the reference times and IPAT on loopback, points
//                                        FOLDER's settings at them, runs COMMAND and ends with its exit code
//   standin_world exit-code COMMAND…     runs COMMAND and prints its exit code whole, which Wine cuts to 8 bits for
//                                        a parent outside it
//   standin_world years FOLDER COUNT     invents COUNT central years into the folder of FOLDER's central stand-in link
//   standin_world import-years FOLDER    imports them as the central set-up would and prints the race cards of the last
//                                        day, one runner a line, then "peak memory" and this process's peak in bytes
#include <cstdio>
#include <stdexcept>
#include <utility>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include "standin/install/Imports.h"
#include "standin/install/Installation.h"
#include "standin/world/World.h"
#include "standin/world/Years.h"

namespace standin {
namespace {

using sorvane::LinkKind;

void Import(const QString& folder, const platform::Clock& clock) {
  Installation installation(folder, clock);
  for (const LinkKind link : {LinkKind::Central, LinkKind::Regional}) RunSetup(link, installation.services);
  if (!installation.config.SaveConfig()) throw std::runtime_error("the settings could not be saved");
}

int PrintExitCode(QStringList command) {
  QProcess process;
  RunToEnd(process, std::move(command));
  std::printf("%d\n", process.exitCode());
  return 0;
}

int Run(const QStringList& arguments) {
  const platform::Clock clock;
  if (arguments.size() == 3 && arguments[1] == "publish") {
    (void)PublishWorld(arguments[2], clock);
    return 0;
  }
  if (arguments.size() == 3 && arguments[1] == "import") {
    Import(arguments[2], clock);
    return 0;
  }
  if (arguments.size() == 4 && arguments[1] == "years") {
    PublishYears(arguments[2], arguments[3].toInt());
    return 0;
  }
  if (arguments.size() == 3 && arguments[1] == "import-years") {
    const std::string card = ImportYears(arguments[2]);
    std::fwrite(card.data(), 1, card.size(), stdout);
    std::printf("peak memory %lld\n", static_cast<long long>(PeakMemory()));
    return 0;
  }
  if (arguments.size() > 2 && arguments[1] == "exit-code") return PrintExitCode(arguments.mid(2));
  if (arguments.size() > 3 && arguments[1] == "serve") return Serve(arguments[2], clock, arguments.mid(3));
  std::fputs(
      "usage: standin_world publish|import|import-years FOLDER, years FOLDER COUNT, serve FOLDER COMMAND... or "
      "exit-code COMMAND...\n",
      stderr);
  return 2;
}

}  // namespace
}  // namespace standin

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  try {
    return standin::Run(QCoreApplication::arguments());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "standin_world: %s\n", error.what());
    return 1;
  }
}
