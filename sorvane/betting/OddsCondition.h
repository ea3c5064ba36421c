#pragma once

#include <cstdint>
#include <optional>

#include <QStringView>

namespace sorvane {

// `odds` in tenths, rounded by way of four decimals, since a typed 5.05 is a little less than that as a binary number.
std::int64_t OddsTenths(double odds);

// Which odds a bet must have to be extracted. Odds of 0, which stand for none, never pass.
struct OddsCondition {
  std::optional<double> lower;
  std::optional<double> upper;  // counts only in a range
  bool range = false;

  // Whether a range ends before it begins.
  bool IsReversed() const;
  // For odds as a list shows them: all three numbers are rounded to one decimal, halves upwards.
  bool IsOddsTextInRange(QStringView text) const;
  // For odds in tenths, as the race model holds them; the same as the text with one decimal.
  bool IsTenthsInRange(std::int64_t tenths) const;
  // Compares the numbers as they are.
  bool IsOddsInRange(double odds) const;
};

}  // namespace sorvane
