#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

// Replaces the file at `path` in one step: the bytes are written beside it, every write and the flush to the disk are
// checked, and only then is the new file renamed over the old one and the folder's names flushed. Returns whether it
// was done; on failure the old file, or none, stays as it was and `error`, when given, receives the system's reason.
// The folder must exist.
[[nodiscard]] bool ReplaceFile(const QString& path, QByteArrayView bytes, QString* error = nullptr);

}  // namespace platform
