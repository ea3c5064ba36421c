#pragma once

#include <vector>

#include "sorvane/foundation/DateRange.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/TalvenorDatabase.h"

namespace sorvane {

class RunMonitor;

// The table of a factor in the other program's database: "KETTO", "INBREED", "UMABAN" or "KISYU".
QString TalvenorTable(Factor factor);

// The factor record of the race in hand, whose rates SetRates has just set: each runner's estimated win odds in
// tenths, the payout rate over its rate, rounded with halves away from zero and at most 9999.
Sjis MakeFactorRecord(const TRace& race);

// What an output writes.
struct TalvenorConditions {
  DateRange range;
  std::vector<Factor> factors;  // each is written after those before it in AllFactors
};

// Writes the four factors of every race of a date range as estimated win odds into the other program's database, in
// the folder that the settings name.
class TalvenorOutput {
 public:
  TalvenorOutput(Services services, const ReferenceTables& tables);

  // Writes the races of the range, factor after factor. The monitor gets the run log and, as its reading count, the
  // number of index lines read over the whole run; a stop ends the factor in hand and skips the rest, and the lines
  // already made are still written, but the result is Cancelled. A race that cannot be loaded is passed over. A failure
  // within a factor makes an error entry and ends that factor alone, and a day file that could not be read or written
  // has its own: the result is then Failure. NoData, after an information box, without a race file.
  Result RunOutput(const TalvenorConditions& conditions, RunMonitor& monitor);

 private:
  using Writers = std::array<TalvenorWriter, 2>;  // by TalvenorRegion

  // Cancelled on a stop, Failure when a record could not be put in its day file; the exceptions of the store pass
  // through.
  Result RunFactor(Factor factor, const std::vector<IndexLine>& lines, TRace& race, Writers& writers,
                   RunMonitor& monitor);
  static void PrepareRace(Factor factor, TRace& race);

  Services services_;
  const ReferenceTables& tables_;
  std::int64_t count_ = 0;
};

}  // namespace sorvane
