#pragma once

#include <optional>
#include <vector>

#include "sorvane/foundation/DataPaths.h"

namespace sorvane {

class DiskBatch;

// The list of the data files that wait for sorting. Its work file, one path to a line, exists exactly while work is
// left over, so whoever comes next finishes a run that was stopped or killed. A file that the regional link appended to
// has a tab and "NV" after its path, since which record wins depends on the link. Failures are thrown as FileError.
class SortRefuge {
 public:
  // Touches no file.
  SortRefuge(const QString& programFolder, DiskBatch& unflushed)
      : programFolder_(programFolder), unflushed_(unflushed) {}

  // In the order of their addition.
  std::vector<DataFile> Files() { return Loaded(); }
  std::vector<DataFile> FilesOf(RecordKind kind);
  // Lists the file, in the work file too, unless it is listed; `link` is the one that appends to it. A set-up sorts
  // what is listed before it appends, and its own files at its end, so a listed file has the records of one link after
  // its sorted ones.
  void AddSortFileName(const DataFile& file, LinkKind link);
  // The link that appended to a listed file; the central one for any other.
  LinkKind LinkOf(const DataFile& file);
  // Takes a sorted file off the list. The work file keeps it until it is saved: sorting twice does no harm.
  void Remove(const DataFile& file) {
    std::erase(Loaded(), file);
    std::erase(regional_, file);
  }
  // Rewrites the work file, or deletes it when nothing waits.
  void SaveSortRefuge();
  // Forgets the list, so that its next use reads the work file again.
  void Clear() {
    files_.reset();
    regional_.clear();
  }

 private:
  std::vector<DataFile>& Loaded();
  std::vector<DataFile> LoadSortRefuge();
  QString PathOf(const DataFile& file) const { return DatPath(programFolder_, file.kind, file.group); }
  Sjis LineOf(const DataFile& file, LinkKind link) const;

  const QString programFolder_;
  DiskBatch& unflushed_;
  std::optional<std::vector<DataFile>> files_;
  std::vector<DataFile> regional_;  // those of files_ that the regional link appended to
};

}  // namespace sorvane
