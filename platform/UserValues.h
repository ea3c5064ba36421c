#pragma once

#include <optional>

#include <QString>

// Named texts outside the program folder. Windows keeps them in the registry. On Linux each is a UTF-8 file below
// $XDG_CONFIG_HOME/sorvane (~/.config/sorvane), and the variable is read at each call.
namespace platform {

// A value of the current user's key \Software\SORVANE, or the file values/<name>. A missing value reads as an empty
// text; one that exists and can't be read as a text gives nothing.
std::optional<QString> ReadUserValue(const QString& name);

// Stores `text` as it is: pass a secret through ProtectSecret first. On failure the old value stays.
[[nodiscard]] bool WriteUserValue(const QString& name, const QString& text);

// A value ("DisplayName", "InstallLocation") of the machine's uninstall entry for another program, or the file
// uninstall/<productCode>/<name>. Empty when there is none.
QString ReadUninstallValue(const QString& productCode, const QString& name);

}  // namespace platform
