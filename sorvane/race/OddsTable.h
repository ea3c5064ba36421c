#pragma once

#include <array>
#include <vector>

#include "sorvane/race/Combinations.h"

namespace sorvane {

// The odds of one combination, in tenths; 0 when none were read. A combination on which nobody has bet yet holds as
// many nines as its field has digits.
struct _OddsCell {
  int odds = 0;  // place: the mean of low and high; wide: the low odds
  int low = 0;   // place only, as is high
  int high = 0;
  int ninki = 0;  // win only

  bool operator==(const _OddsCell&) const = default;
};

// The odds of one race for all eight bet types, addressed directly by the numbers.
class OddsTable {
 public:
  // The cell of a combination in any order; an empty one for numbers that no race has.
  const _OddsCell& At(Kakeshiki type, const Kumiban& kumiban) const;
  // Stores a cell. False when a number is out of range.
  [[nodiscard]] bool Set(Kakeshiki type, const Kumiban& kumiban, const _OddsCell& cell);
  // Costs nothing until the type's odds are set again.
  void Clear(Kakeshiki type);

 private:
  // By bet type - 1; empty while the type has no odds.
  std::array<std::vector<_OddsCell>, AllKakeshiki.size()> cells_;
};

}  // namespace sorvane
