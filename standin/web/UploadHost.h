#pragma once

#include <QProcess>
#include <QString>

namespace standin {

// An FTP server on loopback that takes the administrator's prediction uploads into a folder. It is pyftpdlib in a
// process of its own, which ends with this object, and by itself when this program ends without a word.
class UploadHost {
 public:
  static constexpr char User[] = "sorvan";
  static constexpr char Password[] = "demo-upload";

  // Serves `folder`, making it when missing, on a free port. Throws std::runtime_error when the server does not
  // come up; what it said goes to our standard error.
  explicit UploadHost(const QString& folder);
  ~UploadHost();

  // "127.0.0.1:" and the port, as the upload setting takes it.
  QString Address() const { return address_; }

 private:
  QProcess server_;
  QString address_;
};

}  // namespace standin
