#include <gmock/gmock.h>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "standin/racing/Awkward.h"
#include "tests/import/Interruptions.h"

namespace sorvane {
namespace {

using enum LinkKind;

// Imports a month of racing day by day, and the same files by a set-up, and tells whether both stores are alike; on an
// awkward feed, also whether they hold what its ledger says.
void ExpectASetupAndDailyRunsToGiveTheSameStore(bool awkward) {
  ImportSandbox daily;
  daily.world.awkward = awkward;
  daily.SetTimestamps("20050101000000");
  const QDateTime end = daily.clock.now;
  for (daily.clock.now = end.addDays(-30); daily.clock.now <= end; daily.clock.now = daily.clock.now.addDays(1)) {
    daily.Publish();
    for (const LinkKind link : {Central, Regional}) daily.RunDifferential(link);
  }

  // The very same files, so each race comes twice: as a card and with its results.
  ImportSandbox setup;
  ASSERT_TRUE(QDir(setup.Path("links")).removeRecursively());
  ASSERT_TRUE(QDir().rename(daily.Path("links"), setup.Path("links")));
  for (const LinkKind link : {Central, Regional}) setup.RunSetup(link);
  // Fetched again and again, the code changes change nothing more.
  for (int run = 0; run < (awkward ? 3 : 1); ++run)
    setup.imports.regional.RunImport({ImportMode::CodeChange, {{CodeChangeSpec, FirstCodeChangeTime}}}, setup.monitor);

  EXPECT_EQ(FirstDifference(setup.Contents(), daily.Contents()), "");
  EXPECT_EQ(setup.store.ListIndex(RecordKind::RA, {}).size(), setup.Races().size());
  EXPECT_TRUE(QDir(setup.Path("Data/CD")).exists());
  const std::vector<IndexLine> offspring = setup.store.ListIndex(RecordKind::SK, {});
  ASSERT_FALSE(offspring.empty());
  for (const IndexLine& line : offspring)
    EXPECT_FALSE(setup.store.Read(line)[StoredSK::Pedigree][PedigreeBlock::Ancestor(61)].Trimmed().empty());
  EXPECT_EQ(setup.messenger.shown + daily.messenger.shown, QStringList());

  const std::vector<standin::LedgerEntry> ledger = standin::AwkwardLedger(daily.world, end);
  EXPECT_EQ(ledger.empty(), !awkward);
  for (const standin::LedgerEntry& entry : ledger) {
    SCOPED_TRACE(FormatOf(entry.kind).name + (" " + entry.key.ToText().toStdString()));
    EXPECT_EQ(daily.Stored(entry.kind, entry.key), entry.record);
    EXPECT_EQ(setup.Stored(entry.kind, entry.key), entry.record);
  }
}

TEST(WholeImport, ASetupAndDailyRunsOfOneFeedGiveTheSameStore) { ExpectASetupAndDailyRunsToGiveTheSameStore(false); }

// Deletion marks, resends with one creation date, odds announced twice, cards after results, renumbered runners and
// code changes sent twice.
TEST(WholeImport, ASetupAndDailyRunsOfAnAwkwardFeedGiveTheStoreOfItsLedger) {
  ExpectASetupAndDailyRunsToGiveTheSameStore(true);
}

// However often and in whatever order the data come, the store ends as the one of a day-by-day import: code changes
// that a runner met stay with it when the runner comes again.
TEST(WholeImport, AnAwkwardFeedFetchedAgainGivesTheStoreOfADailyImport) {
  const auto startUp = [](ImportSandbox& in) {
    for (const LinkKind link : {Central, Regional}) in.Link(link).ImportAtStartUp(in.monitor, false);
  };
  const auto setup = [](ImportSandbox& in) {
    for (const LinkKind link : {Central, Regional}) in.RunSetup(link);
  };
  const std::function<void(ImportSandbox&)> orders[]{
      [&](ImportSandbox& in) {
        setup(in);
        startUp(in);
      },
      [&](ImportSandbox& in) {
        startUp(in);
        setup(in);
        startUp(in);
      },
      [&](ImportSandbox& in) {
        startUp(in);
        in.SetTimestamps("20050101000000");
        startUp(in);
      },
  };
  ImportSandbox daily;
  daily.world.awkward = true;
  daily.SetTimestamps("20050101000000");
  const QDateTime end = daily.clock.now;
  for (daily.clock.now = end.addDays(-30); daily.clock.now <= end; daily.clock.now = daily.clock.now.addDays(1)) {
    daily.Publish();
    for (const LinkKind link : {Central, Regional}) daily.RunDifferential(link);
  }
  const StoreContents expected = daily.Contents();
  for (const auto& order : orders) {
    ImportSandbox sandbox;
    sandbox.world.awkward = true;
    sandbox.SetTimestamps("20050101000000");
    sandbox.Publish();
    order(sandbox);
    EXPECT_EQ(FirstDifference(sandbox.Contents(), expected), "");
    EXPECT_EQ(sandbox.messenger.shown, QStringList());
  }
}

TEST(WholeImport, WhatAFailedSetupAppendedIsFinishedByWhicheverComesNext) {
  const std::function<void(ImportSandbox&)> followers[]{
      [](ImportSandbox& in) { in.RunDifferential(Regional); },
      [](ImportSandbox& in) { in.imports.regional.ImportAtStartUp(in.monitor, false); },
      [](ImportSandbox& in) { EXPECT_EQ(in.imports.regional.ImportRTData(OddsDataSpec, TheRace), Result::Ok); },
      [](ImportSandbox& in) { EXPECT_EQ(FinishLeftOverWork(in.services, in.monitor), Result::Ok); },
  };
  const Sjis first = MakeRunner(1, "2020100001");
  const Sjis second = MakeRunner(2, "2020100002");
  for (const auto& follow : followers) {
    ImportSandbox sandbox;
    sandbox.Deliver(Central, "RACE", second + first + second + first);
    sandbox.SetLink(Central, "GetsAfter", "3");
    sandbox.SetAnswer(Central, "Gets", "throw:broken");
    sandbox.RunSetup(Central);
    ASSERT_TRUE(FileExists(sandbox.Path("Temp/SortRefuge.dat")));
    follow(sandbox);
    EXPECT_EQ(ReadFile(sandbox.Path("Data/SE/202.DAT")), first + second);
    EXPECT_EQ(FileSizeOf(sandbox.Path("Data/SE/SE.IDX")), 2 * 37);
    EXPECT_FALSE(FileExists(sandbox.Path("Temp/SortRefuge.dat")));
  }
}

class StoppedImport : public InterruptedImport {};

TEST_P(StoppedImport, EndsWithTheSameStoreAfterTheNextRun) {
  sandbox.monitor.StopAt(GetParam().line, GetParam().polls);
  Run(sandbox);
  ASSERT_TRUE(sandbox.monitor.stopped);
  ExpectTheNextRunToMendIt();
}

INSTANTIATE_TEST_SUITE_P(During, StoppedImport, testing::ValuesIn(Interruptions), testing::PrintToStringParamName());

}  // namespace
}  // namespace sorvane
