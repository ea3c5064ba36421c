#pragma once

#include <map>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/store/RecordFile.h"

namespace sorvane {

class DiskBatch;
class Monitor;

// The files of a kind that has one for each day and no index: odds and code changes. One day at a time is either
// being appended to or held as an image. Operations named as in TReadStructure promise the same, for records that it
// has checked.
class DayFiles {
 public:
  DayFiles(RecordKind kind, StoreContext& context) : kind_(kind), format_(FormatOf(kind)), context_(context) {}

  Record Find(SjisView date, SjisView key);
  void Append(SjisView record, LinkKind link);
  void Remove(SjisView date, SjisView key);
  MergeOutcome Merge(SjisView record, const ReplaceRule& replaces);
  // Writes the day out and lets go of it.
  void Close();

  // Leaves the sorted file to `batch`, unless the day's file is missing or in order.
  void SortFile(SjisView date, Monitor& monitor, DiskBatch& batch);

 private:
  using Image = std::map<Sjis, Record, std::less<>>;

  void CloseDay();
  QString PathOf(SjisView date) const;
  // As PathOf, from the names of the folder as the first append of a run found them: in the run only this store adds
  // to the kind's folders, and listing a folder for each new day would cost the run time in the square of its days.
  QString AppendingPathOf(SjisView date);
  Image& ImageOf(SjisView date);
  Image ReadImage(const QString& path, LinkKind link) const;

  const RecordKind kind_;
  const RecordFormat& format_;
  StoreContext& context_;
  Sjis date_;
  std::unique_ptr<RecordFile> appending_;
  std::optional<Image> image_;
  bool imageChanged_ = false;
  std::map<QString, std::map<QString, QString>> namesByFolder_;  // by their lower case, while appending
};

}  // namespace sorvane
