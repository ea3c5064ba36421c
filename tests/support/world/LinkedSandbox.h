#pragma once

#include <vector>

#include "sorvane/import/LinkKind.h"
#include "standin/link/LinkFolder.h"
#include "standin/racing/Racing.h"
#include "tests/support/Sandbox.h"

namespace sorvane {

// Some `days` of racing before `today`, in a few hundred races: one central and one regional venue and ban'ei, four
// races a meeting, horses that run about weekly, many scratches and dead heats, and all odds from today on.
standin::WorldOptions SmallWorld(QDate today, int days = 28);

// A sandbox in which both stand-in controls are installed. They serve nothing until something is published.
class LinkedSandbox : public Sandbox {
 public:
  LinkedSandbox();

  // Brings the links' data up to the clock, as standin::PublishRacing describes. Set the clock and call it again to
  // let time pass. Returns the races of today and tomorrow, which a WebHost takes.
  std::vector<standin::Race> Publish();
  // The truth behind the data: every race of `world` up to tomorrow, by race key, with its result.
  std::vector<standin::Race> Races() const;

  // For records made by hand, and for the Rakuten ledger.
  standin::LinkFolder FolderOf(LinkKind link) const;
  // A key of link.ini, see standin::LinkScript: `SetLink(link, "Version", "0480")`, `SetAnswer(link, "Open", "-504")`.
  void SetLink(LinkKind link, const QString& key, const QString& value) const;
  void SetAnswer(LinkKind link, const QString& operation, const QString& answers) const;
  // The calls since `SetLink(link, "LogCalls", "1")`, as in "Open RACE 20240525090500 1".
  QStringList LinkCalls(LinkKind link) const;
  void Uninstall(LinkKind link) const;

  standin::WorldOptions world = SmallWorld(clock.Today());
};

}  // namespace sorvane
