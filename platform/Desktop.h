#pragma once

namespace platform {

// Whether the process has been given a screen to open windows on. Without one, making a Qt application ends it.
bool HasDesktop();

}  // namespace platform
