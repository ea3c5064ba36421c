/*
 * Runs one pre-load under an application object and a COM scope that both outlive the control, and
 * returns its exit code.
 */
#include <QCoreApplication>

#include "platform/Clock.h"
#include "platform/System.h"
#include "sorvanservice/Preload.h"

int main(int argc, char* argv[]) {
  const QCoreApplication application(argc, argv);
  const platform::ComScope com;
  return sorvanservice::RunPreload(
      [] { return platform::CreateDataLink(platform::JVLinkIdentifier, platform::ProgramFolder()); },
      platform::Clock().Now());
}
