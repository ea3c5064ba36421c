#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/import/Interruptions.h"

namespace sorvane {
namespace {

class KilledImport : public InterruptedImport {};

TEST_P(KilledImport, EndsWithTheSameStoreAfterTheNextRun) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    sandbox.monitor.StopAt(GetParam().line, GetParam().polls, [] { raise(SIGKILL); });
    Run(sandbox);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  // This process has not touched the store yet, so with the settings read anew it is the next start.
  sandbox.config.LoadConfig();
  ExpectTheNextRunToMendIt();
}

INSTANTIATE_TEST_SUITE_P(During, KilledImport, testing::ValuesIn(Interruptions), testing::PrintToStringParamName());

}  // namespace
}  // namespace sorvane
