#include "sorvane/foundation/ClassDownload.h"

#include "platform/Http.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Messenger.h"

namespace sorvane {
namespace {

Result ResultOf(const platform::HttpReply& reply) {
  if (reply.status == CodeOf(Result::Unauthorized)) return Result::Unauthorized;
  return reply.status >= 200 && reply.status < 300 ? Result::Ok : Result::Failure;
}

}  // namespace

Result TDownload::Get(const QString& url, const QString& path) {
  const auto fail = [this](const QString& message) {
    log_.LogErrorQuiet(Result::Exception, "FormPQData - データダウンロード（PELMARQ）", message);
    return Result::Failure;
  };
  platform::HttpSession session(
      {.userAgent = "Mozilla/3.0 (compatible; Indy Library)",
       .headers = {"Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"}});
  const platform::HttpReply reply = session.Get(url);
  const Result result = ResultOf(reply);
  if (result == Result::Failure) return fail(reply.status == 0 ? reply.failure : QString("HTTP %1").arg(reply.status));
  try {
    if (result == Result::Ok && !reply.body.empty()) RewriteFile(path, SjisView(reply.body));
  } catch (const FileError& error) {
    return fail(error.what());
  }
  return result;
}

Result THttpEx::Get(const QString& url, Sjis& body) {
  body.clear();
  platform::HttpSession session({.headers = {"Cache-Control: no-cache", "Pragma: no-cache"}});
  platform::HttpReply reply = session.Get(url);
  if (const Result result = ResultOf(reply); result != Result::Ok) {
    messenger_.Warn("サーバからのデータ読込に失敗しました");
    return result;
  }
  body = Sjis::FromBytes(std::move(reply.body));
  return body.empty() ? Result::Failure : Result::Ok;
}

}  // namespace sorvane
