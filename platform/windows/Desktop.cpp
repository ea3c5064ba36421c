/*
 * Moves folders to the recycle bin, counting one that was never there as discarded.
 */
#include "platform/Desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

bool HasDesktop() { return true; }

bool DiscardFolder(const QString& folder) {
  QFile::moveToTrash(QDir::cleanPath(folder));
  return !QFileInfo::exists(folder);
}

}  // namespace platform
