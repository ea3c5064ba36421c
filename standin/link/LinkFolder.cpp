#include "standin/link/LinkFolder.h"

#include <algorithm>

#include <QDirIterator>

#include "sorvane/foundation/Files.h"

namespace standin {
namespace {

constexpr int DataSpecLength = 4;

LinkFolder::File Describe(const QFileInfo& info) { return {info.filePath(), info.fileName(), info.size()}; }

// Unlike RewriteFile it does not wait for the disk: a feed has thousands of files, and can be invented again.
void WriteWhole(const QString& path, sorvane::SjisView bytes) {
  sorvane::EnsureFolder(QFileInfo(path).path());
  QFile file(path + ".part");
  // The flush brings out a write error before the old file is removed.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
    throw sorvane::FileError(file);
  }
  // QFile::rename does not overwrite, so the old file has to go first.
  QFile::remove(path);
  if (!file.rename(path)) throw sorvane::FileError(file);
}

}  // namespace

LinkFolder LinkFolder::Of(const QString& programFolder, const QString& identifier) {
  return LinkFolder(programFolder + "/links/" + identifier);
}

std::vector<LinkFolder::File> LinkFolder::StoredFiles(const QString& dataSpecs, const QString& fromTime) const {
  std::vector<File> files;
  // "ABCDEFGH" is read as the two folders ABCD and EFGH.
  for (qsizetype at = 0; at < dataSpecs.size(); at += DataSpecLength) {
    for (QDirIterator entries(Path(dataSpecs.mid(at, DataSpecLength)), QDir::Files); entries.hasNext();) {
      const QFileInfo info = entries.nextFileInfo();
      const File named{.name = info.fileName()};
      // Stamps have a fixed width, so comparing them as text orders them by time. A name too short
      // for a stamp is never chosen.
      if (named.name.endsWith(".jvd") && named.Stamp() > fromTime) files.push_back(Describe(info));
    }
  }
  // The name settles equal stamps, so the result does not depend on the order of the directory
  // listing.
  std::ranges::sort(files, {}, [](const File& file) { return std::pair(file.Stamp(), QStringView(file.name)); });
  return files;
}

std::vector<LinkFolder::File> LinkFolder::RealtimeFiles(const QString& dataSpec, const QString& key) const {
  const QFileInfo info(DataPath("realtime/" + dataSpec, key));
  if (!info.isFile()) return {};
  return {Describe(info)};
}

bool LinkFolder::HasStored(const QString& dataSpec, const QString& name) const {
  return QFileInfo::exists(DataPath(dataSpec, name));
}

void LinkFolder::WriteStored(const QString& dataSpec, const QString& name, sorvane::SjisView records) const {
  WriteWhole(DataPath(dataSpec, name), records);
}

void LinkFolder::WriteRealtime(const QString& dataSpec, const QString& key, sorvane::SjisView records) const {
  const QString path = DataPath("realtime/" + dataSpec, key);
  if (records.empty()) {
    QFile::remove(path);
  } else {
    WriteWhole(path, records);
  }
}

void LinkFolder::ClearRealtime() const { QDir(Path("realtime")).removeRecursively(); }

}  // namespace standin
