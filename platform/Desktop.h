#pragma once

#include <QString>

namespace platform {

// Whether the process has been given a screen to open windows on. Without one, making a Qt application ends it.
bool HasDesktop();

// Takes the folder away with all that it holds: into the recycle bin on Windows, where the user may still get it back;
// deleted on Linux, where a desktop's trash may well be missing. Whether the folder is gone.
bool DiscardFolder(const QString& folder);

}  // namespace platform
