#pragma once

#include <cstdint>

#include "sorvane/foundation/Monitor.h"

namespace sorvane {

// Where an import, a sort or an index build reports. This base shows nothing.
class RunMonitor : public Monitor {
 public:
  // Adds a line, perhaps an empty one, to the run log.
  virtual void AddLogLine(const QString& /*line*/) {}
  // The second status panel: the step in hand.
  virtual void SetStepText(const QString& /*text*/) {}
  // The third status panel: the file being read, or a request to wait.
  virtual void SetDetailText(const QString& /*text*/) {}
  // The two count fields of an import window.
  virtual void SetTotalCount(std::int64_t /*count*/) {}
  virtual void SetReadingCount(std::int64_t /*count*/) {}
};

}  // namespace sorvane
