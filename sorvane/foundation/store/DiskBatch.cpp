#include "sorvane/foundation/store/DiskBatch.h"

#include <algorithm>
#include <filesystem>
#include <future>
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

// The names of many folders, such as the months of the bet history, are flushed side by side: the file system puts
// them on disk in one go, where one after the other would wait for the disk once for each. The reason of a failure is
// taken on the thread that met it, since each thread has its own error number.
void FlushFolders(const QStringList& folders) {
  constexpr qsizetype FoldersPerThread = 8;
  const qsizetype threads = std::min<qsizetype>(16, (folders.size() + FoldersPerThread - 1) / FoldersPerThread);
  using Failure = std::pair<QString, QString>;  // the folder and the reason
  const auto flush = [&](qsizetype thread) {
    for (qsizetype i = thread; i < folders.size(); i += std::max<qsizetype>(threads, 1)) {
      if (!platform::FlushFolder(folders[i])) return Failure{folders[i], NotOnDiskReason()};
    }
    return Failure();
  };
  std::vector<std::future<Failure>> helpers;
  for (qsizetype thread = 1; thread < threads; ++thread)
    helpers.push_back(std::async(std::launch::async, flush, thread));
  Failure failed = flush(0);
  for (std::future<Failure>& helper : helpers) {
    if (Failure failure = helper.get(); failed.first.isEmpty()) failed = std::move(failure);
  }
  if (!failed.first.isEmpty()) throw FileError(failed.first, failed.second);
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
  FlushFolders(FoldersOf(files).values());
}

}  // namespace sorvane
