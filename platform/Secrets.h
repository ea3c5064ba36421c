#pragma once

#include <optional>

#include <QString>

// Texts that only the current user can read back: DPAPI on Windows; on Linux libsodium, with a key that is made on
// first use as $XDG_CONFIG_HOME/sorvane/secret.key, readable by the user alone.
namespace platform {

// The protected form of `secret`: one line of ASCII, fit for a user value or an ini file. Nothing on failure.
std::optional<QString> ProtectSecret(const QString& secret);

// Whether `stored` has the protected form, readable or not.
bool IsProtectedSecret(const QString& stored);

// The secret in `stored`. A text that is not in the protected form is returned as it is, since older installations
// stored theirs plain. Nothing when the protected form is damaged or another user's.
std::optional<QString> UnprotectSecret(const QString& stored);

}  // namespace platform
