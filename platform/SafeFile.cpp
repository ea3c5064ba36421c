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
    if (error) *error = FailureReason(file);
    file.cancelWriting();
    return false;
  }
  if (!FlushFolder(QFileInfo(path).absolutePath())) {
    if (error) *error = IsDiskFull(errno) ? DiskFullReason() : QStringLiteral("ディスクに書き込めません");
    return false;
  }
  return true;
}

QString DiskFullReason() { return QStringLiteral("ディスクの空き容量が足りません"); }

bool NamesFullDisk(const QString& text) { return text.contains(DiskFullReason()); }

bool IsDiskFull(int code) {
#ifdef EDQUOT
  if (code == EDQUOT) return true;  // the user's share of the disk is used up: the same to the user
#endif
  return code == ENOSPC;
}

QString FailureReason(const QFileDevice& file, int code) {
  if (IsDiskFull(code)) return DiskFullReason();
  const QFileDevice::FileError error = file.error();
  if ((error == QFileDevice::NoError || error == QFileDevice::UnspecifiedError) && code != 0)
    return qt_error_string(code);
  return file.errorString();
}

}  // namespace platform
