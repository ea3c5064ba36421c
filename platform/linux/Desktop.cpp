/*
 * Tells whether a display is configured, and deletes folders.
 */
#include "platform/Desktop.h"

#include <algorithm>
#include <array>

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace platform {

bool HasDesktop() {
  // A variable that is set but empty counts as missing.
  return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty);
}

bool DiscardFolder(const QString& folder) {
  QDir(folder).removeRecursively();
  // A folder that never existed counts as discarded.
  return !QFileInfo::exists(folder);
}

}  // namespace platform
