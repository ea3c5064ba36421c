#include "platform/Http.h"

#include <algorithm>
#include <tuple>

#include <QByteArray>

#include "platform/CurlHandle.h"
#include "platform/System.h"

namespace platform {
namespace {

constexpr long MaxRedirects = 10;

std::string UrlEncode(const std::string& bytes) {
  return QByteArray::fromStdString(bytes).toPercentEncoding().toStdString();
}

std::string EncodeForm(const std::vector<FormField>& form) {
  std::string content;
  for (const FormField& field : form) {
    if (!content.empty()) content += '&';
    content += UrlEncode(field.name) + '=' + UrlEncode(field.value);
  }
  return content;
}

struct Transfer {
  std::string& body;
  const HttpOptions& options;
  bool tooLarge = false;
  bool stopped = false;
};

size_t OnBody(char* bytes, size_t, size_t count, void* context) {
  Transfer& transfer = *static_cast<Transfer*>(context);
  if (transfer.body.size() + count > transfer.options.maxReplySize) {
    transfer.tooLarge = true;
    return 0;
  }
  transfer.body.append(bytes, count);
  return count;
}

int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  Transfer& transfer = *static_cast<Transfer*>(context);
  transfer.stopped = transfer.options.shouldStop();
  return transfer.stopped ? 1 : 0;
}

int SecondsOf(std::chrono::milliseconds span) { return static_cast<int>((span.count() + 500) / 1000); }

QString SizeText(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20)) return QString("%1MB").arg(bytes >> 20);
  return bytes >= (std::size_t{1} << 10) ? QString("%1KB").arg(bytes >> 10) : QString("%1バイト").arg(bytes);
}

// Why the transfer ended without a reply. libcurl gives one code for all of its time limits; a limit that has passed
// when the transfer ends is the one that applied, since libcurl tests the whole exchange's before the others.
std::pair<HttpFailure, QString> FailureOf(const Transfer& transfer, const CurlHandle& curl, const QString& generic,
                                          std::chrono::milliseconds limit, std::chrono::steady_clock::duration took) {
  const HttpOptions& options = transfer.options;
  if (transfer.tooLarge || curl.LastCode() == CURLE_FILESIZE_EXCEEDED) {
    return {HttpFailure::TooLarge,
            "サーバの応答が大きすぎるため中止しました（上限" + SizeText(options.maxReplySize) + "）"};
  }
  if (transfer.stopped) return {HttpFailure::Stopped, generic};
  if (curl.LastCode() != CURLE_OPERATION_TIMEDOUT) return {HttpFailure::Network, generic};
  if (took >= limit - HttpOptions::TimeLimitSlack) {
    return {HttpFailure::TimedOut, QString("サーバの応答が%1秒以内に終わらないため中止しました").arg(SecondsOf(limit))};
  }
  if (!curl.Connected()) {
    return {HttpFailure::Network,
            QString("サーバに%1秒以内に接続できませんでした").arg(SecondsOf(options.connectTimeout))};
  }
  return {HttpFailure::TooSlow, QString("サーバの応答が%1秒間ほとんど進まないため中止しました")
                                    .arg(static_cast<int>(options.stallTimeout.count()))};
}

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList MakeHeaderList(const std::vector<std::string>& lines) {
  // With "Expect: 100-continue" libcurl would wait for leave to send a long form, and might send it a second time.
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
  return {list, curl_slist_free_all};
}

void SetDestination(CurlHandle& curl, const QString& url) {
  curl.Set(CURLOPT_URL, qUtf8Printable(url));
  curl.Set(CURLOPT_PROTOCOLS_STR, "http,https");
  curl.Set(CURLOPT_REDIR_PROTOCOLS_STR, url.startsWith("https:", Qt::CaseInsensitive) ? "https" : "http,https");
  curl.Set(CURLOPT_MAXREDIRS, MaxRedirects);
  if (IsThisMachine(url)) curl.Set(CURLOPT_PROXY, "");
}

void SetOptions(CurlHandle& curl, const HttpOptions& options, std::chrono::milliseconds limit) {
  // Switches cookies on. Naming an empty cookie file would do so too, but libcurl 7.88 leaks the name at each reset.
  curl.Set(CURLOPT_COOKIELIST, "");
  curl.Set(CURLOPT_ACCEPT_ENCODING, "");
  // Under HTTP/2 libcurl repeats a request whose stream the server turned down.
  curl.Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl.Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
  curl.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
  // Windows would otherwise refuse a certificate that names no revocation list, or whose list is out of reach.
  curl.Set(CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_REVOKE_BEST_EFFORT));
  curl.Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxReplySize));
  if (options.stallTimeout.count() > 0) {
    curl.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl.Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.stallTimeout.count()));
  }
  if (!options.userAgent.empty()) curl.Set(CURLOPT_USERAGENT, options.userAgent.c_str());
  const QString caFile = options.caFile.isEmpty() ? SystemCaFile() : options.caFile;
  if (!caFile.isEmpty()) curl.Set(CURLOPT_CAINFO, qUtf8Printable(caFile));
}

}  // namespace

HttpSession::HttpSession(HttpOptions options) : options_(std::move(options)), curl_(std::make_unique<CurlHandle>()) {}

HttpSession::~HttpSession() = default;

HttpReply HttpSession::Get(const QString& url) { return Send(Request::Get, url, {}); }

HttpReply HttpSession::Post(const QString& url, const std::vector<FormField>& form) {
  return Send(Request::Post, url, EncodeForm(form));
}

HttpReply HttpSession::PostOnce(const QString& url, const std::vector<FormField>& form) {
  return Send(Request::PostOnce, url, EncodeForm(form));
}

HttpReply HttpSession::Send(Request request, const QString& url, const std::string& content) {
  HttpReply reply;
  const auto start = std::chrono::steady_clock::now();
  std::chrono::milliseconds limit = options_.replyTimeout;
  if (options_.deadline) {
    limit = std::min(limit, std::chrono::ceil<std::chrono::milliseconds>(*options_.deadline - start));
    if (limit.count() <= 0) {
      reply.failure = "サーバの応答を待つ時間が残っていないため中止しました";
      reply.failureKind = HttpFailure::TimedOut;
      return reply;
    }
  }
  const HeaderList headers = MakeHeaderList(options_.headers);
  curl_->Reset();
  SetDestination(*curl_, url);
  SetOptions(*curl_, options_, limit);
  curl_->Set(CURLOPT_HTTPHEADER, headers.get());
  Transfer transfer{reply.body, options_};
  curl_->Set(CURLOPT_WRITEFUNCTION, OnBody);
  curl_->Set(CURLOPT_WRITEDATA, &transfer);
  if (options_.shouldStop) {
    curl_->Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_->Set(CURLOPT_XFERINFODATA, &transfer);
    curl_->Set(CURLOPT_NOPROGRESS, 0L);
  }
  if (request != Request::Get) curl_->Set(CURLOPT_POSTFIELDS, content.c_str());
  // libcurl silently repeats a request when a reused connection closes before the reply, but never on a fresh one.
  curl_->Set(request == Request::PostOnce ? CURLOPT_FRESH_CONNECT : CURLOPT_FOLLOWLOCATION, 1L);

  if (const std::optional<QString> failure = curl_->Perform()) {
    reply.body.clear();
    std::tie(reply.failureKind, reply.failure) =
        FailureOf(transfer, *curl_, *failure, limit, std::chrono::steady_clock::now() - start);
  } else {
    reply.status = static_cast<int>(curl_->Info(CURLINFO_RESPONSE_CODE));
  }
  return reply;
}

}  // namespace platform
