#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

namespace platform {

class CurlHandle;

struct HttpOptions {
  std::string userAgent{};             // empty: none is sent
  std::vector<std::string> headers{};  // extra request lines, "Name: value"
  QString caFile{};  // the authorities to trust; empty: the system's. Certificates are always checked.
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(15);
  std::chrono::milliseconds replyTimeout = std::chrono::seconds(60);  // for the whole exchange
  // The exchange is given up at this moment when that comes before replyTimeout is over: for a caller that has a
  // given time for several exchanges together.
  std::optional<std::chrono::steady_clock::time_point> deadline{};
  // libcurl may give an exchange up this much before its time limit or the deadline.
  static constexpr std::chrono::milliseconds TimeLimitSlack{50};
  // A reply that brings less than a byte a second over this long is given up; zero: only replyTimeout holds.
  std::chrono::seconds stallTimeout{};
  // A longer body is given up as it arrives, and never held whole.
  std::size_t maxReplySize = std::size_t{64} << 20;
  // Asked about once a second and whenever bytes arrive, so that windows can repaint meanwhile; true gives up.
  std::function<bool()> shouldStop{};
};

// Why no complete reply came.
enum class HttpFailure {
  None,
  Network,   // no connection, a cut reply, a refused certificate, …
  TooSlow,   // less than a byte a second over stallTimeout
  TimedOut,  // the whole exchange took longer than replyTimeout allows, or went past the deadline
  TooLarge,
  Stopped,
};

// Name and value are bytes in the server's encoding; the session URL-encodes them.
struct FormField {
  std::string name;
  std::string value;
};

struct HttpReply {
  int status = 0;    // 0 when no complete reply came. An error status is a reply like any other.
  std::string body;  // inflated when it came compressed; empty when the status is 0
  QString failure;   // why the status is 0, in Japanese words for the user; it quotes no form field
  HttpFailure failureKind = HttpFailure::None;
};

// A conversation with web servers over HTTP or HTTPS, which keeps their cookies as long as it lives. Calls block.
// Redirects are followed, but never from HTTPS to HTTP, and a reply longer than the options allow is a failure.
class HttpSession {
 public:
  explicit HttpSession(HttpOptions options = {});
  ~HttpSession();

  HttpReply Get(const QString& url);

  // Posts a URL-encoded form. When a kept connection turns out to be dead the form is sent again, so the server may
  // see it twice.
  HttpReply Post(const QString& url, const std::vector<FormField>& form);

  // Posts a form that the server sees once at most: on a connection of its own, and following no redirect.
  HttpReply PostOnce(const QString& url, const std::vector<FormField>& form);

 private:
  enum class Request { Get, Post, PostOnce };

  HttpReply Send(Request request, const QString& url, const std::string& content);

  HttpOptions options_;
  std::unique_ptr<CurlHandle> curl_;
};

}  // namespace platform
