#pragma once

#include "sorvane/foundation/RunMonitor.h"

namespace sorvane {

// Where an import reports: an import window or the splash. This base shows nothing and never stops.
class ImportMonitor : public RunMonitor {
 public:
  enum class Bar { Download, Read };

  virtual void SetBar(Bar /*bar*/, int /*position*/, int /*maximum*/) {}
  // Withdraws a stop request. Every download begins with it, so Stop gives up one data spec and not those behind it.
  virtual void ClearStop() {}

  // Only the splash has a status line; nobody spends time on its texts otherwise.
  virtual bool HasStatusLine() const { return false; }
  virtual void SetStatusText(const QString& /*text*/) {}

  // Lets time pass while events are handled.
  virtual void Wait(int milliseconds) { WaitMs(milliseconds); }
};

}  // namespace sorvane
