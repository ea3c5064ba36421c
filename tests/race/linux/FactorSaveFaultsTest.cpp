#include <gtest/gtest.h>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/race/FactorStatistics.h"
#include "sorvane/race/ReferenceTables.h"
#include "tests/support/Sandbox.h"
#include "tests/support/linux/FileFaults.h"

namespace sorvane {
namespace {

// Whichever file operation of a save fails, the user hears of an error and not of success, and the settings still
// describe the old table. The file holds the old table whole, unless only the last steps failed after the new one was
// in place; the loaded tables hold what the file holds.
TEST(FactorSaveFaults, LeaveTheOldTableAndItsConditions) {
  const NoDiskWaits quick;
  const Sjis oldTable("0511160001 50.00000000002000000001\r\n");
  const std::vector<Sjis> lines{Sjis("0511160003 25.00000000004000000001")};
  const TotalsConditions run{Factor::Umaban, {QDate(2023, 1, 1), QDate(2023, 12, 31)}, 6, 1};
  int oldKept = 0;
  int n = 1;
  for (;; ++n) {
    Sandbox box;
    ReferenceTables tables(box.services);
    RewriteFile(tables.FactorPath(Factor::Umaban), oldTable);
    Result result = Result::Ok;
    if (!InterruptAt(n, Fault::FailOnce, box.config.ProgramFolder, [&] {
          result = SaveFactorTable(box.services, tables, Factor::Umaban, lines, {run, {{}, "6", "1"}});
        }))
      break;
    const Sjis file = ReadFile(tables.FactorPath(Factor::Umaban));
    if (result == Result::Ok) {
      EXPECT_EQ(file, lines.front() + "\r\n") << "operation " << n;
      continue;
    }
    EXPECT_EQ(result, Result::Failure) << "operation " << n;
    EXPECT_TRUE(file == oldTable || file == lines.front() + "\r\n") << "operation " << n;
    EXPECT_EQ(tables.Table(Factor::Umaban).Lines().front(), SplitLines(file).front()) << "operation " << n;
    oldKept += file == oldTable;
    EXPECT_FALSE(box.messenger.shown.contains("保存しました。")) << "operation " << n;
    EXPECT_TRUE(box.LogText().contains("予想ファクター集計 - 保存")) << "operation " << n;
    EXPECT_TRUE(box.config.FacterSyukei[2].FacterSyukeiDef) << "operation " << n;
    EXPECT_NE(box.config.SyukeiFacterIndex, 3) << "operation " << n;
  }
  EXPECT_GT(oldKept, 0);
}

}  // namespace
}  // namespace sorvane
