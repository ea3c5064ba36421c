#pragma once

#include <chrono>
#include <functional>

#include "sorvane/foundation/Monitor.h"

namespace sorvane {

// What the start-up waits for the web hosts is bounded for all of its downloads together: a host that trickles, or two
// of them, cannot hold the program for longer than this, whatever each download's own limits allow.
inline constexpr std::chrono::seconds StartUpHostWait{60};

// A monitor for the start-up's downloads, which spend the time that they wait out of one allowance. Otherwise it
// answers as the monitor that it wraps, so the splash stays painted.
class HostWaits : public Monitor {
 public:
  HostWaits(Monitor& inner, std::chrono::milliseconds allowance) : inner_(inner), left_(allowance) {}

  bool ShouldStop() override { return inner_.ShouldStop(); }
  std::optional<std::chrono::steady_clock::time_point> WaitDeadline() override { return stepEnd_; }

  // Runs `step`, whose downloads end when what is left of the allowance is spent, and takes its time off what is left.
  void Spend(const std::function<void()>& step);
  bool IsSpent() const { return left_.count() <= 0; }

 private:
  Monitor& inner_;
  std::chrono::steady_clock::duration left_;
  std::chrono::steady_clock::time_point stepEnd_ = std::chrono::steady_clock::now();
};

}  // namespace sorvane
