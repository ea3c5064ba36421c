#include "platform/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>

namespace platform {

bool FlushFile(QFileDevice& file) { return file.flush() && fdatasync(file.handle()) == 0; }

bool FlushFolder(const QString& folder) {
  const int descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  // Some network file systems can't flush a folder and say so with EINVAL; there is nothing more to be done.
  const bool flushed = fsync(descriptor) == 0 || errno == EINVAL;
  close(descriptor);
  return flushed;
}

}  // namespace platform
