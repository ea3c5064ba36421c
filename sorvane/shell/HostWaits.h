#pragma once

#include <chrono>

#include "platform/Http.h"
#include "sorvane/foundation/Monitor.h"

namespace sorvane {

// What the start-up waits for the web hosts is bounded for all of its downloads together: a host that trickles, or two
// of them, cannot hold the program for longer than this, whatever each download's own limits allow.
inline constexpr std::chrono::seconds StartUpHostWait{60};

// A monitor for the start-up's downloads, which spend the time that they wait for a host out of one allowance; what
// is done between the waits, a box that the user reads among it, spends none. Otherwise it answers as the monitor
// that it wraps, so the splash stays painted.
class HostWaits : public Monitor {
 public:
  HostWaits(Monitor& inner, std::chrono::milliseconds allowance) : inner_(inner), left_(allowance) {}

  bool ShouldStop() override { return inner_.ShouldStop(); }
  // A wait may take what is left of the allowance, and takes its time off it when it is over; one that lasted until
  // its deadline, or as near as libcurl keeps to one, leaves nothing.
  std::optional<std::chrono::steady_clock::time_point> WaitDeadline() override {
    waitBegan_ = std::chrono::steady_clock::now();
    return waitBegan_ + left_;
  }
  void WaitOver() override {
    const auto waited = std::chrono::steady_clock::now() - waitBegan_;
    left_ = waited >= left_ - platform::HttpOptions::TimeLimitSlack ? left_.zero() : left_ - waited;
  }

  bool IsSpent() const { return left_.count() <= 0; }

 private:
  Monitor& inner_;
  std::chrono::steady_clock::duration left_;
  std::chrono::steady_clock::time_point waitBegan_;
};

}  // namespace sorvane
