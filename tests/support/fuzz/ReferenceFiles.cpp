/*
 * Feeds fuzz input to the reference tables: the first byte picks one table file, the remaining
 * bytes become its contents, and the tables are then loaded and used on a small race.
 */
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/race/FactorRows.h"
#include "sorvane/race/ReferenceTables.h"
#include "tests/support/Sandbox.h"
#include "tests/support/fuzz/Inputs.h"
#include "tests/support/fuzz/RaceVisit.h"

namespace sorvane::fuzz {

void ReferenceFiles(Bytes input) {
  if (input.empty()) return;
  Sandbox& box = SmallRaceBox();
  ReferenceTables tables(box.services);
  // 0 picks the Kijun file and k the factor with value k; the files not picked are emptied, so
  // nothing of an earlier input remains in the shared sandbox.
  const int choice = input[0] % (AllFactors.size() + 1);
  for (int table = 0; table <= std::ssize(AllFactors); ++table) {
    const QString path = table == 0 ? tables.KijunPath() : tables.FactorPath(static_cast<Factor>(table));
    WriteBytes(path, table == choice ? ViewOf(input.subspan(1)) : SjisView());
  }
  tables.LoadAll();

  VisitEveryRace(box.services, tables);
  for (const Factor factor : AllFactors) {
    std::ignore = FactorRowsOfCourse(box.config, factor, tables.Table(factor), SjisView("05111600"));
  }
  std::ignore = tables.KijunTenths(SjisView("05111600"));
}

}  // namespace sorvane::fuzz
