#include "sorvane/foundation/ClassDownload.h"

#include "platform/Http.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/foundation/Monitor.h"

namespace sorvane {
namespace {

Result ResultOf(const platform::HttpReply& reply) {
  if (reply.status == CodeOf(Result::Unauthorized)) return Result::Unauthorized;
  return reply.status >= 200 && reply.status < 300 ? Result::Ok : Result::Failure;
}

platform::HttpOptions OptionsOf(platform::HttpOptions options, Monitor* monitor, std::size_t maxBytes) {
  options.stallTimeout = DownloadStallTimeout;
  options.maxReplySize = maxBytes;
  if (monitor) options.shouldStop = [monitor] { return monitor->ShouldStop(); };
  return options;
}

QString Describe(const platform::HttpReply& reply, std::size_t maxBytes) {
  if (reply.status != 0) return QString("HTTP %1").arg(reply.status);
  if (reply.failureKind == platform::HttpFailure::TooSlow) return DescribeTooSlow();
  if (reply.failureKind == platform::HttpFailure::TooLarge) return DescribeTooLarge(maxBytes);
  return reply.failure;
}

}  // namespace

QString DescribeTooSlow() {
  return Format("サーバの応答が%d秒間ほとんど進まないため中止しました", static_cast<int>(DownloadStallTimeout.count()));
}

QString DescribeTooLarge(std::size_t maxBytes) {
  return Format("サーバの応答が大きすぎるため中止しました（上限%dMB）", static_cast<int>(maxBytes >> 20));
}

Result TDownload::Get(const QString& url, const QString& path, const FileDemand& demand) {
  lastFailure_ = DownloadFailure::None;
  const auto fail = [this](DownloadFailure failure, const QString& message) {
    lastFailure_ = failure;
    log_.LogErrorQuiet(Result::Exception, "FormPQData - データダウンロード（PELMARQ）", message);
    return Result::Failure;
  };
  platform::HttpSession session(
      OptionsOf({.userAgent = "Mozilla/3.0 (compatible; Indy Library)",
                 .headers = {"Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"}},
                monitor_, demand.maxBytes));
  const platform::HttpReply reply = session.Get(url);
  const Result result = ResultOf(reply);
  if (result == Result::Failure) {
    const bool slow = reply.failureKind == platform::HttpFailure::TooSlow;
    return fail(slow ? DownloadFailure::TooSlow : DownloadFailure::Other, Describe(reply, demand.maxBytes));
  }
  if (result == Result::Unauthorized) {
    lastFailure_ = DownloadFailure::Other;
    return result;
  }
  if (demand.fault) {
    if (const QString fault = demand.fault(SjisView(reply.body)); !fault.isEmpty()) {
      return fail(DownloadFailure::Refused, fault);
    }
  }
  try {
    if (!reply.body.empty()) RewriteFile(path, SjisView(reply.body));
  } catch (const FileError& error) {
    return fail(DownloadFailure::Other, error.what());
  }
  return result;
}

Result THttpEx::Get(const QString& url, Sjis& body, std::size_t maxBytes, QString* failure) {
  body.clear();
  platform::HttpSession session(
      OptionsOf({.headers = {"Cache-Control: no-cache", "Pragma: no-cache"}}, monitor_, maxBytes));
  platform::HttpReply reply = session.Get(url);
  if (const Result result = ResultOf(reply); result != Result::Ok) {
    if (failure) *failure = Describe(reply, maxBytes);
    messenger_.Warn("サーバからのデータ読込に失敗しました");
    return result;
  }
  body = Sjis::FromBytes(std::move(reply.body));
  if (body.empty() && failure) *failure = "受信したデータに行がありません";
  return body.empty() ? Result::Failure : Result::Ok;
}

}  // namespace sorvane
