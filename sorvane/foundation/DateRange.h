#pragma once

#include <array>
#include <variant>

#include <QDate>
#include <QString>

namespace sorvane {

// Both days belong to the range.
struct DateRange {
  QDate first;
  QDate last;
};

// The six boxes of a date range, in the order in which they stand.
enum DateBox { FirstYear, FirstMonth, FirstDay, LastYear, LastMonth, LastDay, DateBoxCount };
using DateTexts = std::array<QString, DateBoxCount>;

// Why typed texts are no range, and where to mend it.
struct DateProblem {
  QString message;
  DateBox box;
};
using DateReading = std::variant<DateRange, DateProblem>;

// Reads a range whose parts may be left empty, or "*", from the right: a year alone means all of that year, nothing
// at all 1986 to 2099. With `firstOnly` the first date gives both ends. A reversed range is let through.
DateReading ReadOpenRange(DateTexts texts, bool firstOnly = false);

// Reads a range in which each empty part stands for that part of 1986/1/1 (first date) or of `today` (last date).
// A reversed range is refused.
DateReading ReadRangeUpToToday(const DateTexts& texts, QDate today);

}  // namespace sorvane
