#include "platform/Disk.h"

#include <windows.h>

#include <io.h>

#include <algorithm>

#include <QFile>
#include <QFileInfo>

namespace platform {

// The cache manager of Windows writes behind within a second by itself.
void StartFlushing(QFileDevice& /*file*/) {}

bool FlushFile(QFileDevice& file) {
  return file.flush() && FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
}

bool FlushFiles(const QStringList& paths) {
  return std::ranges::all_of(paths, [](const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) && FlushFile(file);
  });
}

// NTFS journals a change of names by itself, in order, and Windows documents no call to flush a folder.
bool FlushFolder(const QString& folder) { return QFileInfo(folder).isDir(); }

}  // namespace platform
