// Kills each long job of the store, or fills the disk under it, at moments that a seed picks, and lets the next start
// finish it: the store must end as the same job leaves it undisturbed.
//
// A few seeds run with every test run. For a soak, set SORVANE_FAULT_SEEDS to how many seeds each job and fault is to
// get, and SORVANE_FAULT_FIRST_SEED to start elsewhere (to repeat a seed that failed, say).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <random>
#include <set>

#include <QPushButton>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/foundation/ui/FormIndexRemake.h"
#include "standin/racing/Awkward.h"
#include "tests/import/ImportFixture.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/linux/FileFaults.h"

namespace sorvane {
namespace {

using enum LinkKind;

// One long job, from the state that `prepare` brings a sandbox to; the next start finishes it by running it again. They
// do the same in every sandbox.
struct Job {
  const char* name;
  void (*prepare)(ImportSandbox&);
  void (*run)(ImportSandbox&);
  bool soundBeforeItsFinish;  // the job changes no record, so the store must read right even before it is finished
  bool awkward = false;       // on a feed as awkward as the real links' feeds, whose ledger the store must match
};

void PrintTo(const Job& job, std::ostream* out) { *out << job.name; }

void Publish(ImportSandbox& sandbox) { sandbox.Publish(); }

void PublishAwkward(ImportSandbox& sandbox) {
  sandbox.world.awkward = true;
  sandbox.Publish();
}

// Whether the store holds what the awkward feed's ledger says for the link's keys. A set-up fetches no code changes,
// so runners are compared without their codes, which the ledger has as they read after the changes.
void ExpectTheLedger(ImportSandbox& sandbox, LinkKind link, const standin::WorldOptions& world) {
  const auto withoutCodes = [](Sjis runner) {
    if (runner.empty()) return runner;
    runner.Put(SE::KisyuCode, "     ");
    runner.Put(SE::TrainerCode, "     ");
    return runner;
  };
  int checked = 0;
  for (const standin::LedgerEntry& entry : standin::AwkwardLedger(world, sandbox.clock.now)) {
    if (entry.central != (link == Central)) continue;
    ++checked;
    SCOPED_TRACE(FormatOf(entry.kind).name + (" " + entry.key.ToText().toStdString()));
    const Sjis stored = sandbox.Stored(entry.kind, entry.key);
    if (entry.kind == RecordKind::SE) {
      EXPECT_EQ(withoutCodes(stored), withoutCodes(entry.record));
    } else {
      EXPECT_EQ(stored, entry.record);
    }
  }
  EXPECT_GT(checked, 0);
}

// A store set up a week ago, and a week of racing since.
void SetUpAWeekAgo(ImportSandbox& sandbox) {
  const QDateTime now = sandbox.clock.now;
  sandbox.clock.now = now.addDays(-7);
  sandbox.Publish();
  for (const LinkKind link : {Central, Regional}) sandbox.RunSetup(link);
  sandbox.clock.now = now;
  sandbox.Publish();
}

// The same, brought up to date, and then a jockey's code that is handed on to another at once: a runner changed twice
// would show.
void SetUpAWeekAgoAndHandOnACode(ImportSandbox& sandbox) {
  SetUpAWeekAgo(sandbox);
  sandbox.RunDifferential(Regional);
  std::set<int> codes;
  for (const IndexLine& line : sandbox.store.ListIndex(RecordKind::SE, {})) {
    codes.insert(sandbox.store.Read(line)[SE::KisyuCode].ToInt());
    if (codes.size() == 2) break;
  }
  ASSERT_EQ(codes.size(), 2);
  sandbox.Deliver(Regional, "CHAN",
                  CodeChange("KS", *codes.begin(), 99001) + CodeChange("KS", *codes.rbegin(), *codes.begin()));
}

void SetUpBoth(ImportSandbox& sandbox) {
  sandbox.Publish();
  for (const LinkKind link : {Central, Regional}) sandbox.RunSetup(link);
}

void ImportCodeChanges(ImportSandbox& sandbox) {
  sandbox.imports.regional.RunImport({ImportMode::CodeChange, {{CodeChangeSpec, FirstCodeChangeTime}}},
                                     sandbox.monitor);
}

void RemakeIndexes(ImportSandbox& sandbox) {
  const BoxAnswerer user;
  TfrmIndexRemake form(sandbox.services, nullptr);
  form.findChild<QPushButton*>("btnExec")->click();
}

void SetUpCentral(ImportSandbox& in) { in.RunSetup(Central); }
void SetUpRegional(ImportSandbox& in) { in.RunSetup(Regional); }
void ImportCentral(ImportSandbox& in) { in.RunDifferential(Central); }
void ImportRegional(ImportSandbox& in) { in.RunDifferential(Regional); }

const Job Jobs[]{
    {"CentralSetup", Publish, SetUpCentral, false},
    {"RegionalSetup", Publish, SetUpRegional, false},
    {"CentralDifferential", SetUpAWeekAgo, ImportCentral, false},
    {"RegionalDifferential", SetUpAWeekAgo, ImportRegional, false},
    {"CodeChanges", SetUpAWeekAgo, ImportCodeChanges, false},
    {"HandedOnCode", SetUpAWeekAgoAndHandOnACode, ImportRegional, false},
    {"IndexRemaking", SetUpBoth, RemakeIndexes, true},
    {"AwkwardCentralSetup", PublishAwkward, SetUpCentral, false, true},
    {"AwkwardRegionalSetup", PublishAwkward, SetUpRegional, false, true},
};

int FromEnvironment(const char* name, int otherwise) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : otherwise;
}

// Runs `work` in a child process, so that this one keeps nothing of what it did in memory. False when the child did
// not end normally.
bool InChild(const std::function<void()>& work) {
  const int status = ChildStatus(work);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class RandomFault : public testing::TestWithParam<std::tuple<Job, Fault>> {
 protected:
  const Job& job = std::get<0>(GetParam());
  const Fault fault = std::get<1>(GetParam());
};

TEST_P(RandomFault, TheNextStartEndsWithTheStoreOfAnUndisturbedRun) {
  const NoDiskWaits quick;
  ImportSandbox undisturbed;
  ImportSandbox start;
  job.prepare(undisturbed);
  CopySandbox(undisturbed, start);
  const int operations = CountFileOperations(undisturbed.Path("."), [&] { job.run(undisturbed); });
  const StoreContents expected = undisturbed.Contents();
  ASSERT_GT(operations, 0);
  ASSERT_EQ(undisturbed.messenger.shown, QStringList());
  const LinkKind link = std::string_view(job.name).find("Central") != std::string_view::npos ? Central : Regional;
  if (job.awkward) ExpectTheLedger(undisturbed, link, undisturbed.world);

  const int first = FromEnvironment("SORVANE_FAULT_FIRST_SEED", 1);
  const int count = FromEnvironment("SORVANE_FAULT_SEEDS", 2);
  for (int seed = first; seed < first + count; ++seed) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    const int n = std::uniform_int_distribution(1, operations)(random);
    // A program that met a full disk may go on once there is room again, rather than start anew.
    const bool goesOn = fault != Fault::Kill && std::bernoulli_distribution()(random);
    // And the next start may meet the same fault again, at a moment of its own.
    const int again =
        std::bernoulli_distribution(0.3)(random) ? std::uniform_int_distribution(1, operations)(random) : 0;
    SCOPED_TRACE(testing::Message() << "seed " << seed << ": operation " << n << " of " << operations
                                    << (goesOn ? ", then the same run again" : "")
                                    << (again > 0 ? ", and operation " + std::to_string(again) + " of the next" : ""));

    ImportSandbox sandbox;
    CopySandbox(start, sandbox);
    ASSERT_TRUE(InChild([&] {
      const bool hit = InterruptAt(n, fault, sandbox.Path("."), [&] { job.run(sandbox); });
      if (goesOn) job.run(sandbox);
      if (!hit) throw std::logic_error("the job ended before the fault");
    }));
    if (again > 0) {
      ASSERT_TRUE(InChild([&] {
        sandbox.config.LoadConfig();
        std::ignore = InterruptAt(again, fault, sandbox.Path("."), [&] {
          std::ignore = FinishLeftOverWork(sandbox.services, sandbox.monitor);
          job.run(sandbox);
        });
      }));
    }

    // This process has not touched the store, so with the settings read anew it is the next start.
    sandbox.config.LoadConfig();
    ASSERT_EQ(FinishLeftOverWork(sandbox.services, sandbox.monitor), Result::Ok);
    if (job.soundBeforeItsFinish) {
      ASSERT_EQ(FirstDifference(sandbox.Contents(), expected), "");
    }
    job.run(sandbox);
    EXPECT_EQ(QDir(sandbox.Path("Temp")).entryList(QDir::Files), QStringList());
    EXPECT_FALSE(sandbox.config.SEImportFlg || sandbox.config.SDImportFlg || sandbox.config.SKImportFlg ||
                 sandbox.config.CodeChangeUndoFlg);
    ASSERT_EQ(FirstDifference(sandbox.Contents(), expected), "");
    EXPECT_EQ(sandbox.messenger.shown, QStringList());
    if (job.awkward) ExpectTheLedger(sandbox, link, undisturbed.world);
  }
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Job, Fault>>& info) {
  return std::string(std::get<0>(info.param).name) + NameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Each, RandomFault,
                         testing::Combine(testing::ValuesIn(Jobs), testing::Values(Fault::Kill, Fault::FailFromThenOn)),
                         NameOf);

}  // namespace
}  // namespace sorvane
