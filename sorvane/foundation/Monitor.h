#pragma once

#include <chrono>
#include <optional>

#include <QString>

namespace sorvane {

// What a long job asks between its steps. Everything runs on one thread, so this is also where windows get to repaint
// and a Stop button gets pressed. This base watches nobody and never stops a job.
class Monitor {
 public:
  virtual ~Monitor() = default;

  // Cheap enough to ask for every record.
  [[nodiscard]] virtual bool ShouldStop() { return false; }
  // When a wait for another machine that begins now must be over at the latest; nothing when no limit but the wait's
  // own holds. A download still awaited then is given up. Each wait that asks this tells WaitOver when it has ended.
  [[nodiscard]] virtual std::optional<std::chrono::steady_clock::time_point> WaitDeadline() { return std::nullopt; }
  virtual void WaitOver() {}
};

// A monitor that also shows how far a job has come.
class ProgressMonitor : public Monitor {
 public:
  // Announces the number of steps and starts again from 0.
  virtual void SetMax(int /*steps*/) {}
  virtual void SetPosition(int /*step*/) {}
  virtual void StepBy(int /*steps*/) {}
  // Names the item in hand.
  virtual void SetSubMessage(const QString& /*text*/) {}
};

// Handles pending events at most once in some 30 ms: often enough for the eye, too seldom to slow a job down.
class EventPump {
 public:
  void PumpIfDue();

 private:
  std::chrono::steady_clock::time_point due_;
};

// Lets `milliseconds` pass while events are handled, so other handlers may run meanwhile.
void WaitMs(int milliseconds);

}  // namespace sorvane
