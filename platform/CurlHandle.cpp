#include "platform/CurlHandle.h"

#include <new>

namespace platform {

// libcurl counts its users, so each handle can start and stop it for itself, inside a host that uses it too.
CurlHandle::CurlHandle() : handle_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_easy_init() : nullptr) {
  if (!handle_) throw std::bad_alloc();
}

CurlHandle::~CurlHandle() {
  curl_easy_cleanup(handle_);
  curl_global_cleanup();
}

void CurlHandle::Reset() {
  curl_easy_reset(handle_);
  refusal_ = CURLE_OK;
  errorText_[0] = '\0';
  Set(CURLOPT_ERRORBUFFER, errorText_);
}

std::optional<QString> CurlHandle::Perform() {
  const CURLcode code = refusal_ == CURLE_OK ? curl_easy_perform(handle_) : refusal_;
  lastCode_ = code;
  if (code == CURLE_OK) return std::nullopt;
  return QString::fromLocal8Bit(errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code)).trimmed();
}

long CurlHandle::Info(CURLINFO fact) const {
  long value = 0;
  curl_easy_getinfo(handle_, fact, &value);
  return value;
}

}  // namespace platform
