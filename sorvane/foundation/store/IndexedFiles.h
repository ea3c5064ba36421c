#pragma once

#include <map>

#include <QScopeGuard>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/store/IndexFile.h"

namespace sorvane {

class DiskBatch;
class Monitor;
class RunMonitor;

// The data files, the index and the record counts of one indexed kind. Operations named as in TReadStructure promise
// the same, for records that it has checked.
//
// The data files are the truth; index and counts can always be made from them again. So only one rule is needed to
// survive a kill or a failure at any moment: the rebuild flag is saved as on before the first change that the index
// does not show, and goes off only when data and index are both on disk.
class IndexedFiles {
 public:
  IndexedFiles(RecordKind kind, StoreContext& context) : kind_(kind), layout_(kind), context_(context) {}

  void Open();
  // Lets go of every file, and of whatever has not been written out.
  void Close();

  bool HasData(SjisView group);
  Record Find(SjisView key);
  std::vector<IndexLine> ListIndex(SjisView first, SjisView last);
  Record Read(const IndexLine& line);
  std::vector<Record> FindEach(std::span<const SjisView> keys);
  // Has the processor fetch the head of the line's record, without waiting for it.
  void Prefetch(const IndexLine& line);

  void Append(SjisView record, LinkKind link);
  MergeOutcome Merge(SjisView record, const ReplaceRule& replaces);
  void Overwrite(SjisView record);
  void UpdateRecords(SjisView group, const std::function<std::optional<Sjis>(SjisView)>& change);
  void WriteOut();
  void StartWriting();
  // Writes the index lines and counts of the merges so far. Once they are on disk, EndMerging says so.
  void WriteIndex();
  // Switches the flag off if only merges had it on, and tells whether the settings want saving.
  [[nodiscard]] bool EndMerging();

  // The groups and paths of the data files, by name.
  std::vector<std::pair<Sjis, QString>> DataFiles();
  void RequestRebuild();
  bool NeedsRebuild();
  // Sorts the group's data file, if it exists, and takes it off the sort refuge.
  void SortFile(SjisView group, Monitor& monitor);
  // As SortFile, but the sorted file waits in `batch`, and the refuge keeps the group: the caller takes it off once
  // the batch is committed, and calls ReopenDataFiles whether or not that succeeds. Till then the group is hidden.
  void SortFile(SjisView group, Monitor& monitor, DiskBatch& batch);
  // Sees the data files as they are on disk from their next use on. Only for a kind whose index is being made anew.
  void ReopenDataFiles() { data_.reset(); }
  // Makes the index and the counts from the data files, unless the monitor stops it.
  void Rebuild(RunMonitor& monitor);
  // The same in two steps, so that the indexes of several kinds wait for the disk once. The first makes them and puts
  // them in `batch`, and answers false after a stop. Once the batch is committed, the second switches the flag off;
  // the caller saves the flags.
  [[nodiscard]] bool Rebuild(RunMonitor& monitor, DiskBatch& batch);
  void EndRebuild();

 private:
  enum class State {
    Closed,  // not looked at yet
    Ready,
    Merging,  // the flag is on, but the index with its pending lines is right
    Stale,    // the flag is on, and there is no index
  };

  using FilesByGroup = std::map<Sjis, std::unique_ptr<RecordFile>, std::less<>>;

  // Where a record lies.
  struct Place {
    RecordFile* file;
    int number;
  };

  // Runs a step that writes. After a failure nothing in memory is trusted: the next use starts from the files.
  template <class Step>
  auto Guarded(Step step) {
    RefuseReentry();
    const auto release = qScopeGuard([this] { busy_ = false; });
    busy_ = true;
    try {
      return step();
    } catch (...) {
      Close();
      throw;
    }
  }
  void RefuseReentry() const;

  // IndexedFiles.cpp
  IndexFile& Index() {
    if (!index_) OpenOrRepair();
    return *index_;
  }
  FilesByGroup& Data();
  RecordFile* ExistingFile(SjisView group);
  RecordFile& FileFor(SjisView group);
  std::optional<Place> PlaceOf(SjisView line);
  std::optional<IndexLine> FindSound(SjisView key);
  void SetIndex(SjisView record, const std::optional<IndexLine>& old);
  void WriteData();
  void WritePendingLines();

  // IndexedFilesRepair.cpp
  void OpenIndex();
  void OpenOrRepair();
  bool LooksSound(IndexFile& index);
  static bool Ascends(RecordFile& file);
  bool IndexesEveryRecord(IndexFile& index);
  void RepairDamage();
  void ReportDamage();
  int RecordCount();
  Sjis CountLines();
  void CheckMaxRow();
  void SaveMaxRow();
  bool& Flag();
  void RaiseFlag();
  void MakeStale();
  void Sort(SjisView group, Monitor& monitor, DiskBatch* batch = nullptr);
  void MakeIndex(RunMonitor& monitor);
  bool WriteIndexOf(RunMonitor& monitor, DiskBatch& batch);
  void OpenRebuilt();
  bool WriteIndexAnew(RunMonitor& monitor);
  bool AppendLinesOf(SjisView group, RecordFile& data, RecordFile& index, RunMonitor& monitor);
  QString IndexPath() const;
  bool IsSplit() const { return layout_.group.length > 0; }

  const RecordKind kind_;
  const LineLayout layout_;
  StoreContext& context_;
  State state_ = State::Closed;
  bool busy_ = false;
  bool flagSaved_ = false;
  bool rebuilt_ = false;  // since the files were opened
  std::optional<FilesByGroup> data_;
  std::set<Sjis, std::less<>> appendedTo_;  // groups that are known to be on the sort refuge
  std::unique_ptr<IndexFile> index_;        // while Ready or Merging
};

}  // namespace sorvane
