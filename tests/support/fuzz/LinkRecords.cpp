/*
 * Merges the input record by record through `TTables`, then visits the races that got stored.
 */
#include "sorvane/import/ClassTables.h"
#include "sorvane/import/ImportMonitor.h"
#include "sorvane/race/ReferenceTables.h"
#include "tests/support/Sandbox.h"
#include "tests/support/fuzz/Inputs.h"
#include "tests/support/fuzz/RaceVisit.h"

namespace sorvane::fuzz {

void LinkRecords(Bytes input) {
  if (input.empty()) return;
  // Bit 0 picks the link and bit 1 the mode: 3 means regional in set-up mode.
  const LinkKind link = (input[0] & 1) != 0 ? LinkKind::Regional : LinkKind::Central;
  const bool setupMode = (input[0] & 2) != 0;

  Sandbox box;
  ImportMonitor monitor;
  {
    TTables tables(link, box.services, monitor, setupMode);
    for (const SjisView record : SplitAfter(ViewOf(input.subspan(1)), CrLf)) {
      // A refused record ends the merging, but `Finish` still runs and the races stored so far are
      // visited.
      if (tables.ReflectRecord(record) != Result::Ok) break;
    }
    std::ignore = tables.Finish(true, false);
  }
  VisitEveryRace(box.services, ReferenceTables(box.services));
}

}  // namespace sorvane::fuzz
