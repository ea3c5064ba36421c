#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "sorvane/foundation/Record.h"

namespace sorvane {

class DayFiles;
class IndexedFiles;
class TConfig;
class TErrorLog;
struct StoreContext;

// A record that the store refuses: its length is not its kind's, or its fields name no file. Nothing was changed, and
// fetching it again would not help. what() is a Japanese sentence in UTF-8.
class RecordError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

enum class MergeOutcome {
  Skipped,  // its data kind marks it as deleted, or it is a runner without a horse number
  Inserted,
  Replaced,
  Kept,  // the stored record stays
};

// Whether `received` takes the place of `stored`, which has the same key.
using ReplaceRule = std::function<bool(SjisView stored, SjisView received)>;

// The record store: fixed-length records in data files, found through sorted index files. Files open on first use and
// stay open; nobody else writes them.
//
// A kind's rebuild flag is on, and saved, for as long as its data, index and counts may be out of step. A kind that is
// found flagged or damaged is repaired before it is next read or merged into, so every read sees a consistent store.
//
// Every operation throws FileError when a file fails it.
class TReadStructure {
 public:
  // Touches no file.
  TReadStructure(TConfig& config, TErrorLog& log);
  // Closes the store; a failure goes to the day log.
  ~TReadStructure();

  // Opens and checks every index now, and flags the damaged ones. TSortFileName and TMakeIndex then do in view of
  // the user what the first read would else do in silence.
  void Open();
  // Flushes, and lets go of every file.
  void Close();

  // Reading. All of it sees what was written before, flushed or not.

  // Whether the kind's data file exists; `key` is as for DatPath.
  bool HasData(RecordKind kind, SjisView key = {});
  // The record with this key: a race key for RA, HR and odds, a horse ID for UM and SK, a breeding number for HN, the
  // 24 bytes of SELine or SDLine (whatever their horse number) for SE and SD, and for CD the creation date followed by
  // the code kind and new code.
  Record Find(RecordKind kind, SjisView key);
  // The index lines whose keys begin with `prefix`, ascending: the races of a date (RA), the runners of a race key by
  // horse number (SD), the runs of a horse ID, oldest first (SE).
  std::vector<IndexLine> ListIndex(RecordKind kind, SjisView prefix) { return ListIndex(kind, prefix, prefix); }
  // The same for all prefixes from `first` to `last`, both included: the races of a range of dates.
  std::vector<IndexLine> ListIndex(RecordKind kind, SjisView first, SjisView last);
  Record Read(const IndexLine& line);
  // Find and Read for several records of an indexed kind. They wait for memory once, rather than once for each record.
  std::vector<Record> FindEach(RecordKind kind, std::span<const SjisView> keys);
  std::vector<Record> ReadEach(std::span<const IndexLine> lines);

  // Writing. Writes are buffered, and throw RecordError for a record that cannot be stored.

  // Adds the record to the end of its data file without looking at keys, as a set-up does. The file is first put on
  // the list of those that wait for TSortFileName, with the link that sent it, whose rule its sort follows. Reading an
  // indexed kind in between sorts it there and then.
  void Append(RecordKind kind, SjisView record, LinkKind link = LinkKind::Central);
  // Whether Merge passes the record over: its data kind marks it as deleted, or it is a runner without a horse number.
  // A set-up does not append such a record either, so that it stores what a merge of the same records would.
  static bool Skips(RecordKind kind, SjisView record);
  // Stores the record under its key; `replaces` decides when there is one already. A run of merges costs one pass over
  // the index file, or one rewrite of a day file.
  MergeOutcome Merge(RecordKind kind, SjisView record, const ReplaceRule& replaces);
  // Takes the record of `key`, as for Find, out of its day file; nothing happens when there is none. Only for the kinds
  // without an index.
  void Remove(RecordKind kind, SjisView key);
  // Writes a changed copy of a stored record of an indexed kind back. Nothing happens when its key is not stored.
  void Overwrite(RecordKind kind, SjisView record);
  // Shows `change` every record of one data file of an indexed kind, and writes back those that it returns, whose keys
  // must be as they were. A missing file is passed over.
  void UpdateRecords(RecordKind kind, SjisView key, const std::function<std::optional<Sjis>(SjisView)>& change);

  // Hands all buffered records to the system. Throws also when an earlier failure lost records since the last call.
  // This is enough between the appends of a set-up and its sort, which puts the files on disk itself.
  void WriteOut();
  // The same, and returns once all that was written is safely on disk, with the indexes in step with the merges.
  void Flush();
  // Lets the disk start on what was written to the data files of an indexed kind, so that a long run of overwrites
  // need not wait for all of it at its Flush.
  void StartWriting(RecordKind kind);

  // Switches the kind's rebuild flag on.
  void RequestRebuild(RecordKind kind);

 private:
  friend class TMakeIndex;
  friend class TSortFileName;

  IndexedFiles& Indexed(RecordKind kind);
  DayFiles& Daily(RecordKind kind);

  const std::unique_ptr<StoreContext> context_;
  std::vector<std::unique_ptr<IndexedFiles>> indexed_;
  std::vector<std::unique_ptr<DayFiles>> daily_;
};

}  // namespace sorvane
