#include "platform/Desktop.h"

#include <algorithm>
#include <array>

#include <QtGlobal>

namespace platform {

bool HasDesktop() {
  return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty);
}

}  // namespace platform
