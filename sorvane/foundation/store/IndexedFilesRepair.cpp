// How the files of an indexed kind are checked, sorted and indexed anew.
#include <QFileInfo>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/EnumTable.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RunMonitor.h"
#include "sorvane/foundation/store/BlockReader.h"
#include "sorvane/foundation/store/IndexedFiles.h"
#include "sorvane/foundation/store/Rbtree.h"
#include "sorvane/foundation/store/StoreContext.h"

namespace sorvane {
namespace {

constexpr std::array RebuildFlags = EnumTable<RecordKind, bool TConfig::*, IndexedKinds.size()>({
    {RecordKind::UM, &TConfig::UMImportFlg},
    {RecordKind::RA, &TConfig::RAImportFlg},
    {RecordKind::SE, &TConfig::SEImportFlg},
    {RecordKind::SD, &TConfig::SDImportFlg},
    {RecordKind::HR, &TConfig::HRImportFlg},
    {RecordKind::HN, &TConfig::HNImportFlg},
    {RecordKind::SK, &TConfig::SKImportFlg},
});

// How many lines of an index are checked against the data when it is opened; the order of all of them is checked then,
// and every line is checked against the data again when it is used.
constexpr int SampledLines = 64;

constexpr int RecordsPerReport = 1024;

}  // namespace

void IndexedFiles::Open() {
  if (state_ == State::Closed) Guarded([this] { OpenIndex(); });
}

void IndexedFiles::RequestRebuild() {
  Guarded([this] { MakeStale(); });
}

bool IndexedFiles::NeedsRebuild() {
  Open();
  return Flag();
}

void IndexedFiles::SortFile(SjisView group, Monitor& monitor) {
  Guarded([&] { Sort(group, monitor); });
}

void IndexedFiles::SortFile(SjisView group, Monitor& monitor, DiskBatch& batch) {
  Guarded([&] { Sort(group, monitor, &batch); });
}

void IndexedFiles::Rebuild(RunMonitor& monitor) {
  Guarded([&] { MakeIndex(monitor); });
}

bool IndexedFiles::Rebuild(RunMonitor& monitor, DiskBatch& batch) {
  return Guarded([&] { return WriteIndexOf(monitor, batch); });
}

void IndexedFiles::EndRebuild() {
  Guarded([&] {
    Flag() = flagSaved_ = false;
    OpenRebuilt();
  });
}

void IndexedFiles::OpenIndex() {
  if (Flag() || !context_.refuge.FilesOf(kind_).empty()) return MakeStale();
  auto index = std::make_unique<IndexFile>(kind_, IndexPath(), context_.addressSpace);
  if (!LooksSound(*index)) {
    ReportDamage();
    return MakeStale();
  }
  if (!QFile::exists(IndexPath())) index->File().WriteOut();
  CheckMaxRow();
  index_ = std::move(index);
  state_ = State::Ready;
}

void IndexedFiles::OpenOrRepair() {
  Open();
  if (state_ != State::Stale) return;
  RunMonitor unwatched;
  Rebuild(unwatched);
  context_.Report("インデックスを再作成しました", IndexPath());
}

bool IndexedFiles::LooksSound(IndexFile& index) {
  RecordFile& file = index.File();
  if (file.TrailingBytes() > 0 || file.Count() > RecordCount()) return false;
  // A horse that two year files hold has one line for two pedigree records.
  if (file.Count() < RecordCount() && (kind_ != RecordKind::SK || !IndexesEveryRecord(index))) return false;

  const int samples = std::min(file.Count(), SampledLines);
  for (std::int64_t sample = 0; sample < samples; ++sample) {
    const Sjis line(file.Peek(static_cast<int>(sample * (file.Count() - 1) / std::max(samples - 1, 1))));
    if (line.View().Drop(layout_.number.End()) != CrLf || !PlaceOf(line)) return false;
  }
  return Ascends(file);
}

// A lookup among lines out of order misses its key, and the merge would then store the record a second time. Every
// line is looked at, in one read of the file from its start.
bool IndexedFiles::Ascends(RecordFile& file) {
  BlockReader reader(file);
  std::string previous;
  for (int number = 0; number < file.Count(); ++number) {
    const std::string_view line = reader.At(number).Bytes();
    if (number > 0 && line <= previous) return false;
    previous.assign(line);
  }
  return true;
}

bool IndexedFiles::IndexesEveryRecord(IndexFile& index) {
  for (const auto& [group, file] : Data()) {
    for (int number = 0; number < file->Count(); ++number) {
      if (!index.Find(KeyOf(file->Peek(number), layout_.format.indexKey))) return false;
    }
  }
  return true;
}

// An index that was just made is not made again: the many lines of one listing from a damaged index cost one repair.
void IndexedFiles::RepairDamage() {
  if (rebuilt_) return;
  ReportDamage();
  RequestRebuild();
  OpenOrRepair();
}

void IndexedFiles::ReportDamage() { context_.Report("インデックスがデータと一致しないため再作成します", IndexPath()); }

int IndexedFiles::RecordCount() {
  int count = 0;
  for (const auto& [group, file] : Data()) count += file->Count();
  return count;
}

Sjis IndexedFiles::CountLines() {
  Sjis lines;
  for (const auto& [group, file] : Data())
    lines += group + Sjis::FromNumber(file->Count(), layout_.number.length) + CrLf;
  return lines;
}

// Record numbers come from the sizes of the data files, so a wrong count misleads nobody here; it is only put right.
void IndexedFiles::CheckMaxRow() {
  if (!IsSplit()) return;
  const QString path = MaxRowPath(context_.programFolder, kind_);
  const bool exists = FileExists(path);
  const bool right = (exists ? ReadFile(path) : Sjis()) == CountLines();
  if (!right) context_.Report("レコード数がデータと一致しないため書き直します", path);
  if (!right || !exists) SaveMaxRow();
}

void IndexedFiles::SaveMaxRow() {
  if (!IsSplit()) return;
  const QString path = FindFile(MaxRowPath(context_.programFolder, kind_));
  const Sjis lines = CountLines();
  QFile next(NextVersionOf(path));
  if (!next.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
      next.write(lines.data(), lines.size()) != lines.size()) {
    throw FileError(next);
  }
  next.close();
  ReplaceByNextVersion(path);
  context_.unflushed.AddWritten(path);
}

bool& IndexedFiles::Flag() { return context_.config.*RebuildFlags[static_cast<std::size_t>(kind_)]; }

void IndexedFiles::RaiseFlag() {
  if (flagSaved_ && Flag()) return;
  Flag() = true;
  context_.SaveFlags();
  flagSaved_ = true;
}

void IndexedFiles::MakeStale() {
  RaiseFlag();
  index_.reset();
  state_ = State::Stale;
}

// With a batch of the caller's, the disk writes this file while the next one is sorted.
void IndexedFiles::Sort(SjisView group, Monitor& monitor, DiskBatch* batch) {
  appendedTo_.erase(Sjis(group));
  if (RecordFile* file = ExistingFile(group)) {
    MakeStale();
    WriteData();
    const QString path = file->Path();
    const LinkKind link = context_.refuge.LinkOf({kind_, Sjis(group)});
    const bool sorted = SortFileWithTree(DataTree(kind_, link), *file, monitor);
    if (batch) {
      // The old file is let go, so that nothing holds it open or mapped when it is replaced.
      if (sorted) Data().erase(Data().find(group));
      return sorted ? batch->AddReplacement(path) : batch->StartWriting(path);
    }
    if (sorted) {
      std::unique_ptr<RecordFile>& slot = Data().find(group)->second;
      slot.reset();
      DiskBatch own;
      own.AddReplacement(path);
      own.Commit();
      slot = context_.OpenDataFile(kind_, path);
    }
  }
  if (!batch) context_.refuge.Remove({kind_, Sjis(group)});
}

void IndexedFiles::MakeIndex(RunMonitor& monitor) {
  DiskBatch batch;
  if (!WriteIndexOf(monitor, batch)) return;
  batch.Commit();
  Flag() = flagSaved_ = false;
  context_.SaveFlags();
  OpenRebuilt();
}

bool IndexedFiles::WriteIndexOf(RunMonitor& monitor, DiskBatch& batch) {
  MakeStale();
  WriteData();
  const std::vector<DataFile> unsorted = context_.refuge.FilesOf(kind_);
  for (const DataFile& file : unsorted) Sort(file.group, monitor);
  if (!unsorted.empty()) context_.refuge.SaveSortRefuge();

  if (!WriteIndexAnew(monitor)) return false;
  if (FileSizeOf(IndexPath()) / layout_.Width() != RecordCount()) {
    // Keys are repeated in files that nobody listed. Only their sort knows which record to keep.
    for (const auto& [group, path] : DataFiles()) Sort(group, monitor);
    if (!WriteIndexAnew(monitor)) return false;
  }
  SaveMaxRow();

  batch.AddWritten(IndexPath());
  for (const auto& [group, file] : Data()) batch.AddWritten(file->Path());
  return true;
}

void IndexedFiles::OpenRebuilt() {
  index_ = std::make_unique<IndexFile>(kind_, IndexPath(), context_.addressSpace);
  state_ = State::Ready;
  rebuilt_ = true;
}

// False after a stop. The flag keeps readers away from the half-built file.
bool IndexedFiles::WriteIndexAnew(RunMonitor& monitor) {
  const QString path = IndexPath();
  RemoveFile(path);
  auto index = std::make_unique<RecordFile>(path, layout_.Width(), context_.addressSpace);
  for (const auto& [group, file] : Data()) {
    if (!AppendLinesOf(group, *file, *index, monitor)) return false;
  }
  index->WriteOut();

  if (IsSplit()) monitor.SetStepText(layout_.format.name + QString("ソート中"));
  if (SortFileWithTree(IndexTree(kind_), *index, monitor)) {
    index.reset();
    ReplaceByNextVersion(path);
  }
  return true;
}

bool IndexedFiles::AppendLinesOf(SjisView group, RecordFile& data, RecordFile& index, RunMonitor& monitor) {
  const QString head = layout_.format.name + ('(' + (IsSplit() ? QFileInfo(data.Path()).fileName() + '-' : QString()));
  BlockReader reader(data);
  for (int number = 0; number < data.Count();) {
    if (monitor.ShouldStop()) return false;
    for (const int end = std::min(number + RecordsPerReport, data.Count()); number < end; ++number) {
      index.Append(layout_.LineOf(reader.At(number), group, number));
    }
    monitor.SetStepText(head + QString("%1/%2)").arg(number).arg(data.Count()));
  }
  return true;
}

QString IndexedFiles::IndexPath() const { return FindFile(IdxPath(context_.programFolder, kind_)); }

}  // namespace sorvane
