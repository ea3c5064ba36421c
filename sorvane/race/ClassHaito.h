#pragma once

#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Yen.h"
#include "sorvane/race/Combinations.h"
#include "sorvane/race/RaceKey.h"

namespace sorvane {

// Looks payouts up.
class THaito {
 public:
  explicit THaito(Services services) : services_(services) {}

  // Copies the race's payout record into `buffer`. Any other result than Ok leaves it a record's length of blanks:
  // NoData when there is no whole record, Failure after an error entry.
  Result ReadHaito(const RaceKey& race, Sjis& buffer) const;

  // What a 100-yen ticket pays according to the record in `buffer`; 0 when it lost. The numbers go in the record's
  // order: that of finishing for 馬単 and ３連単, else ascending.
  static Yen HaitoOfBet(Kakeshiki type, const Kumiban& kumiban, SjisView buffer);

 private:
  Services services_;
};

}  // namespace sorvane
