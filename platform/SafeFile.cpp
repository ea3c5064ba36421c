#include "platform/SafeFile.h"

#include <filesystem>
#include <system_error>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "platform/Disk.h"

namespace platform {
namespace {

constexpr char SavingMark[] = ".saving-";
constexpr int SavingDigits = 6;
constexpr int NameAttempts = 16;

// A name beside `path` that no file has yet.
QString SavingName(const QString& path) {
  static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QString name = path + SavingMark;
  for (int digit = 0; digit < SavingDigits; ++digit) {
    name += QChar(Letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof(Letters) - 1))]);
  }
  return name;
}

// Opens a new file beside `path`. Like the file that it is to replace, it can be read by whoever may read that one,
// and by no one else meanwhile; a new file gets what the system gives new files.
bool OpenBeside(const QString& path, QFile& file) {
  const QFile existing(path);
  const bool replaces = existing.exists();
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    file.setFileName(SavingName(path));
#ifdef Q_OS_WIN
    // On Windows the copy takes the access list that its folder hands down, as a file saved in place would; rights
    // named here would become a list of the file's own, one open to everyone for a new file.
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
#else
    const QFile::Permissions permissions = replaces ? QFile::ReadOwner | QFile::WriteOwner
                                                    : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                          QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions);
#endif
    if (opened) return !replaces || file.setPermissions(existing.permissions());
    if (!file.exists()) return false;  // not a clash of names
  }
  return false;
}

bool IsLeftSave(const QString& name) {
  static const QRegularExpression pattern(QString(R"(.\Q%1\E[A-Za-z0-9]{%2}$)").arg(SavingMark).arg(SavingDigits));
  return pattern.match(name).hasMatch();
}

}  // namespace

bool ReplaceFile(const QString& path, QByteArrayView bytes, QString* error) {
  QFile file;
  // Each step is checked: a buffered write that failed, or bytes that never reached the disk, would put a cut file in
  // place.
  const bool written =
      OpenBeside(path, file) && file.write(bytes.data(), bytes.size()) == bytes.size() && FlushFile(file);
  if (!written) {
    if (error) *error = FailureReason(file);
    if (file.isOpen()) file.remove();
    return false;
  }
  file.close();
  std::error_code renamed;
  std::filesystem::rename(file.fileName().toStdU16String(), path.toStdU16String(), renamed);
  if (renamed) {
    if (error) *error = QString::fromLocal8Bit(renamed.message().c_str());
    file.remove();
    return false;
  }
  if (!FlushFolder(QFileInfo(path).absolutePath())) {
    if (error) *error = IsDiskFull(errno) ? DiskFullReason() : QStringLiteral("ディスクに書き込めません");
    return false;
  }
  return true;
}

QStringList RemoveLeftSaves(const QString& folder, bool recursive) {
  QStringList removed;
  QDirIterator entries(folder, {QString("*") + SavingMark + QString(SavingDigits, '?')},
                       QDir::Files | QDir::Hidden | QDir::System,
                       recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
  while (entries.hasNext()) {
    const QString path = entries.next();
    if (IsLeftSave(entries.fileName()) && QFile::remove(path)) removed << path;
  }
  return removed;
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
