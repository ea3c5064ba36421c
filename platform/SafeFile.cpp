#include "platform/SafeFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include "platform/Disk.h"

namespace platform {

bool ReplaceFile(const QString& path, QByteArrayView bytes, QString* error) {
  QSaveFile file(path);
  // QSaveFile::commit() alone would put a cut file in place: it neither sees a failed buffered write nor checks that
  // the bytes reached the disk.
  const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size() &&
                       FlushFile(file) && file.commit();
  if (!written) {
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
  }
  if (!FlushFolder(QFileInfo(path).absolutePath())) {
    if (error) *error = QStringLiteral("ディスクに書き込めません");
    return false;
  }
  return true;
}

}  // namespace platform
