/*
 * Sends files by FTP through one CurlHandle that lives as long as the client, so an upload can
 * reuse the connection that Connect logged in. Each operation lets Prepare wipe and rebuild the
 * common options, adds its own, and then performs.
 */
#include "platform/Ftp.h"

#include <QUrl>

#include "platform/CurlHandle.h"

namespace platform {
namespace {

constexpr long ConnectSeconds = 15;
constexpr long SilenceSeconds = 60;

// Hands out the next piece and shortens the view; 0 from an empty view ends the upload. With room
// for 16384 bytes, 40000 go as 16384, 16384 and 7232.
size_t OnContentWanted(char* buffer, size_t, size_t room, void* context) {
  auto& rest = *static_cast<std::string_view*>(context);
  const size_t count = rest.copy(buffer, room);
  rest.remove_prefix(count);
  return count;
}

}  // namespace

FtpClient::FtpClient(QString host, QString user, QString password)
    : host_(std::move(host)),
      user_(std::move(user)),
      password_(std::move(password)),
      curl_(std::make_unique<CurlHandle>()) {}

FtpClient::~FtpClient() = default;

std::optional<QString> FtpClient::Connect() {
  Prepare({});
  // Without this libcurl would also list the folder.
  curl_->Set(CURLOPT_NOBODY, 1L);
  return curl_->Perform();
}

std::optional<QString> FtpClient::Upload(const QString& remotePath, std::string_view content) {
  Prepare(remotePath);
  curl_->Set(CURLOPT_UPLOAD, 1L);
  curl_->Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(content.size()));
  curl_->Set(CURLOPT_READFUNCTION, OnContentWanted);
  // The callback consumes this by-value view, which lives until Perform has returned.
  curl_->Set(CURLOPT_READDATA, &content);
  return curl_->Perform();
}

void FtpClient::Prepare(const QString& remotePath) {
  // The path is encoded whole, so that its leading '/' reaches the server.
  const QByteArray url = "ftp://" + host_.toUtf8() + '/' + QUrl::toPercentEncoding(remotePath);
  curl_->Reset();
  // Without a host libcurl would take the path for one; without a URL it fails.
  if (!host_.isEmpty()) curl_->Set(CURLOPT_URL, url.constData());
  curl_->Set(CURLOPT_USERNAME, qUtf8Printable(user_));
  curl_->Set(CURLOPT_PASSWORD, qUtf8Printable(password_));
  curl_->Set(CURLOPT_PROXY, "");
  curl_->Set(CURLOPT_IPRESOLVE, static_cast<long>(CURL_IPRESOLVE_V4));
  curl_->Set(CURLOPT_FTP_USE_EPSV, 0L);
  curl_->Set(CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
  curl_->Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
  curl_->Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, SilenceSeconds);
  // The whole upload has no time limit: a slow one goes on while it moves a byte a second.
  curl_->Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_->Set(CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
}

}  // namespace platform
