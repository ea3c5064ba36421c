/*
 * Totals the ten years once for each factor, writes each result to the file that the tables name
 * for it, and then loads them from there.
 */
#include "bench/FullTables.h"

#include <stdexcept>

#include "bench/Decade.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/race/FactorTotals.h"
#include "sorvane/race/ReferenceTables.h"

namespace bench {

using namespace sorvane;

void LoadFullTables(const Services& services, ReferenceTables& tables) {
  TotalsConditions conditions{.range = {Decade::FirstDay(), Decade::LastDay()},
                              .minimumRuns = 1,
                              .options = {.sireKind = 1, .damKind = 1, .byPattern = true, .byTrainer = true}};
  FactorTotals totals(services, tables);
  ProgressMonitor unwatched;
  for (const Factor factor : AllFactors) {
    // The other conditions stay the same for each factor.
    conditions.factor = factor;
    if (totals.Run(conditions, unwatched) != Result::Ok) throw std::runtime_error("the ten years hold no race");
    RewriteFile(tables.FactorPath(factor), JoinLines(totals.Lines()));
  }
  // Has to follow the loop, whose files it reads.
  tables.LoadAll();
}

}  // namespace bench
