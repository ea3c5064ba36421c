// A set-up of both links killed in its regional part, then what a user does next: the program's start-up and a set-up,
// another set-up straight away, or a central one only. The store must end as the awkward feed's ledger says, codes
// included, whichever comes next.
#include <gtest/gtest.h>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "standin/racing/Awkward.h"
#include "tests/import/ImportFixture.h"
#include "tests/support/linux/FileFaults.h"

namespace sorvane {
namespace {

using enum LinkKind;

// Both links' imports at the start of the program, the store made ready first.
void StartUp(ImportSandbox& in) {
  in.config.LoadConfig();
  ASSERT_EQ(FinishLeftOverWork(in.services, in.monitor), Result::Ok);
  for (const LinkKind link : {Central, Regional}) in.Link(link).ImportAtStartUp(in.monitor, false);
}

void SetUpBoth(ImportSandbox& in) {
  for (const LinkKind link : {Central, Regional}) in.RunSetup(link);
}

struct Follower {
  const char* name;
  void (*follow)(ImportSandbox&);
  // Only after a kill that left every regional record on disk: the follower itself brings none.
  bool afterTheRead = false;
};

void PrintTo(const Follower& follower, std::ostream* out) { *out << follower.name; }

const Follower Followers[]{
    {"StartUpThenSetup",
     [](ImportSandbox& in) {
       StartUp(in);
       SetUpBoth(in);
     }},
    {"Setup", SetUpBoth},
    {"CentralSetup", [](ImportSandbox& in) { in.RunSetup(Central); }, true},
};

// A feed whose central link sketches regional races, and stamps after all of it: a start-up fetches nothing, and only
// the last one, with the code changes' stamp put back, fetches the code changes.
void Prepare(ImportSandbox& in) {
  in.world.awkward = true;
  in.Publish();
  in.SetTimestamps("20990101000000");
  in.config.SaveConfig();
}

void ExpectTheLedger(ImportSandbox& in) {
  in.config.LoadConfig();
  in.config.SetLastFileTimestampNV(CodeChangeSpec, FirstCodeChangeTime);
  in.config.SaveConfig();
  StartUp(in);
  EXPECT_EQ(QDir(in.Path("Temp")).entryList(QDir::Files), QStringList());
  int regionalRaces = 0;  // among them those that the central link sketched
  for (const standin::LedgerEntry& entry : standin::AwkwardLedger(in.world, in.clock.now)) {
    SCOPED_TRACE(FormatOf(entry.kind).name + (" " + entry.key.ToText().toStdString()));
    ASSERT_EQ(in.Stored(entry.kind, entry.key), entry.record);
    regionalRaces += !entry.central && entry.kind == RecordKind::RA;
  }
  EXPECT_GT(regionalRaces, 0);
  EXPECT_EQ(in.messenger.shown, QStringList());
}

int FromEnvironment(const char* name, int otherwise) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok && value > 0 ? value : otherwise;
}

class KilledSetup : public testing::TestWithParam<Follower> {};

// Every few operations in each test run; SORVANE_KILL_EVERY=1 kills at each of them.
TEST_P(KilledSetup, EndsWithTheLedgerWhateverComesNext) {
  const NoDiskWaits quick;
  ImportSandbox start;
  Prepare(start);
  start.RunSetup(Central);
  ImportSandbox undisturbed;
  CopySandbox(start, undisturbed);
  const int operations = CountFileOperations(undisturbed.Path("."), [&] { undisturbed.RunSetup(Regional); });
  ASSERT_GT(operations, 20);
  ExpectTheLedger(undisturbed);

  // The operations of the regional part until its sort begins, when every record is on disk.
  ImportSandbox stopped;
  CopySandbox(start, stopped);
  stopped.monitor.StopAt("> ソート開始", 1);
  const int read = CountFileOperations(stopped.Path("."), [&] { stopped.RunSetup(Regional); });
  ASSERT_TRUE(stopped.monitor.stopped);

  const int first = GetParam().afterTheRead ? read : 1;
  const int every = FromEnvironment("SORVANE_KILL_EVERY", std::max((operations - first) / 16, 1));
  for (int n = first; n <= operations; n += every) {
    SCOPED_TRACE(testing::Message() << "operation " << n << " of " << operations);
    ImportSandbox sandbox;
    CopySandbox(start, sandbox);
    ASSERT_TRUE(InterruptAt(n, Fault::Kill, sandbox.Path("."), [&] { sandbox.RunSetup(Regional); }));
    // This process has not touched the store since, so with the settings read anew it is the next start.
    sandbox.config.LoadConfig();
    GetParam().follow(sandbox);
    ExpectTheLedger(sandbox);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(After, KilledSetup, testing::ValuesIn(Followers), testing::PrintToStringParamName());

}  // namespace
}  // namespace sorvane
