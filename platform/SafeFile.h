#pragma once

#include <cerrno>

#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QFileDevice;

namespace platform {

// Replaces the file at `path` in one step: the bytes are written beside it, every write and the flush to the disk are
// checked, and only then is the new file renamed over the old one and the folder's names flushed. Returns whether it
// was done; on failure the old file, or none, stays as it was and `error`, when given, receives the system's reason.
// The folder must exist. The copy beside it is named `path` + ".saving-" and six letters or digits.
[[nodiscard]] bool ReplaceFile(const QString& path, QByteArrayView bytes, QString* error = nullptr);

// Deletes the copies in `folder`, and with `recursive` in its sub-folders too, that ReplaceFile left when the program
// was killed between the write and the rename; each file itself holds its old bytes. Returns the paths deleted.
QStringList RemoveLeftSaves(const QString& folder, bool recursive = false);

// The words for a full disk, which every failure for that reason uses, so that a job can tell it once.
QString DiskFullReason();
bool NamesFullDisk(const QString& text);
// Whether the system's error number says that the disk is full.
bool IsDiskFull(int code = errno);

// Why the last operation on `file` failed, for the user. Qt gives no reason ("Unknown error") for a write that got
// only part of its bytes through or a flush to the disk that failed; `code`, the system's error number read right
// after the failure, gives it then. A full disk is told in the words above.
QString FailureReason(const QFileDevice& file, int code = errno);

}  // namespace platform
