#pragma once

#include <optional>
#include <vector>

#include "sorvane/betting/HaibunType.h"
#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Yen.h"
#include "sorvane/race/Combinations.h"

namespace sorvane {

class TErrorLog;

// The bets that the back-test considers for one race.
class TTempKaime {
 public:
  struct Entry {
    Kakeshiki type;
    Kumiban kumiban;
    int odds;  // in tenths
    Yen amount;
    bool bought = false;
  };

  static constexpr int MaxEntries = 5000;

  explicit TTempKaime(TErrorLog& log) : log_(log) {}

  void ClearTempKaime();
  // Gives ListFull, and stores nothing, when the list holds its 5000 bets.
  Result AddTempKaime(Kakeshiki type, const Kumiban& kumiban, int odds, Yen amount);
  // Marks all bets as bought, or none of them when their total is above `limit`. NoData without a bet.
  Result MarkTempKaime(std::optional<Yen> limit = std::nullopt);
  // Stakes `amount` on every bet, or spreads it over them for an equal payout. NoData without a bet; Failure, with the
  // stakes as they were, when the amount is 0 or cannot be spread.
  Result AllocateTempKaime(HaibunType type, Yen amount);

  const std::vector<Entry>& Entries() const { return entries_; }
  Yen Total() const { return total_; }

 private:
  Result AllocateEqualPayout(Yen total);

  TErrorLog& log_;
  std::vector<Entry> entries_;
  Yen total_ = 0;
};

}  // namespace sorvane
