/*
 * Fills a sandbox by publishing invented racing, running both links' set-up and then their start,
 * which AdvanceTo repeats for another moment. The races that Publish returns become the meeting
 * list in CatchUp.
 */
#include "tests/support/world/ImportedSandbox.h"

#include "sorvane/foundation/Files.h"
#include "standin/install/Imports.h"
#include "standin/racing/Feed.h"
#include "standin/racing/Venues.h"

namespace sorvane {

// The sandbox's own clock isn't built yet here, so a separate FixedClock gives the moment.
ImportedSandbox::ImportedSandbox(int days)
    : ImportedSandbox(SmallWorld(FixedClock().Today(), days), FixedClock().now) {}

ImportedSandbox::ImportedSandbox(const standin::WorldOptions& options, const QDateTime& now) {
  world = options;
  clock.now = now;
  // The default time stamps follow the clock.
  config.LoadConfig();
  config.JVLinkInstalled = config.NVLinkInstalled = config.NVLinkUsable = true;
  const std::vector<standin::Race> coming = Publish();
  for (const LinkKind link : {LinkKind::Central, LinkKind::Regional}) standin::RunSetup(link, services);
  RewriteFile(Path("Data/Kijun.DAT"), standin::ReferenceTimes());
  CatchUp(coming);
}

void ImportedSandbox::AdvanceTo(const QDateTime& now) {
  // Publish reads the clock, so the time has to be set first.
  clock.now = now;
  CatchUp(Publish());
}

void ImportedSandbox::CatchUp(const std::vector<standin::Race>& coming) {
  for (const LinkKind link : {LinkKind::Central, LinkKind::Regional}) standin::RunStartUp(link, services);
  RewriteFile(Path("Data/SpeedKaisaiInfo.DAT"), standin::MeetingList(coming));
}

}  // namespace sorvane
