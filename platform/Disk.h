#pragma once

#include <QStringList>

class QFileDevice;

namespace platform {

// A hint that what was written to the open file will be flushed, so that the disk can work while the program does.
void StartFlushing(QFileDevice& file);

// Returns once everything written to the open file is on the disk, so that it survives a power cut.
[[nodiscard]] bool FlushFile(QFileDevice& file);

// The same for files that are given by their paths, in far less time than one after the other.
[[nodiscard]] bool FlushFiles(const QStringList& paths);

// The same for a folder's list of names, after a file in it was created, renamed or removed.
[[nodiscard]] bool FlushFolder(const QString& folder);

}  // namespace platform
