#pragma once

#include "tests/support/world/LinkedSandbox.h"

namespace sorvane {

// A sandbox after a set-up and a start of both links: the store holds a SmallWorld up to tomorrow's cards, today's
// flash files are written, the reference times and the meeting list lie in Data, and the settings are saved. All of it
// went through the real import.
class ImportedSandbox : public LinkedSandbox {
 public:
  // At the sandbox's usual moment, a Saturday before the first race.
  explicit ImportedSandbox(int days = 28);
  ImportedSandbox(const standin::WorldOptions& options, const QDateTime& now);

  // Lets time pass, and imports what has happened as a start of Sorvane would.
  void AdvanceTo(const QDateTime& now);

 private:
  void CatchUp(const std::vector<standin::Race>& coming);
};

}  // namespace sorvane
