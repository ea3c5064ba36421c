/*
 * Routes each request on the record store to the object that owns the record kind: indexed kinds
 * have one sort of object, kinds filed by day another. Records to be stored are first checked for
 * length, line end and file group. Writing goes in stages: WriteOut puts out the records, Flush
 * adds the indexes, commits and then ends the merge, and Close flushes and lets go of the files.
 * All the objects share one context, which also carries the log and the note of lost records.
 */
#include "sorvane/foundation/ClassReadStructure.h"

#include <exception>
#include <utility>

#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/foundation/store/DayFiles.h"
#include "sorvane/foundation/store/IndexedFiles.h"
#include "sorvane/foundation/store/StoreContext.h"

namespace sorvane {
namespace {

[[noreturn]] void Refuse(const QString& reason) { throw RecordError(reason.toStdString()); }

void CheckRecord(RecordKind kind, SjisView record) {
  const RecordFormat& format = FormatOf(kind);
  // The length comes first, so that the column read further down lies within the record.
  if (record.size() != format.length) {
    Refuse(QString("レコード長が不正です（%1バイト、正しくは%2バイト）").arg(record.size()).arg(format.length));
  }
  if (!record.Bytes().ends_with(CrLf.Bytes())) Refuse("レコードが改行で終わっていません");
  if (!IsFileGroup(kind, record[format.group])) {
    Refuse("ファイル名に使えない文字があります（" + record[format.group].ToText() + "）");
  }
}

// A data kind that is no number, such as "A", is a real one for the indexed kinds only.
bool IsSkipped(RecordKind kind, SjisView record) {
  const RecordFormat& format = FormatOf(kind);
  const bool isRunner = format.umabanInIndexKey.length > 0;
  // The argument of ToInt stands in for text that is no number: "A" gives -1 for an indexed kind
  // and is kept, but 0 for a day kind and is skipped. "0" is skipped for both. Kinds with an
  // Umaban column in the index key also need a number above 0 there.
  return record[format.dataKubun].ToInt(IsIndexed(kind) ? -1 : 0) == 0 || (isRunner && record[SE::Umaban].ToInt() <= 0);
}

// Takes steps that do not depend on each other, so that one kind's failure costs the others nothing.
class Attempts {
 public:
  void Try(const std::function<void()>& step) {
    try {
      step();
    } catch (...) {
      // Later failures are dropped; only the first is thrown again, with its own type, so a
      // handler for FileError still matches.
      if (!firstFailure_) firstFailure_ = std::current_exception();
    }
  }
  void ThrowFirstFailure() const {
    if (firstFailure_) std::rethrow_exception(firstFailure_);
  }

