#pragma once

#include <QString>

namespace platform {

// $XDG_CONFIG_HOME/sorvane, or ~/.config/sorvane, by the environment as it is now. It need not exist.
QString UserFolder();

// Makes that folder, for the user's eyes only.
[[nodiscard]] bool MakeUserFolder();

}  // namespace platform
