/*
 * Breaks off the store's file work at one operation after another and checks that earlier records
 * survive. Two fixed feeds drive it: Stored is written first and Arriving is the work that gets
 * interrupted, either as an append with a sort and index build or as a run of merges. After each
 * interruption a NextRun, which knows only the files, must find the old records, have matching
 * data and index files, and be able to repeat the work.
 */
#include <QDir>

#include "tests/foundation/StoreFixture.h"
#include "tests/support/linux/FileFaults.h"

namespace sorvane {
namespace {

using Kind = RecordKind;
using Feed = std::vector<std::pair<Kind, Sjis>>;

// Out of key order, over several files of each split kind.
Feed MakeFeed(const std::string& day, std::initializer_list<std::string> horses) {
  Feed feed;
  int umaban = 9;
  for (const std::string& horse : horses) {
    feed.emplace_back(Kind::UM, Horse(horse));
    // The runner number falls from 8 while the feed goes on, so these records arrive in descending
    // order and the store has to sort them.
    feed.emplace_back(Kind::SD, RunnerRecord(day + "0511", --umaban, horse));
    feed.emplace_back(Kind::SE, feed.back().second);
    // The key joins a fixed date with the feed's day and the horse's last two digits, for example
    // 20240601 08 05. So the odds of both feeds land in the same day file without sharing a key.
    feed.emplace_back(Kind::O1, RaceRecord(Kind::O1, "20240601" + day.substr(6) + horse.substr(8)));
  }
  return feed;
}

// Both feeds hold horse 2019100003 with identical bytes. That tests a duplicate, and lets
// ExpectHolds still find Stored unchanged after Arriving has gone in.
const Feed Stored = MakeFeed("20240608", {"2021100005", "2019100003", "2021100004"});
const Feed Arriving = MakeFeed("20240601", {"2021100009", "2019100003", "2009100001", "2021100002"});

// Flush has to come last: it is the call that throws when records could not be written, and Sweep
// takes a normal return as the promise that they are stored.
void MergeAll(TReadStructure& store, const Feed& feed) {
  for (const auto& [kind, record] : feed) store.Merge(kind, record, Always);
  store.Flush();
}

// Sweep runs this again over whatever an interrupted run left, so records appended twice must come
// out of the sort and index build once.
void SetUpWith(TReadStructure& store, const Feed& feed) {
  for (const auto& [kind, record] : feed) store.Append(kind, record);
  SortAndIndex(store);
}

void ExpectHolds(TReadStructure& store, const Feed& feed) {
  for (const auto& [kind, record] : feed) {
    EXPECT_TRUE(store.Find(kind, KeyOf(record, FormatOf(kind).indexKey)) == record) << record[{1, 40}].Bytes();
  }
}

// Judged from the files alone: the lines ascend, each points at its record, and each record has its line.
void ExpectFilesInStep(const QString& folder, Kind kind) {
  // Rebuilds the index from the data files. Each expected line is the record's key, the file's
  // group and the record's number in that file, counted from 0 in eight digits; for an unsplit
  // kind the group is empty.
  const RecordFormat& format = FormatOf(kind);
  std::vector<Sjis> lines;
  Sjis counts;
  for (const QString& name : ListFiles(KindFolder(folder, kind))) {
    // A leftover .new file would mean that a replacement was neither finished nor cleared away.
    EXPECT_FALSE(name.endsWith(".new"));
    if (!name.endsWith(".DAT")) continue;
    const Sjis bytes = ReadFile(KindFolder(folder, kind) + '/' + name);
    const Sjis group = Sjis::FromText(name.left(format.group.length));
    // A remainder would be a half-written record, and the numbers below would no longer point at
    // record starts.
    ASSERT_EQ(bytes.size() % format.length, 0);
    const Repeated records{1, format.length, bytes.size() / format.length};
    for (int number = 0; number < records.count; ++number) {
      lines.push_back(KeyOf(bytes[records[number]], format.indexKey) + group + Sjis::FromNumber(number, 8));
    }
    counts += group + Sjis::FromNumber(records.count, 8) + CrLf;
  }
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(ReadFile(IdxPath(folder, kind)), JoinLines(lines));
  // Only kinds split into groups have a file of record counts to compare.
  EXPECT_TRUE(format.group.length == 0 || ReadFile(MaxRowPath(folder, kind)) == counts);
}

class StoreInterruption : public testing::TestWithParam<Fault> {
 protected:
  // Hundreds of sandboxes come and go much faster in memory.
  void SetUp() override {
    if (QFileInfo("/dev/shm").isWritable()) qputenv("TMPDIR", "/dev/shm");
  }
  // Puts the folder back for tests that run later in the same process.
  void TearDown() override { qputenv("TMPDIR", temporaryFolder_); }