 private:
  std::exception_ptr firstFailure_;
};

}  // namespace

TReadStructure::TReadStructure(TConfig& config, TErrorLog& log)
    : context_(std::make_unique<StoreContext>(config, log)) {
  // Indexed and Daily find an object by its kind's number, so the indexed kinds must come first in
  // RecordKind, without gaps.
  for (int number = 0; number < RecordKindCount; ++number) {
    const auto kind = static_cast<RecordKind>(number);
    if (IsIndexed(kind)) {
      indexed_.push_back(std::make_unique<IndexedFiles>(kind, *context_));
    } else {
      daily_.push_back(std::make_unique<DayFiles>(kind, *context_));
    }
  }
}

TReadStructure::~TReadStructure() {
  // An exception that left a destructor would end the program, so a failed close becomes a log
  // entry without a box. The log must therefore outlive the store.
  try {
    Close();
  } catch (const std::exception& error) {
    context_->log.LogErrorQuiet(Result::Exception, "ReadStructure - Close", error.what());
  }
}

void TReadStructure::Open() {
  for (const auto& files : indexed_) files->Open();
}

void TReadStructure::Close() {
  // The guard also runs when Flush throws, so the index files are closed either way, and the error
  // still reaches the caller.
  const auto letGo = qScopeGuard([this] {
    for (const auto& files : indexed_) files->Close();
    context_->refuge.Clear();
  });
  Flush();
}

bool TReadStructure::HasData(RecordKind kind, SjisView key) {
  // The key may be longer than the group; only its leading part chooses the file.
  const SjisView group = key.Left(FormatOf(kind).group.length);
  if (IsIndexed(kind)) return Indexed(kind).HasData(group);
  // The day file is closed first, as WriteOut does to put its records out, because the answer
  // comes from the disk.
  Daily(kind).Close();
  return IsFileGroup(kind, group) && FileExists(DatPath(context_->programFolder, kind, group));
}

Record TReadStructure::Find(RecordKind kind, SjisView key) {
  if (IsIndexed(kind)) return Indexed(kind).Find(key);
  const SjisView date = key[RaceLine::Date];
  if (!IsFileGroup(kind, date)) return {};
  // For CD the date only picks the file and is cut from the front of the key; an 8-byte date
  // leaves 8 bytes of a 16-byte key. Other kinds search with the whole key.
  return Daily(kind).Find(date, kind == RecordKind::CD ? key.Drop(date.size()) : key);
}

void TReadStructure::Remove(RecordKind kind, SjisView key) {
  const SjisView date = key[RaceLine::Date];
  // An indexed kind, or a date that can name no file, is passed over without an error.
  if (IsIndexed(kind) || !IsFileGroup(kind, date)) return;
  Daily(kind).Remove(date, kind == RecordKind::CD ? key.Drop(date.size()) : key);
}

std::vector<IndexLine> TReadStructure::ListIndex(RecordKind kind, SjisView first, SjisView last) {
  return Indexed(kind).ListIndex(first, last);
}

Record TReadStructure::Read(const IndexLine& line) { return Indexed(line.Kind()).Read(line); }

std::vector<Record> TReadStructure::FindEach(RecordKind kind, std::span<const SjisView> keys) {
  return Indexed(kind).FindEach(keys);
}

std::vector<Record> TReadStructure::ReadEach(std::span<const IndexLine> lines) {
  // Every line is announced before the first is read. The records come back in the order of
  // `lines`, one for each.
  for (const IndexLine& line : lines) Indexed(line.Kind()).Prefetch(line);
  std::vector<Record> records;
  records.reserve(lines.size());
  for (const IndexLine& line : lines) records.push_back(Read(line));
  return records;
}

void TReadStructure::Append(RecordKind kind, SjisView record, LinkKind link) {
  // A bad record throws before anything is stored. Records that Merge would skip are not held back
  // here; the caller can ask Skips.
  CheckRecord(kind, record);
  if (IsIndexed(kind)) return Indexed(kind).Append(record, link);
  Daily(kind).Append(record, link);
}

bool TReadStructure::Skips(RecordKind kind, SjisView record) { return IsSkipped(kind, record); }

MergeOutcome TReadStructure::Merge(RecordKind kind, SjisView record, const ReplaceRule& replaces) {
  constexpr int DetailLength = 30;
  CheckRecord(kind, record);
  // This comes after the check, so a malformed record throws even if its content would have it
  // skipped.
  if (IsSkipped(kind, record)) return MergeOutcome::Skipped;
  if (!IsIndexed(kind)) return Daily(kind).Merge(record, replaces);
  try {
    return Indexed(kind).Merge(record, replaces);
  } catch (const FileError& error) {
    // The box, and the line with the whole record, are the caller's.
    context_->log.LogErrorQuiet(Result::Failure, QString("FormMain - SetIndex") + FormatOf(kind).name, error.what(),
                                record.Left(DetailLength).ToText());
    throw;
  }
}

void TReadStructure::Overwrite(RecordKind kind, SjisView record) {
  CheckRecord(kind, record);
  Indexed(kind).Overwrite(record);
}

void TReadStructure::StartWriting(RecordKind kind) { Indexed(kind).StartWriting(); }

void TReadStructure::UpdateRecords(RecordKind kind, SjisView key,
                                   const std::function<std::optional<Sjis>(SjisView)>& change) {
  Indexed(kind).UpdateRecords(key.Left(FormatOf(kind).group.length), change);
}

void TReadStructure::WriteOut() {
  Attempts attempts;
  for (const auto& files : indexed_) attempts.Try([&] { files->WriteOut(); });
  for (const auto& files : daily_) attempts.Try([&] { files->Close(); });
  // Taken and cleared before either throw, so the next call does not report the same loss again. A
  // failed step takes precedence over the note.
  const QString lost = std::exchange(context_->lostRecordsOf, {});
  attempts.ThrowFirstFailure();
  if (!lost.isEmpty()) throw FileError(lost, "書き込めなかったレコードがあります");
}

void TReadStructure::Flush() {
  try {
    // Records go before the indexes, and both before the commit. EndMerging waits until all of
    // that has succeeded.
    WriteOut();
    for (const auto& files : indexed_) files->WriteIndex();
    context_->unflushed.Commit();
  } catch (...) {
    // What is on disk is unknown now, so the flags stay on until a repair.
    for (const auto& files : indexed_) files->Close();
    throw;
  }
  bool flagsChanged = false;
  // `|=` calls EndMerging for every kind; a short-circuiting `||` would leave out those after the
  // first change. The settings are then saved at most once.
  for (const auto& files : indexed_) flagsChanged |= files->EndMerging();
  if (flagsChanged) context_->SaveFlags();
}

void TReadStructure::RequestRebuild(RecordKind kind) { Indexed(kind).RequestRebuild(); }

// A day kind is out of range here, so `at` throws std::out_of_range. Calls that come straight
// here, such as ListIndex and Overwrite, thus serve indexed kinds only.
IndexedFiles& TReadStructure::Indexed(RecordKind kind) { return *indexed_.at(static_cast<std::size_t>(kind)); }

DayFiles& TReadStructure::Daily(RecordKind kind) {
  // With 7 indexed kinds, kind number 9 is at position 2. For an indexed kind the unsigned
  // subtraction wraps to a huge number, which `at` refuses.
  return *daily_.at(static_cast<std::size_t>(kind) - indexed_.size());
}

}  // namespace sorvane
