#pragma once

namespace sorvane {

// How an operation ended. The numbers are those that users see in error entries.
// clang-format off
enum class [[nodiscard]] Result {
  Ok = 0,
  Unauthorized = 401,  // a web server refused us
  Failure = -900,      // of input, file, network or server
  Cancelled = -901,    // by the user
  NoData = -902,       // nothing there, or a short read
  Skip = -903,         // pass over this file or item
  PastEnd = -904,
  Serious = -905,      // a data-link error that stops a run
  ListFull = -906,
  Ignored = -907,      // a record that is not kept
  Exception = -999,    // caught and logged
};
// clang-format on

constexpr int CodeOf(Result result) { return static_cast<int>(result); }

}  // namespace sorvane
