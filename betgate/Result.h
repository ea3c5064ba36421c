#pragma once

namespace betgate {

// How an operation ended. The numbers are those that betgate.h gives to hosts; they follow the seven digits of the
// error captions (screen, step, reason).
// clang-format off
enum class [[nodiscard]] Result {
  Ok = 0,
  AllClosed = -805,            // IPAT took none of the bets, so no order to buy was sent
  Failed = -900,
  Cancelled = -901,
  Exception = -999,
  OutcomeUnknown = -3317899,   // the order to buy was sent, and no readable answer came back
};
// clang-format on

constexpr int CodeOf(Result result) { return static_cast<int>(result); }

}  // namespace betgate
