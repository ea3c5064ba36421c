#pragma once

#include <vector>

#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Yen.h"

namespace sorvane {

class TErrorLog;

// Spreads a stake over bets. Entry i, counted from 0, belongs to the caller's bet i.
class THaibun {
 public:
  explicit THaibun(TErrorLog& log) : log_(log) {}

  // Starts again with `count` entries that do not take part.
  void SetHaibunCount(int count);
  // Only the ratio of the odds matters. A bet without odds above 0 never takes part.
  void SetHaibunEntry(int index, bool takesPart, double odds);

  // Spreads `total`, rounded up to 100 yen, so that every bet pays back about the same. Each bet that takes part gets
  // at least 100 yen; when there is none, or the money does not reach that far, an error entry is written, the result
  // is Failure and no amount changes.
  Result AllocateEqualPayout(Yen total);

  Yen GetHaibunAmount(int index) const { return entries_.at(index).amount; }

 private:
  struct Entry {
    bool takesPart = false;
    double odds = 0;
    Yen amount = 0;
  };

  Result Refuse(const char* reason);
  static void Spread(std::vector<Entry*> bets, Yen total);
  static void SpreadLeftover(const std::vector<Entry*>& bets, Yen leftover);

  TErrorLog& log_;
  std::vector<Entry> entries_;
};

}  // namespace sorvane
