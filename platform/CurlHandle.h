#pragma once

#include <curl/curl.h>

#include <optional>

#include <QString>

namespace platform {

// One libcurl transfer handle, with the connections and cookies that it keeps.
class CurlHandle {
 public:
  CurlHandle();
  CurlHandle(const CurlHandle&) = delete;
  CurlHandle& operator=(const CurlHandle&) = delete;
  ~CurlHandle();

  // Forgets the options of the last transfer; connections and cookies stay.
  void Reset();

  // An option that libcurl refuses makes Perform fail, so that nothing is sent on weaker terms than were asked for.
  template <typename Value>
  void Set(CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(handle_, option, value);
    if (refusal_ == CURLE_OK) refusal_ = code;
  }

  // Runs the transfer and returns why it failed, in Japanese words for the user, or nothing on success.
  std::optional<QString> Perform();

  // libcurl's code for how the last transfer ended.
  CURLcode LastCode() const { return lastCode_; }

  // A whole-number fact about the last transfer.
  long Info(CURLINFO fact) const;
  // Whether the last transfer got as far as a connection.
  bool Connected() const;

 private:
  CURL* handle_;
  CURLcode refusal_ = CURLE_OK;
  CURLcode lastCode_ = CURLE_OK;
};

}  // namespace platform
