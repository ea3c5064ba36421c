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

// Flushes each of `items` by `flush`, side by side: the file system puts them on disk in one go, where one after the
// other would wait for the disk once for each. The reason of a failure is taken on the thread that met it, since each
// thread has its own error number.
void SideBySide(const QStringList& items, qsizetype perThread, bool (*flush)(const QString&)) {
  const qsizetype threads = std::min<qsizetype>(16, (items.size() + perThread - 1) / perThread);
  using Failure = std::pair<QString, QString>;  // the item and the reason
  const auto flushSome = [&](qsizetype thread) {
    for (qsizetype i = thread; i < items.size(); i += std::max<qsizetype>(threads, 1)) {
      if (!flush(items[i])) return Failure{items[i], NotOnDiskReason()};
    }
    return Failure();
  };
  std::vector<std::future<Failure>> helpers;
  for (qsizetype thread = 1; thread < threads; ++thread)
    helpers.push_back(std::async(std::launch::async, flushSome, thread));
  Failure failed = flushSome(0);
  for (std::future<Failure>& helper : helpers) {
    if (Failure failure = helper.get(); failed.first.isEmpty()) failed = std::move(failure);
  }
  if (!failed.first.isEmpty()) throw FileError(failed.first, failed.second);
}

// The names of many folders, such as the months of the bet history.
void FlushFolders(const QStringList& folders) { SideBySide(folders, 8, platform::FlushFolder); }

// Small files, such as the day files of the bet history, each on its own; all of them are on their way first, so that
// each wait does much of the others' work too.
void FlushEachFile(const QStringList& files) {
  for (const QString& file : files) {
    QFile handle(file);
    if (handle.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) platform::StartFlushing(handle);
  }
  SideBySide(files, 8, [](const QString& file) { return platform::FlushFiles({file}); });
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

void DiskBatch::AddReplacement(const QString& path, SjisView bytes) {
  // Named in the batch first, so that a version that fails halfway is deleted with the batch.
  AddReplacement(path);
  QFile file(NextVersionOf(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.data(), bytes.size()) != bytes.size())
    throw FileError(file);
  file.close();
  if (file.error() != QFileDevice::NoError) throw FileError(file);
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
  if (flush_ == Flush::EachSmallFile) {
    FlushEachFile(files);
  } else if (!platform::FlushFiles(files)) {
    throw FileError(files.first(), NotOnDiskReason());
  }

  for (const QString& path : replacements_) ReplaceByNextVersion(path);
  replacements_.clear();
  FlushFolders(FoldersOf(files).values());
}

}  // namespace sorvane
