#pragma once

#include <QTemporaryDir>

namespace sorvane {

// Runs the HTTP, HTTPS and FTP servers of servers.py for as long as it lives. Throws when they do not come up.
class LoopbackServers {
 public:
  LoopbackServers();

  // `name`, a colon and the port of the server for "http", "https" or "ftp".
  QString Host(const QString& scheme, const QString& name = "localhost") const;
  // A file in the servers' folder, where uploads arrive.
  QString FilePath(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
};

}  // namespace sorvane
