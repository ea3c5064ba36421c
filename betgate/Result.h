#pragma once

namespace betgate {

// How an operation ended. The numbers are those that betgate.h gives to hosts.
// clang-format off
enum class [[nodiscard]] Result {
  Ok = 0,
  Failed = -900,
  Cancelled = -901,
  Exception = -999,
};
// clang-format on

constexpr int CodeOf(Result result) { return static_cast<int>(result); }

}  // namespace betgate
