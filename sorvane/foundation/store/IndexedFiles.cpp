/*
 * Keeps the records of one kind in one data file per group and finds them through an index of keys
 * and record numbers. A lookup goes from key to index line to place, and the place counts only if
 * the record there has the line's key. Changes run inside Guarded, which closes everything after a
 * failure. Merge keeps the index in step through pending lines, while Append gives the index up
 * until a rebuild. After merges, WriteIndex has to come before EndMerging, with the files brought
 * to disk in between.
 */
#include "sorvane/foundation/store/IndexedFiles.h"

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/store/StoreContext.h"

namespace sorvane {
namespace {

// Bounds the memory of a very long run of merges.
constexpr int MaxPendingLines = 250'000;

}  // namespace

void IndexedFiles::Close() {
  if (data_) {
    for (const auto& [group, file] : *data_) {
      // A slot is empty if a sort failed between letting go of the old file and opening the sorted
      // one. Of several files with unwritten records, the last one is named.
      if (file && file->HasBuffered()) context_.lostRecordsOf = file->Path();
    }
  }
  index_.reset();
  data_.reset();
  appendedTo_.clear();
  state_ = State::Closed;
  flagSaved_ = rebuilt_ = false;
}

bool IndexedFiles::HasData(SjisView group) { return ExistingFile(group) != nullptr; }

Record IndexedFiles::Find(SjisView key) {
  // The index would also accept a shorter key and answer with the first line that begins with it,
  // so only full keys are let through.
  if (key.size() != layout_.key.length) return {};
  const std::optional<IndexLine> line = Index().Find(key);
  return line ? Read(*line) : Record();
}

std::vector<IndexLine> IndexedFiles::ListIndex(SjisView first, SjisView last) { return Index().List(first, last); }

Record IndexedFiles::Read(const IndexLine& line) {
  // Opening the index may rebuild it and sort data files, so this comes before a place is taken
  // from them.
  Index();
  std::optional<Place> place = PlaceOf(line.Text());
  if (!place) {
    // The files were sorted since the line was listed, or the index is damaged.
    std::optional<IndexLine> current = FindSound(line[layout_.key]);
    if (!current) {
      // The key may be missing only because the index is damaged. After a rebuild since opening,
      // this does nothing and the record counts as absent.
      RepairDamage();
      current = FindSound(line[layout_.key]);
    }
    if (!current) return {};
    place = PlaceOf(current->Text());
  }
  return place ? place->file->Read(place->number) : Record();
}

// All lines are looked up and their records prefetched before the first is read, so the fetches
// overlap. The answer has one record per key, in the order of the keys, and an empty one where
// nothing was found.
std::vector<Record> IndexedFiles::FindEach(std::span<const SjisView> keys) {
  std::vector<std::optional<IndexLine>> lines;
  lines.reserve(keys.size());
  for (const SjisView key : keys) {
    const std::optional<IndexLine>& line =
        lines.emplace_back(key.size() == layout_.key.length ? Index().Find(key) : std::nullopt);
    if (line) Prefetch(*line);
  }
  std::vector<Record> records;
  records.reserve(keys.size());
  for (const auto& line : lines) records.push_back(line ? Read(*line) : Record());
  return records;
}

void IndexedFiles::Prefetch(const IndexLine& line) {
  constexpr int HeadBytes = 1024;
  constexpr int CacheLineBytes = 64;
  Index();
  RecordFile* file = ExistingFile(line[layout_.group]);
  const int number = line[layout_.number].ToInt(-1);
  // A line that no longer fits the data is passed over here; Read deals with it.
  if (!file || number < 0 || number >= file->Count()) return;
  const SjisView head = file->Peek(number).Left(HeadBytes);
  for (int offset = 0; offset < head.size(); offset += CacheLineBytes) __builtin_prefetch(head.data() + offset);
}

void IndexedFiles::Append(SjisView record, LinkKind link) {
  Guarded([&] {
    const SjisView group = record[layout_.format.group];
    // Only the first append to a group does this. Sorting the group forgets it again, so an append
    // after a rebuild marks the index as stale once more.
    if (!appendedTo_.contains(group)) {
      MakeStale();
      context_.refuge.AddSortFileName({kind_, Sjis(group)}, link);
      context_.unflushed.AddWritten(FileFor(group).Path());
      appendedTo_.emplace(group);
    }
    FileFor(group).Append(record);
  });
}

MergeOutcome IndexedFiles::Merge(SjisView record, const ReplaceRule& replaces) {
  // With the group behind the key, a record of the same key in another group's file is not taken
  // for this one.
  const Sjis key = KeyOf(record, layout_.format.indexKey) + record[layout_.format.group];
  // The lookup stays outside Guarded: it may open or rebuild the index, which runs Guarded itself
  // and would be refused as reentry. It also leaves index_ open for SetIndex.
  const std::optional<IndexLine> line = FindSound(key);
  if (!line) {
    Guarded([&] { SetIndex(record, line); });
    return MergeOutcome::Inserted;
  }
  // A sound line always has its place.
  const Place place = PlaceOf(line->Text()).value();  // NOLINT(bugprone-unchecked-optional-access)
  if (!replaces(place.file->Read(place.number), record)) return MergeOutcome::Kept;
  Guarded([&] { SetIndex(record, line); });
  return MergeOutcome::Replaced;
}

void IndexedFiles::Overwrite(SjisView record) {
  const std::optional<IndexLine> line =
      FindSound(KeyOf(record, layout_.format.indexKey) + record[layout_.format.group]);
  // A record whose key is not in the index is not stored.
  if (line) Guarded([&] { SetIndex(record, line); });
}

// No index line is touched here, so `change` must leave the fields of the index key as they are,
// or PlaceOf will reject the record's line. An empty answer leaves the record alone.
void IndexedFiles::UpdateRecords(SjisView group, const std::function<std::optional<Sjis>(SjisView)>& change) {
  Guarded([&] {
    RecordFile* file = ExistingFile(group);
    if (!file) return;
    for (int number = 0; number < file->Count(); ++number) {
      const std::optional<Sjis> changed = change(file->Read(number));
      if (!changed) continue;
      file->Overwrite(number, changed->View().Left(file->Length()));
      context_.unflushed.AddWritten(file->Path());
    }
  });
}

void IndexedFiles::WriteOut() {
  if (data_) Guarded([this] { WriteData(); });
}

void IndexedFiles::StartWriting() {
  if (!data_) return;
  for (const auto& [group, file] : *data_) file->StartWriting();
}

void IndexedFiles::WriteIndex() {
  // Pending lines exist only while merging; a stale index gets its lines and counts from the
  // rebuild.
  if (state_ != State::Merging) return;
  Guarded([this] {
    WritePendingLines();
    SaveMaxRow();
  });
}

bool IndexedFiles::EndMerging() {
  // If WriteIndex found the lines out of order, the state is Stale by now, and the flag stays on.
  if (state_ != State::Merging) return false;
  state_ = State::Ready;
  Flag() = flagSaved_ = false;
  return true;
}

std::vector<std::pair<Sjis, QString>> IndexedFiles::DataFiles() {
  std::vector<std::pair<Sjis, QString>> files;
  for (const auto& [group, file] : Data()) files.emplace_back(group, file->Path());
  return files;
}

// Long steps let the monitor handle events, and a handler might come back here.
void IndexedFiles::RefuseReentry() const {
  if (busy_) throw FileError(KindFolder(context_.programFolder, kind_), "処理中のため使用できません");
}

IndexedFiles::FilesByGroup& IndexedFiles::Data() {
  if (data_) return *data_;
  // Filled apart and stored only when complete, so a failure to open one file does not leave a
  // partial list behind.
  FilesByGroup files;
  const QString folder = KindFolder(context_.programFolder, kind_);
  for (const QString& name : ListFiles(folder)) {
    const QString path = folder + '/' + name;
    if (name.endsWith(NextVersionSuffix)) QFile::remove(path);  // left by a kill
    const std::optional<DataFile> file = DataFileOfPath(path);
    if (file) files.emplace(file->group, context_.OpenDataFile(kind_, path));
  }
  return data_.emplace(std::move(files));
}

RecordFile* IndexedFiles::ExistingFile(SjisView group) {
  const FilesByGroup& files = Data();
  const auto found = files.find(group);
  return found == files.end() ? nullptr : found->second.get();
}

RecordFile& IndexedFiles::FileFor(SjisView group) {
  if (RecordFile* file = ExistingFile(group)) return *file;
  auto file = context_.OpenDataFile(kind_, DatPath(context_.programFolder, kind_, group));
  file->WriteOut();  // creates it
  return *Data().emplace(group, std::move(file)).first->second;
}

// Nothing unless the record that the line points at has the line's key: a damaged index never gives a wrong record.
std::optional<IndexedFiles::Place> IndexedFiles::PlaceOf(SjisView line) {
  RecordFile* file = ExistingFile(line[layout_.group]);
  const int number = line[layout_.number].ToInt(-1);
  // Numbers count from 0, so a file of 3 records rejects 3. The range is tested before the record
  // is looked at.
  if (!file || number < 0 || number >= file->Count() || !layout_.Describes(line, file->Peek(number))) return {};
  return Place{file, number};
}

// As IndexFile::Find, but the line is sure to have its place.
std::optional<IndexLine> IndexedFiles::FindSound(SjisView key) {
  std::optional<IndexLine> line = Index().Find(key);
  if (!line || PlaceOf(line->Text())) return line;
  RepairDamage();
  line = Index().Find(key);
  // RepairDamage does nothing if the index was already rebuilt since opening, so a line that still
  // has no place ends in an error instead of endless rebuilding.
  if (line && !PlaceOf(line->Text())) throw FileError(IndexPath(), "インデックスがデータと一致しません");
  return line;
}

// Stores the record over the one of the line `old`, or else at the end of its file, and gives it its index line.
void IndexedFiles::SetIndex(SjisView record, const std::optional<IndexLine>& old) {
  const SjisView group = record[layout_.format.group];
  // The lookup ignores the horse number, so a record that replaces another may need a new line. If
  // the key is the same, the index stays right and no flag is needed.
  const bool lineChanges = !old || !layout_.Describes(old->Text(), record);
  if (lineChanges) {
    RaiseFlag();
    state_ = State::Merging;
  }
  RecordFile& file = FileFor(group);
  // Taken before the append: in a file of records 0 to 4 the count is 5, the number that the new
  // record gets.
  const int number = old ? (*old)[layout_.number].ToInt() : file.Count();
  context_.unflushed.AddWritten(file.Path());
  if (old) {
    file.Overwrite(number, record);
  } else {
    file.Append(record);
  }
  if (!lineChanges) return;
  // The pending sets hold lines with their ends, which the text of an IndexLine lacks.
  if (old) index_->Remove(old->Text() + CrLf);
  index_->Insert(layout_.LineOf(record, group, number));
  if (index_->PendingCount() >= MaxPendingLines) WritePendingLines();
}

void IndexedFiles::WriteData() {
  for (const auto& [group, file] : Data()) {
    if (!file->HasBuffered()) continue;
    file->WriteOut();
    context_.unflushed.AddWritten(file->Path());
  }
}

void IndexedFiles::WritePendingLines() {
  if (index_->PendingCount() == 0) return;
  context_.unflushed.AddWritten(IndexPath());
  // On false the file has already been replaced by one with lines out of order, so the index is
  // dropped and the next use makes it anew.
  if (index_->WritePending()) return;
  ReportDamage();
  MakeStale();
}

}  // namespace sorvane
