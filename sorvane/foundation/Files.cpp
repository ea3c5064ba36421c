#include "sorvane/foundation/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Desktop.h"
#include "platform/Disk.h"
#include "platform/SafeFile.h"

namespace sorvane {
namespace {

QString FolderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

bool WriteAll(QFileDevice& file, SjisView bytes) { return file.write(bytes.data(), bytes.size()) == bytes.size(); }

}  // namespace

FileError::FileError(const QString& path, const QString& reason)
    : std::runtime_error(
          QString("ファイル %1 を処理できません。%2").arg(QDir::toNativeSeparators(path), reason).toStdString()) {}

FileError::FileError(const QFileDevice& file) : FileError(file.fileName(), platform::FailureReason(file)) {}

QString FindFile(const QString& path) {
  const QFileInfo wanted(path);
  if (wanted.exists()) return path;
  for (const QString& name : wanted.dir().entryList(QDir::Files, QDir::Unsorted)) {
    if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0) return wanted.dir().filePath(name);
  }
  return path;
}

bool FileExists(const QString& path) { return QFileInfo(FindFile(path)).isFile(); }

std::int64_t FileSizeOf(const QString& path) { return QFileInfo(FindFile(path)).size(); }

bool FilesEqual(const QString& pathA, const QString& pathB) {
  try {
    return FileSizeOf(pathA) == FileSizeOf(pathB) && ReadFile(pathA) == ReadFile(pathB);
  } catch (const FileError&) {
    return false;
  }
}

Sjis ReadFile(const QString& path) {
  constexpr qint64 LargestSize = 1 << 30;
  QFile file(FindFile(path));
  if (!file.open(QIODevice::ReadOnly)) throw FileError(file);
  if (file.size() > LargestSize) throw FileError(path, "ファイルが大きすぎます");
  Sjis bytes(static_cast<int>(file.size()), '\0');
  if (file.read(bytes.data(), bytes.size()) != bytes.size()) throw FileError(file);
  return bytes;
}

std::vector<Sjis> ReadLines(const QString& path) {
  const Sjis text = ReadFile(path);
  const std::vector<SjisView> lines = SplitLines(text);
  return {lines.begin(), lines.end()};
}

std::vector<SjisView> SplitLines(SjisView text) {
  std::vector<SjisView> lines;
  while (!text.empty()) {
    const auto end = std::ranges::find_if(text.Bytes(), [](char byte) { return byte == '\r' || byte == '\n'; });
    lines.push_back(text.Left(static_cast<int>(end - text.Bytes().begin())));
    text = text.Drop(lines.back().size());
    text = text.Drop(text.StartsWith(CrLf) ? 2 : 1);
  }
  return lines;
}

Sjis JoinLines(const std::vector<Sjis>& lines) {
  Sjis text;
  for (const Sjis& line : lines) (text += line) += CrLf;
  return text;
}

void RewriteFile(const QString& path, SjisView bytes) {
  EnsureFolder(FolderOf(path));
  QString reason;
  if (!platform::ReplaceFile(FindFile(path), QByteArrayView(bytes.data(), bytes.size()), &reason)) {
    throw FileError(path, reason);
  }
}

void AppendToFile(const QString& path, SjisView bytes) {
  EnsureFolder(FolderOf(path));
  QFile file(FindFile(path));
  if (!file.open(QIODevice::Append | QIODevice::Unbuffered)) throw FileError(file);
  const qint64 oldSize = file.size();
  if (!WriteAll(file, bytes) || !platform::FlushFile(file) ||
      (oldSize == 0 && !platform::FlushFolder(FolderOf(path)))) {
    const QString reason = platform::FailureReason(file);
    file.resize(oldSize);
    throw FileError(path, reason);
  }
}

void EnsureFile(const QString& path) {
  if (!FileExists(path)) AppendToFile(path, {});
}

void EnsureFolder(const QString& folder) {
  if (!QDir().mkpath(folder)) throw FileError(folder, "フォルダを作成できません");
}

QStringList ListFiles(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

void DeleteFolderFiles(const QString& folder) {
  for (const QString& name : ListFiles(folder)) QDir(folder).remove(name);
}

void RecycleFolder(const QString& folder) {
  if (QFileInfo(folder).isDir()) platform::DiscardFolder(folder);
}

void ClearFolder(const QString& folder) {
  DeleteFolderFiles(folder);
  for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    RecycleFolder(entry.filePath());
  }
}

}  // namespace sorvane
