#pragma once

#include <optional>

#include <QStringView>

namespace sorvane {

// Which odds a bet must have to be extracted. Odds of 0, which stand for none, never pass.
struct OddsCondition {
  std::optional<double> lower;
  std::optional<double> upper;  // counts only in a range
  bool range = false;

  // Whether a range ends before it begins.
  bool IsReversed() const;
  // For odds as a list shows them: all three numbers are rounded to one decimal, halves upwards.
  bool IsOddsTextInRange(QStringView text) const;
  // Compares the numbers as they are.
  bool IsOddsInRange(double odds) const;
};

}  // namespace sorvane