  // Interrupts `work`, which stores Arriving, at each of its file operations in turn.
  void Sweep(void (*work)(TReadStructure&, const Feed&)) {
    const NoDiskWaits quick;
    int n = 1;
    // Ends at the first failing operation, because the later ones would mostly repeat the same
    // message.
    for (; !HasFailure(); ++n) {
      SCOPED_TRACE("interrupted at operation " + std::to_string(n));
      Sandbox box;
      MergeAll(box.store, Stored);
      // Everything in Stored must be in the files before another run opens them.
      box.store.Close();
      bool reportedDone = false;
      const bool interrupted = InterruptAt(n, GetParam(), box.config.ProgramFolder, [&] {
        NextRun run(box);
        work(run.store, Arriving);
        // Reached only if the work returned normally. Otherwise Arriving may be missing
        // afterwards, but Stored may not.
        reportedDone = true;
      });

      NextRun next(box);
      ExpectHolds(next.store, Stored);
      if (reportedDone) ExpectHolds(next.store, Arriving);
      for (const Kind kind : {Kind::UM, Kind::SE, Kind::SD}) ExpectFilesInStep(box.config.ProgramFolder, kind);

      // Repeating the work must mend whatever the interruption left half done.
      work(next.store, Arriving);
      ExpectHolds(next.store, Stored);
      ExpectHolds(next.store, Arriving);
      // Three and four horses with one in common make 6. The runners and the odds have no key in
      // common, so they make 7.
      EXPECT_EQ(AllRecords(next.store, Kind::UM).size(), 6U);
      EXPECT_EQ(AllRecords(next.store, Kind::SD).size(), 7U);
      EXPECT_EQ(FileSizeOf(box.Path("Data/O1/2024/0601.DAT")), 7 * OddsRecord::Lengths[0]);
      // No interruption means that the work has fewer than n operations, so all of them have been
      // tried.
      if (!interrupted) break;
    }
    // If the faults were not hooked in, the loop would end at n = 1 with every check passed.
    EXPECT_GT(n, 50) << "the file operations were not seen";
  }

 private:
  // Read at construction, before SetUp changes TMPDIR.
  const QByteArray temporaryFolder_ = QDir::tempPath().toLocal8Bit();
};

TEST_P(StoreInterruption, ASetUpWithItsSortAndIndexBuildLosesNothing) { Sweep(SetUpWith); }

TEST_P(StoreInterruption, ARunOfMergesLosesNothing) { Sweep(MergeAll); }

// Indexed by the position of the parameter, so the order must match the values given below.
constexpr std::array FaultNames{"FailOnce", "FailFromThenOn", "Kill"};

INSTANTIATE_TEST_SUITE_P(EveryOperation, StoreInterruption,
                         testing::Values(Fault::FailOnce, Fault::FailFromThenOn, Fault::Kill),
                         [](const auto& info) { return FaultNames[info.index]; });

// The files fail during a Find, but the Flush after it must still throw, or the writer would
// believe its record stored. The second Flush shows that the loss is reported once and does not
// stick.
TEST(StoreFailure, RecordsThatAReaderLostStillFailTheWritersFlush) {
  Sandbox box;
  PutRecord(box.store, RaceRecord(Kind::O1, "202406010511"));
  InterruptAt(1, Fault::FailFromThenOn, box.config.ProgramFolder, [&] { box.store.Find(Kind::O1, "202406020511"); });
  EXPECT_THROW(box.store.Flush(), FileError);
  EXPECT_NO_THROW(box.store.Flush());
}

}  // namespace
}  // namespace sorvane
