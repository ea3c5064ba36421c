#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <QString>

namespace platform {

class CurlHandle;

// Uploads to an FTP server in passive mode, over IPv4 and without a proxy. Calls block; the connection ends with the
// object. Each operation returns why it failed, or nothing on success; the text never holds the password.
class FtpClient {
 public:
  // `host` is a name or an address, with ":port" behind it if need be.
  FtpClient(QString host, QString user, QString password);
  ~FtpClient();

  // Connects and logs in.
  [[nodiscard]] std::optional<QString> Connect();

  // Stores `content` byte for byte as `remotePath` ("/name"), replacing a file of that name. Connects if need be.
  [[nodiscard]] std::optional<QString> Upload(const QString& remotePath, std::string_view content);

 private:
  void Prepare(const QString& remotePath);

  QString host_;
  QString user_;
  QString password_;
  std::unique_ptr<CurlHandle> curl_;
};

}  // namespace platform
