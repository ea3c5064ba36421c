#include "sorvane/foundation/store/DiskBatch.h"

#include <filesystem>
#include <utility>

#include <QFile>

#include "platform/Disk.h"
#include "platform/SafeFile.h"
#include "sorvane/foundation/Files.h"

namespace sorvane {
namespace {

constexpr char NotOnDisk[] = "ディスクへの書き込みを完了できません";

QString NotOnDiskReason() { return platform::IsDiskFull() ? platform::DiskFullReason() : NotOnDisk; }

QSet<QString> FoldersOf(const QStringList& files) {
  QSet<QString> folders;
  for (const QString& file : files) folders.insert(file.section('/', 0, -2));
  return folders;
}

}  // namespace

void ReplaceByNextVersion(const QString& path) {
  std::error_code error;
  std::filesystem::rename(NextVersionOf(path).toStdU16String(), path.toStdU16String(), error);
  if (error) throw FileError(path, QString::fromLocal8Bit(error.message().c_str()));
}

void RemoveFile(const QString& path) {
  QFile file(path);
  if (file.exists() && !file.remove()) throw FileError(file);
}

DiskBatch::~DiskBatch() {
  for (const QString& path : replacements_) QFile::remove(NextVersionOf(path));
}

void DiskBatch::StartWriting(const QString& path) {
  AddWritten(path);
  QFile file(path);
  if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) platform::StartFlushing(file);
}

void DiskBatch::Commit() {
  QStringList files = std::exchange(written_, {}).values();
  files.removeIf([](const QString& path) { return !QFile::exists(path); });
  for (const QString& path : replacements_) files.append(NextVersionOf(path));
  if (!platform::FlushFiles(files)) throw FileError(files.first(), NotOnDiskReason());

  for (const QString& path : replacements_) ReplaceByNextVersion(path);
  replacements_.clear();
  for (const QString& folder : FoldersOf(files)) {
    if (!platform::FlushFolder(folder)) throw FileError(folder, NotOnDiskReason());
  }
}

}  // namespace sorvane
