/*
 * Breaks an import at its first file operation, then at its second, and so on, lets a second run
 * follow, and compares the store with that of an undisturbed run. Each round starts from a newly
 * prepared sandbox, so faults do not add up. One test covers new records in both import modes, the
 * other code changes to runners already stored.
 */
#include <gtest/gtest.h>

#include "sorvane/foundation/RecordLayouts.h"
#include "tests/import/ImportFixture.h"
#include "tests/support/linux/FileFaults.h"

namespace sorvane {
namespace {

using enum LinkKind;

// A record for every way into the store.
void DeliverFeed(ImportSandbox& sandbox) {
  sandbox.Deliver(Central, "RACE",
                  MakeRunner(2, "2020100001") + MakeRunner(1, "2020100000") +
                      MakeRecord(RaceHeadOf("O1", "1"), OddsRecord::Lengths[0]));
  // The horse comes before the record of its father, so the import has a pedigree to complete as
  // well.
  Sjis offspring = MakeRecord("SK12024010120201000012020", SK::Length);
  offspring.Put(SK::FatherId, "1100000001");
  sandbox.Deliver(Central, "BLDN", offspring + MakeRecord("HN1202401011100000001", HN::Length));
  // The settings must be on disk, since after a kill they are loaded from there.
  sandbox.config.SaveConfig();
}

class FileFault : public testing::TestWithParam<std::tuple<Fault, ImportMode>> {};

// A time stamp that ran ahead of its records, or a horse that left the refuge too early, would show here.
TEST_P(FileFault, AtAnyFileOperationLosesNothingForTheNextRun) {
  const auto [fault, mode] = GetParam();
  const auto run = mode == ImportMode::Setup ? &ImportSandbox::RunSetup : &ImportSandbox::RunDifferential;
  const NoDiskWaits quick;
  ImportSandbox undisturbed;
  DeliverFeed(undisturbed);
  (undisturbed.*run)(Central);
  const StoreContents expected = undisturbed.Contents();

  int n = 1;
  for (;; ++n) {
    ImportSandbox sandbox;
    DeliverFeed(sandbox);
    // False means that the run ended before its nth operation, so every earlier one has had its
    // fault and the loop is done.
    if (!InterruptAt(n, fault, sandbox.config.ProgramFolder, [&] { (sandbox.*run)(Central); })) break;
    // A killed run leaves only its files behind, so the next one must start from the saved
    // settings; after the other faults the same program goes on with those in memory.
    if (fault == Fault::Kill) sandbox.config.LoadConfig();
    (sandbox.*run)(Central);
    ASSERT_EQ(FirstDifference(sandbox.Contents(), expected), "") << "operation " << n;
  }
  // Guards against a loop that ends at once and proves nothing: n > 50 means at least 50
  // interrupted runs.
  EXPECT_GT(n, 50);
}

INSTANTIATE_TEST_SUITE_P(Each, FileFault,
                         testing::Combine(testing::Values(Fault::FailOnce, Fault::FailFromThenOn, Fault::Kill),
                                          testing::Values(ImportMode::Setup, ImportMode::Differential)));

// The changes must meet each runner once: 2 takes the code that 1 gave up, so a runner met twice would end as 6.
TEST(CodeChangeFault, AtAnyFileOperationChangesEachRunnerOnce) {
  const auto prepare = [](ImportSandbox& sandbox) {
    Sjis runners;
    for (const auto& [umaban, horseId, jockey] :
         {std::tuple(1, SjisView("0000000001"), 2), std::tuple(2, SjisView("2020100002"), 1)}) {
      Sjis runner = MakeRunner(umaban, horseId);
      runner.PutNumber(SE::KisyuCode, jockey);
      runners += runner;
    }
    // The runners are stored before any fault, so the interrupted run has only the code changes to
    // bring in.
    sandbox.Import(Regional, "RACE", runners);
    sandbox.Deliver(Regional, "CHAN", CodeChange("KS", 1, 5) + CodeChange("KS", 2, 1) + CodeChange("KS", 5, 6));
    sandbox.config.SaveConfig();
  };
  const NoDiskWaits quick;
  ImportSandbox undisturbed;
  prepare(undisturbed);
  undisturbed.RunDifferential(Regional);
  const StoreContents expected = undisturbed.Contents();

  for (const Fault fault : {Fault::Kill, Fault::FailFromThenOn}) {
    int n = 1;
    for (;; ++n) {
      ImportSandbox sandbox;
      prepare(sandbox);
      if (!InterruptAt(n, fault, sandbox.config.ProgramFolder, [&] { sandbox.RunDifferential(Regional); })) break;
      if (fault == Fault::Kill) sandbox.config.LoadConfig();
      sandbox.RunDifferential(Regional);
      ASSERT_EQ(FirstDifference(sandbox.Contents(), expected), "") << "operation " << n;
      // Equal contents would not show a flag left set, so it is checked on its own.
      ASSERT_FALSE(sandbox.config.CodeChangeUndoFlg) << "operation " << n;
    }
    EXPECT_GT(n, 20);
  }
}

}  // namespace
}  // namespace sorvane
