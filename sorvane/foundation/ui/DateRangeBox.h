#pragma once

#include <optional>

#include <QWidget>

#include "sorvane/foundation/DateRange.h"
#include "sorvane/foundation/ui/RightEdit.h"

namespace sorvane {

// "[yyyy]年[mm]月[dd]日 ～ [yyyy]年[mm]月[dd]日": the boxes of a date range and their checks.
class DateRangeBox : public QWidget {
  Q_OBJECT

 public:
  // The boxes are named `prefix` + `yearWord`, "MM" or "DD" + "1" or "2": ("edt", "YY") gives edtYY1 to edtDD2.
  DateRangeBox(const QString& prefix, const QString& yearWord, TRightEdit::Input input = TRightEdit::Digits,
               QWidget* parent = nullptr);

  TRightEdit& Box(DateBox box) const { return *boxes_[box]; }
  DateTexts Texts() const;
  void SetTexts(const DateTexts& texts);

  // Hides or shows "～" and the last date. While they are hidden, the first date gives both ends of an open range.
  void ShowLastDate(bool shown);

  // The range as `ReadOpenRange` reads it. When there is none, the user is warned and the box at fault gets the
  // focus.
  std::optional<DateRange> CheckOpenRange();

 private:
  std::optional<DateRange> Report(const DateReading& reading);

  std::array<TRightEdit*, DateBoxCount> boxes_{};
  QWidget* lastDate_;
};

}  // namespace sorvane
