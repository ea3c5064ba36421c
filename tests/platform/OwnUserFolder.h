#pragma once

#include <QTemporaryDir>

namespace platform {

// While it lives, Linux keeps the user's values in an empty temporary folder.
class OwnUserFolder {
 public:
  OwnUserFolder() { qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8()); }
  ~OwnUserFolder() { qputenv("XDG_CONFIG_HOME", former_); }

  QString Path(const QString& name) const { return folder_.filePath("sorvane/" + name); }

 private:
  QByteArray former_ = qgetenv("XDG_CONFIG_HOME");
  QTemporaryDir folder_;
};

}  // namespace platform
