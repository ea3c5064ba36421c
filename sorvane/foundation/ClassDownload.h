#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

#include <QString>

#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Sjis.h"

namespace sorvane {

class Monitor;
class TErrorLog;

// What a fetched file must be to take the place of the one on disk.
struct FileDemand {
  // A longer reply is given up as it arrives, and never held whole.
  std::size_t maxBytes = std::size_t{4} << 20;
  // Why `body` will not do, for the day log; an empty text when it will.
  std::function<QString(SjisView body)> fault{};
};

// A reply that brings next to nothing for this long is given up: a host that trickles would hold the start-up.
inline constexpr std::chrono::seconds DownloadStallTimeout{15};

// How the last fetch failed, beyond its result. TooSlow: the host trickled, or the reply did not end in time.
enum class DownloadFailure { None, Refused, TooSlow, Other };

// Fetches a file over HTTP. While it waits, `monitor` (when given) is asked about once a second, so that its window
// repaints, and the wait ends by the monitor's deadline at the latest.
class TDownload {
 public:
  explicit TDownload(TErrorLog& log, Monitor* monitor = nullptr) : log_(log), monitor_(monitor) {}

  // Replaces the file at `path` with the reply when it meets `demand`. On Unauthorized, and on Failure, which makes an
  // error entry without a box that says why, the file stays as it was.
  Result Get(const QString& url, const QString& path, const FileDemand& demand);

  DownloadFailure LastFailure() const { return lastFailure_; }

 private:
  TErrorLog& log_;
  Monitor* monitor_;
  DownloadFailure lastFailure_ = DownloadFailure::None;
};

// Reads a URL into a text, never from a cache. While it waits, `monitor` (when given) is asked as for TDownload.
class THttpEx {
 public:
  explicit THttpEx(TErrorLog& log, Monitor* monitor = nullptr) : log_(log), monitor_(monitor) {}

  // Fills `body`, or empties it and gives Failure or Unauthorized. A failed read, one given up as too slow or longer
  // than `maxBytes`, or an error page goes to the day log with its reason and then shows a warning; an empty reply
  // fails in silence. `failure` tells why.
  Result Get(const QString& url, Sjis& body, std::size_t maxBytes, QString* failure = nullptr);

 private:
  TErrorLog& log_;
  Monitor* monitor_;
};

}  // namespace sorvane
