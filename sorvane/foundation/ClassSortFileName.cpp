/*
 * Puts data files into key order and tells the monitor how far it has got. One path works through
 * the sort refuge, mixing indexed and day files, and gathers their replacements into two batches
 * that are committed together. The other walks the files of the chosen kinds one after another,
 * without a shared batch. Both ask the monitor for a stop between files, never in the middle of
 * one here. In the first path a file leaves the refuge only after the batches holding its sorted
 * form are committed.
 */
#include "sorvane/foundation/ClassSortFileName.h"

#include <set>

#include <QDir>
#include <QScopeGuard>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RunMonitor.h"
#include "sorvane/foundation/store/DayFiles.h"
#include "sorvane/foundation/store/IndexedFiles.h"
#include "sorvane/foundation/store/StoreContext.h"

namespace sorvane {
namespace {

// Sorted day files lie beside the old ones until so many share one wait for the disk.
constexpr int DayFilesPerCommit = 512;

}  // namespace

// The race line assigns and the other two append, so it has to stay first. Race and pedigree
// together give RA, HR, SD, SE, HN, SK; no group at all gives an empty list.
std::vector<RecordKind> KindsOf(DataGroups groups) {
  using enum RecordKind;
  std::vector<RecordKind> kinds;
  if (groups.race) kinds = {RA, HR, SD, SE};
  if (groups.accumulated) kinds.push_back(UM);
  if (groups.pedigree) kinds.insert(kinds.end(), {HN, SK});
  return kinds;
}

void TSortFileName::SortRecordFiles() {
  StoreContext& context = *store_.context_;
  // A copy, so that the Remove calls at the end do not disturb the list they are taken from.
  const std::vector<DataFile> files = context.refuge.Files();
  if (files.empty() || monitor_.ShouldStop()) return;
  // Records still in the write buffers must reach the files before SortFile reads them.
  store_.WriteOut();
  monitor_.SetDetailText("しばらくお待ちください");
  monitor_.AddLogLine({});
  monitor_.AddLogLine("> ソート開始");
  monitor_.SetTotalCount(std::ssize(files));

  // The disk writes each sorted file while the next ones are sorted; they share a wait at the end. The few large
  // files are put on disk first, one by one: once they replace the old ones, nobody has to write those.
  DiskBatch large;
  DiskBatch dayFiles;
  std::set<RecordKind> indexedKinds;
  const auto commit = [&] {
    {
      // The guard reopens the data files also when the commit throws. It empties the set as it
      // goes, so the next batch starts without kinds that were already reopened.
      const auto reopen = qScopeGuard([&] {
        for (const RecordKind kind : std::exchange(indexedKinds, {})) store_.Indexed(kind).ReopenDataFiles();
      });
      large.Commit();
    }
    dayFiles.Commit();
  };
  std::size_t done = 0;
  // Announce runs before the increment, so a stop leaves `done` at the number of files sorted,
  // which is also the index of the first one left over.
  for (; done < files.size() && Announce(files[done], done + 1); ++done) {
    const DataFile& file = files[done];
    if (IsIndexed(file.kind)) {
      indexedKinds.insert(file.kind);
      store_.Indexed(file.kind).SortFile(file.group, monitor_, large);
    } else {
      store_.Daily(file.kind).SortFile(file.group, monitor_, dayFiles);
      if (dayFiles.ReplacementCount() >= DayFilesPerCommit) commit();
    }
  }
  // Runs after a stop too, so that the files sorted until then still replace the old ones. If a
  // commit throws, the removals below are not reached.
  commit();
  context.unflushed.Commit();
  for (std::size_t index = 0; index < done; ++index) context.refuge.Remove(files[index]);
  context.refuge.SaveSortRefuge();
  if (done == files.size()) monitor_.AddLogLine("> ソート終了");
}

void TSortFileName::SortAllDataFiles(DataGroups groups) {
  monitor_.SetDetailText("しばらくお待ちください");
  monitor_.AddLogLine("> データファイルソート開始");
  for (const RecordKind kind : KindsOf(groups)) {
    if (!SortFolderFiles(kind)) return;
  }
  monitor_.AddLogLine("> データファイルソート終了");
}

// Names the file before asking for a stop, so the log of a cancelled run ends with a file that was
// not sorted.
bool TSortFileName::Announce(const DataFile& file, std::size_t position) {
  const QString path = QDir::toNativeSeparators(DatPath(store_.context_->programFolder, file.kind, file.group));
  monitor_.SetReadingCount(static_cast<std::int64_t>(position));
  monitor_.AddLogLine("> " + path);
  monitor_.SetStepText(path + "をソート中");
  if (!monitor_.ShouldStop()) return true;
  monitor_.SetStepText("キャンセルボタンが押されました");
  return false;
}

bool TSortFileName::SortFolderFiles(RecordKind kind) {
  StoreContext& context = *store_.context_;
  IndexedFiles& files = store_.Indexed(kind);
  // A kind without a group field has a single data file, whose absence is an error. A kind with
  // groups may have no files at all; the loop then does nothing.
  const bool hasOneFile = FormatOf(kind).group.length == 0;
  if (hasOneFile && !files.HasData({})) {
    const QString path = DatPath(context.programFolder, kind);
    monitor_.AddLogLine("> " + QDir::toNativeSeparators(path));
    throw FileError(path, "ファイルがありません");
  }
  const bool wasListed = !context.refuge.FilesOf(kind).empty();
  for (const auto& [group, path] : files.DataFiles()) {
    if (monitor_.ShouldStop()) return false;
    monitor_.AddLogLine("> " + QDir::toNativeSeparators(path));
    files.SortFile(group, monitor_);
  }
  if (wasListed) context.refuge.SaveSortRefuge();
  // A stop during the last file counts as well, which keeps the caller from logging the end of the
  // sort.
  return !monitor_.ShouldStop();
}

}  // namespace sorvane
