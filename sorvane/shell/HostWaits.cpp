/*
 * Times one step by the steady clock and takes its length off the allowance.
 */
#include "sorvane/shell/HostWaits.h"

namespace sorvane {

void HostWaits::Spend(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  stepEnd_ = start + left_;
  step();
  left_ -= std::chrono::steady_clock::now() - start;
}

}  // namespace sorvane
