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
  Sjis offspring = MakeRecord("SK12024010120201000012020", SK::Length);
  offspring.Put(SK::FatherId, "1100000001");
  sandbox.Deliver(Central, "BLDN", offspring + MakeRecord("HN1202401011100000001", HN::Length));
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
    if (!InterruptAt(n, fault, sandbox.config.ProgramFolder, [&] { (sandbox.*run)(Central); })) break;
    if (fault == Fault::Kill) sandbox.config.LoadConfig();
    (sandbox.*run)(Central);
    ASSERT_EQ(FirstDifference(sandbox.Contents(), expected), "") << "operation " << n;
  }
  EXPECT_GT(n, 50);
}

INSTANTIATE_TEST_SUITE_P(Each, FileFault,
                         testing::Combine(testing::Values(Fault::FailOnce, Fault::FailFromThenOn, Fault::Kill),
                                          testing::Values(ImportMode::Setup, ImportMode::Differential)));

}  // namespace
}  // namespace sorvane
