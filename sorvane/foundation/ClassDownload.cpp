/*
 * Fetches a URL over HTTP, either into a file on disk or into a text in memory. Both ways go
 * through one helper, which sets the stall and size limits and ties the wait to the monitor, and
 * then reduce the reply to Ok, Unauthorized or Failure. The file is rewritten only after the
 * status and the caller's own check have passed.
 */
#include "sorvane/foundation/ClassDownload.h"

#include "platform/Http.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Monitor.h"

namespace sorvane {
namespace {

Result ResultOf(const platform::HttpReply& reply) {
  // The code of Unauthorized is compared with the HTTP status itself, so the two must stay the
  // same number.
  if (reply.status == CodeOf(Result::Unauthorized)) return Result::Unauthorized;
  // Only 200 to 299 is Ok: 204 passes, while 304, 404 and status 0 all become Failure.
  return reply.status >= 200 && reply.status < 300 ? Result::Ok : Result::Failure;
}

// Fetches `url`; the monitor, when given, is asked while the reply is awaited and bounds the wait.
platform::HttpReply Fetch(platform::HttpOptions options, const QString& url, Monitor* monitor, std::size_t maxBytes) {
  options.stallTimeout = DownloadStallTimeout;
  options.maxReplySize = maxBytes;
  if (!monitor) return platform::HttpSession(options).Get(url);
  options.shouldStop = [monitor] { return monitor->ShouldStop(); };
  options.deadline = monitor->WaitDeadline();
  platform::HttpReply reply = platform::HttpSession(options).Get(url);
  // The monitor is told on success and failure alike, before the reply is judged.
  monitor->WaitOver();
  return reply;
}

QString Describe(const platform::HttpReply& reply) {
  // At status 0 there is no HTTP code to name, so the text of the transport failure is told
  // instead.
  return reply.status != 0 ? QString("HTTP %1").arg(reply.status) : reply.failure;
}

bool IsTooSlow(const platform::HttpReply& reply) {
  return reply.failureKind == platform::HttpFailure::TooSlow || reply.failureKind == platform::HttpFailure::TimedOut;
}

}  // namespace

Result TDownload::Get(const QString& url, const QString& path, const FileDemand& demand) {
  // Reset first, so that LastFailure speaks of this call alone.
  lastFailure_ = DownloadFailure::None;
  const auto fail = [this](DownloadFailure failure, const QString& message) {
    lastFailure_ = failure;
    log_.LogErrorQuiet(Result::Exception, "FormPQData - データダウンロード（PELMARQ）", message);
    return Result::Failure;
  };
  const platform::HttpReply reply =
      Fetch({.userAgent = "Mozilla/3.0 (compatible; Indy Library)",
             .headers = {"Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"}},
            url, monitor_, demand.maxBytes);
  const Result result = ResultOf(reply);
  if (result == Result::Failure) {
    return fail(IsTooSlow(reply) ? DownloadFailure::TooSlow : DownloadFailure::Other, Describe(reply));
  }
  if (result == Result::Unauthorized) {
    // No log entry is made here; the caller learns of it from the result.
    lastFailure_ = DownloadFailure::Other;
    return result;
  }
  if (demand.fault) {
    if (const QString fault = demand.fault(SjisView(reply.body)); !fault.isEmpty()) {
      return fail(DownloadFailure::Refused, fault);
    }
  }
  try {
    // An empty body that meets the demand leaves the file alone and still gives Ok.
    if (!reply.body.empty()) RewriteFile(path, SjisView(reply.body));
  } catch (const FileError& error) {
    return fail(DownloadFailure::Other, error.what());
  }
  return result;
}

Result THttpEx::Get(const QString& url, Sjis& body, std::size_t maxBytes, QString* failure) {
  body.clear();
  platform::HttpReply reply =
      Fetch({.headers = {"Cache-Control: no-cache", "Pragma: no-cache"}}, url, monitor_, maxBytes);
  // Unlike in TDownload, Unauthorized is logged here too, with a warning.
  if (const Result result = ResultOf(reply); result != Result::Ok) {
    const QString reason = Describe(reply);
    if (failure) *failure = reason;
    log_.TellFailure("ReadUrl", "サーバからのデータ読込に失敗しました（" + reason + "）：" + url,
                     "サーバからのデータ読込に失敗しました");
    return result;
  }
  body = Sjis::FromBytes(std::move(reply.body));
  if (body.empty() && failure) *failure = "受信したデータに行がありません";
  return body.empty() ? Result::Failure : Result::Ok;
}

}  // namespace sorvane
