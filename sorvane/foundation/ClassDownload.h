#pragma once

#include <QString>

#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Sjis.h"

namespace sorvane {

class Messenger;
class TErrorLog;

// Fetches a file over HTTP.
class TDownload {
 public:
  explicit TDownload(TErrorLog& log) : log_(log) {}

  // Replaces the file at `path` with the reply, unless that is empty. On Unauthorized, and on Failure, which makes an
  // error entry without a box, the file stays as it was.
  Result Get(const QString& url, const QString& path);

 private:
  TErrorLog& log_;
};

// Reads a URL into a text, never from a cache.
class THttpEx {
 public:
  explicit THttpEx(Messenger& messenger) : messenger_(messenger) {}

  // Fills `body`, or empties it and gives Failure or Unauthorized. A failed read or an error page shows a warning; an
  // empty reply fails in silence.
  Result Get(const QString& url, Sjis& body);

 private:
  Messenger& messenger_;
};

}  // namespace sorvane
