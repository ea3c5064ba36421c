#pragma once

#include <array>

#include <QDateTime>

#include "sorvane/foundation/Sjis.h"

namespace platform {
class Clock;
}

namespace sorvane {

// How long each step of the start-up takes, counted from this object's making.
class StartupTiming {
 public:
  enum Slot { Kaisai, LinkTests, Store, CentralImports, RegionalImports, KijunDownload, ReferenceFiles, SlotCount };

  explicit StartupTiming(const platform::Clock& clock);

  void StartTiming(Slot slot);
  // Adds the time since StartTiming to that slot.
  void StopTiming();

  // The lines of the administrator's report.
  Sjis Report() const;

 private:
  const platform::Clock& clock_;
  const QDateTime startTime_;
  std::array<qint64, SlotCount> milliseconds_{};
  Slot slot_ = Kaisai;
  QDateTime slotStart_;
};

}  // namespace sorvane
