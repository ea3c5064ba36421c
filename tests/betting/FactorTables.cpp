/*
 * Runs one totals object over the factors, changing only the factor between runs, and rewrites
 * each factor's file from the result.
 */
#include "tests/betting/FactorTables.h"

#include <stdexcept>

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/race/FactorTotals.h"
#include "sorvane/race/ReferenceTables.h"

namespace sorvane {

void MakeFactorTables(const Services& services, ReferenceTables& tables, DateRange range) {
  TotalsConditions conditions{.range = range, .minimumRuns = 1, .options = {.sireKind = 1, .damKind = 3}};
  FactorTotals totals(services, tables);
  ProgressMonitor unwatched;
  for (const Factor factor : AllFactors) {
    conditions.factor = factor;
    // A failed run throws before its file is touched; files of earlier factors stay rewritten.
    if (totals.Run(conditions, unwatched) != Result::Ok) throw std::runtime_error("no race to total");
    RewriteFile(tables.FactorPath(factor), JoinLines(totals.Lines()));
  }
  // Loading waits until every factor's file is new.
  tables.LoadAll();
}

}  // namespace sorvane
