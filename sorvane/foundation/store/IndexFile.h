#pragma once

#include <optional>
#include <set>
#include <vector>

#include "sorvane/foundation/store/RecordFile.h"

namespace sorvane {

// The line of one kind's index file: key, file group, record number, CR LF.
struct LineLayout {
  explicit LineLayout(RecordKind kind);

  // The line, with its end, of the record that is number `recordNo` in the data file of `fileGroup`.
  Sjis LineOf(SjisView record, SjisView fileGroup, int recordNo) const;
  // Whether `line` begins with the key of `record`.
  bool Describes(SjisView line, SjisView record) const;
  int Width() const { return number.End() + CrLf.size(); }

  const RecordFormat& format;
  const Field key;
  const Field group;
  const Field number;
};

// One index file, searched in place, together with the changes that wait for one pass over it. Failures are thrown as
// FileError.
class IndexFile {
 public:
  IndexFile(RecordKind kind, const QString& path, AddressSpace& space);

  // The lines on disk.
  RecordFile& File() { return *file_; }

  // The first line that begins with `key`, whatever its horse number. `key` may run on into the file group.
  std::optional<IndexLine> Find(SjisView key);
  // The lines whose keys begin with anything from `first` to `last`.
  std::vector<IndexLine> List(SjisView first, SjisView last);

  // Lines are given with their ends.
  void Insert(SjisView line);
  void Remove(SjisView line);
  int PendingCount() const { return static_cast<int>(inserted_.size() + removed_.size()); }
  // Replaces the file by one with the changes, without waiting for the disk. False when the pass finds the lines out
  // of order.
  [[nodiscard]] bool WritePending();

 private:
  int LowerBound(SjisView prefix);
  // Shows `visit` the lines from the first that is not below `prefix`, until it answers false.
  template <class Visit>
  void VisitFrom(SjisView prefix, Visit visit);
  IndexLine CopyOf(SjisView line) const { return {kind_, line.Left(layout_.number.End())}; }

  const RecordKind kind_;
  const LineLayout layout_;
  std::unique_ptr<RecordFile> file_;
  std::vector<int> recentBounds_;
  std::set<Sjis, std::less<>> inserted_;
  std::set<Sjis, std::less<>> removed_;  // lines of the file
};

}  // namespace sorvane
