#include "platform/Desktop.h"

namespace platform {

bool HasDesktop() { return true; }

}  // namespace platform
