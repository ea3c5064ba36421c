#pragma once

#include <map>
#include <vector>

#include "sorvane/foundation/Sjis.h"

namespace sorvane {

class Monitor;
class TReadStructure;

// Regional changes of jockeys' and trainers' codes, gathered so that one pass over the runner files gives what one
// pass for each change, in their order, would give.
class CodeChanges {
 public:
  // Adds the change that a CD record states. Owners' codes are not changed in runner records.
  void Add(SjisView record);

  // Rewrites the stored runners and forgets the changes. `monitor` keeps the window alive but cannot stop it.
  // Throws FileError.
  void Apply(TReadStructure& store, Monitor& monitor);

 private:
  // For every code that a change has named: the stored codes that now read as it.
  using Holders = std::map<Sjis, std::vector<Sjis>, std::less<>>;

  Holders jockeys_;
  Holders trainers_;
};

}  // namespace sorvane
