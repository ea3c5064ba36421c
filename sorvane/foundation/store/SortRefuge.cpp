/*
 * Keeps the list of data files that wait for sorting, in memory and in a work file. The list is
 * read on first use; an addition goes to the work file at once, but a removal reaches it only when
 * SaveSortRefuge rewrites it. `regional_` repeats some entries of the list and is filled by the
 * same load, so Loaded must run before it is consulted.
 */
#include "sorvane/foundation/store/SortRefuge.h"

#include <QDir>
#include <QFile>

#include "platform/SafeFile.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/store/DiskBatch.h"

namespace sorvane {
namespace {

bool Contains(const std::vector<DataFile>& files, const DataFile& file) {
  return std::ranges::find(files, file) != files.end();
}

constexpr SjisView RegionalMark = "\tNV";

}  // namespace

std::vector<DataFile> SortRefuge::FilesOf(RecordKind kind) {
  std::vector<DataFile> files = Files();
  std::erase_if(files, [kind](const DataFile& file) { return file.kind != kind; });
  return files;
}

// The line need not wait for the disk: it only has to be there as soon as the records that it stands for are.
void SortRefuge::AddSortFileName(const DataFile& file, LinkKind link) {
  // A file already listed keeps the link of its first addition, whatever `link` says now.
  if (Contains(Loaded(), file)) return;
  QFile refuge(FindFile(SortRefugePath(programFolder_)));
  EnsureFolder(QFileInfo(refuge).path());
  const Sjis line = LineOf(file, link);
  if (!refuge.open(QIODevice::Append | QIODevice::Unbuffered) ||
      refuge.write(line.data(), line.size()) != line.size()) {
    throw FileError(refuge.fileName(),
                    platform::FailureReason(refuge) +
                        "\r\n例外発生\r\nClassSortFileName - AddSortFileName\r\nファイル名 = " + PathOf(file));
  }
  unflushed_.AddWritten(refuge.fileName());
  // Listed only after the line is written: when the write throws, the next call tries again
  // instead of taking the file for listed.
  Loaded().push_back(file);
  if (link == LinkKind::Regional) regional_.push_back(file);
}

LinkKind SortRefuge::LinkOf(const DataFile& file) {
  // Called for its side effect of filling `regional_`; without it every file would pass for
  // central before the first load.
  Loaded();
  return Contains(regional_, file) ? LinkKind::Regional : LinkKind::Central;
}

Sjis SortRefuge::LineOf(const DataFile& file, LinkKind link) const {
  const Sjis path = Sjis::FromText(QDir::toNativeSeparators(PathOf(file)));
  return link == LinkKind::Regional ? path + RegionalMark + CrLf : path + CrLf;
}

void SortRefuge::SaveSortRefuge() {
  const QString path = FindFile(SortRefugePath(programFolder_));
  if (Loaded().empty()) return RemoveFile(path);
  Sjis lines;
  for (const DataFile& file : Loaded()) lines += LineOf(file, LinkOf(file));
  RewriteFile(path, lines);
}

std::vector<DataFile>& SortRefuge::Loaded() {
  // An empty list counts as loaded too, so the work file is not read again until Clear.
  if (!files_) files_ = LoadSortRefuge();
  return *files_;
}

// Only the end of each path counts, so the list survives a move of the program folder and names nothing outside it.
std::vector<DataFile> SortRefuge::LoadSortRefuge() {
  std::vector<DataFile> files;
  regional_.clear();
  const QString path = SortRefugePath(programFolder_);
  if (!FileExists(path)) return files;
  for (const Sjis& line : ReadLines(path)) {
    // The mark is cut off before the path is interpreted, and LineOf must go on writing the same
    // one.
    const bool regional = line.Bytes().ends_with(RegionalMark.Bytes());
    const SjisView name = regional ? line.View().Left(line.size() - RegionalMark.size()) : line.View();
    const std::optional<DataFile> file = DataFileOfPath(name.ToText());
    // Lines that name no data file are skipped, and of repeated ones the first decides the link.
    if (!file || Contains(files, *file)) continue;
    files.push_back(*file);
    if (regional) regional_.push_back(*file);
  }
  return files;
}

}  // namespace sorvane
