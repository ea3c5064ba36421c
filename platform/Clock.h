#pragma once

#include <QDateTime>

namespace platform {

// The local time. Whoever needs it is handed a clock, so that a test can make it any day.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual QDateTime Now() const { return QDateTime::currentDateTime(); }
  QDate Today() const { return Now().date(); }
};

}  // namespace platform
