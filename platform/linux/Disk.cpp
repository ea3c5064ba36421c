#include "platform/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>

#include <QFile>

namespace platform {
namespace {

// Flushing the whole file system also waits for what other programs wrote, so it pays only for many files.
constexpr int ManyFiles = 64;

int StartWriteBack(int descriptor) { return sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE); }

template <class Operation>
bool WithFile(const QString& path, Operation operation) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && operation(file.handle()) == 0;
}

}  // namespace

void StartFlushing(QFileDevice& file) { StartWriteBack(file.handle()); }

bool FlushFile(QFileDevice& file) { return file.flush() && fdatasync(file.handle()) == 0; }

bool FlushFiles(const QStringList& paths) {
  if (paths.size() < ManyFiles) {
    // With all of them on their way, the first wait does most of the others' work too.
    for (const QString& path : paths) {
      WithFile(path, StartWriteBack);
    }
    return std::ranges::all_of(paths, [](const QString& path) { return WithFile(path, fdatasync); });
  }
  std::set<dev_t> flushed;
  return std::ranges::all_of(paths, [&flushed](const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) return false;
    return !flushed.insert(status.st_dev).second || WithFile(path, syncfs);
  });
}

bool FlushFolder(const QString& folder) {
  const int descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  // Some network file systems can't flush a folder and say so with EINVAL; there is nothing more to be done.
  const bool flushed = fsync(descriptor) == 0 || errno == EINVAL;
  close(descriptor);
  return flushed;
}

}  // namespace platform
