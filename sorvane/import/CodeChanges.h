#pragma once

#include <map>
#include <vector>

#include "sorvane/foundation/Sjis.h"

namespace sorvane {

class Monitor;
struct Services;

// Regional changes of jockeys' and trainers' codes, gathered so that one pass over the runner files gives what one
// pass for each change, in their order, would give.
//
// The changes must meet each runner once: a code that was given up and handed out anew would else be changed twice.
// So from the first rewritten runner until the run that fetched the changes saves its time stamp, the setting
// CodeChangeUndoFlg is on and Temp/CodeChanges.dat keeps the codes that each rewritten runner had. A run that did not
// get that far, killed, failed or with races still to come, is taken back whole and applied again when fetched again.
class CodeChanges {
 public:
  // Adds the change that a CD record states. Owners' codes are not changed in runner records.
  void Add(SjisView record);

  // Rewrites the stored runners and forgets the changes. `monitor` keeps the window alive but cannot stop it.
  // Throws FileError.
  void Apply(const Services& services, Monitor& monitor);

  // Saves the settings, with the run's time stamp in them, so that the changes stay. Throws FileError.
  static void Keep(const Services& services);
  // Puts back the codes of the runners that an unfinished run rewrote; quick when there are none. Throws FileError.
  static void Undo(const Services& services);

 private:
  // For every code that a change has named: the stored codes that now read as it.
  using Holders = std::map<Sjis, std::vector<Sjis>, std::less<>>;

  Holders jockeys_;
  Holders trainers_;
};

}  // namespace sorvane
