#pragma once

#include <optional>

#include <QByteArray>

// The system's per-user encryption; Secrets.h is built on it.
namespace platform {

std::optional<QByteArray> Seal(const QByteArray& plain);

// Nothing unless `sealed` is, unchanged, what Seal gave this user.
std::optional<QByteArray> Unseal(const QByteArray& sealed);

}  // namespace platform
