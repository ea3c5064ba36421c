/*
 * Places the settings folder under the user's configuration home and creates it on demand.
 */
#include "platform/linux/UserFolder.h"

#include <QDir>
#include <QFile>

namespace platform {

QString UserFolder() {
  const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  return QDir::cleanPath((configHome.isEmpty() ? QDir::homePath() + "/.config" : configHome) + "/sorvane");
}

bool MakeUserFolder() {
  const QString folder = UserFolder();
  // mkpath also succeeds for a folder that exists, whose permissions are then narrowed as well.
  return QDir().mkpath(folder) && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace platform
