/*
 * Checks that a record leads to the path of its data file and that the path leads back to the same
 * kind and group. Keys and paths that do not fit the scheme must give an empty path or no file.
 */
#include "sorvane/foundation/DataPaths.h"
#include "tests/foundation/StoreFixture.h"

namespace sorvane {
namespace {

using enum RecordKind;

TEST(DataPaths, ARecordNamesItsFileAndThePathNamesItBack) {
  const Sjis runner = RunnerRecord("202309010511", 3, "2019104567");
  const struct {
    RecordKind kind;
    Sjis record;
    const char* path;
  } cases[] = {
      {SE, runner, "P/Data/SE/201.DAT"},
      {SD, runner, "P/Data/SD/202.DAT"},
      {SK, PedigreeRecord("2019104567"), "P/Data/SK1/2019.DAT"},
      {UM, Horse("2019104567"), "P/Data/UM1/UM.DAT"},
      {HN, NewRecord(HN), "P/Data/HN1/HN.DAT"},
      {RA, NewRecord(RA), "P/Data/RA/RA.DAT"},
      {HR, NewRecord(HR), "P/Data/HR/HR.DAT"},
      {O3, RaceRecord(O3, "202309010511"), "P/Data/O3/2023/0901.DAT"},
      {CD, NewRecord(CD), "P/Data/CD/2024/0101.DAT"},
  };
  for (const auto& [kind, record, path] : cases) {
    EXPECT_EQ(GetRecordFileName("P", kind, record), QString(path));
    const DataFile file{kind, Sjis(record[FormatOf(kind).group])};
    // Backslashes and small letters must not matter on the way back.
    EXPECT_TRUE(DataFileOfPath(QString(path).replace('/', '\\').toLower()) == file) << path;
  }
}

// SE takes three characters, so "20" is too short; 競1 fills three bytes in Shift-JIS and is still
// refused.
TEST(DataPaths, OnlyLettersAndDigitsNameAFile) {
  for (const char* key : {"../", "20", "2 1", "a\\b", "競1"})
    EXPECT_EQ(DatPath("P", SE, Sjis::FromText(key)), "") << key;
  for (const char* path : {"P/Data/SE/SE.IDX", "P/Data/SE/2019.DAT", "P/Data/SE/201.DAT.new", "P/SE/201.DAT", ""}) {
    EXPECT_FALSE(DataFileOfPath(path)) << path;
  }
}

TEST(DataPaths, ReceivedTypesFindTheirKind) {
  EXPECT_EQ(RecordKindOfType("NU"), UM);
  EXPECT_EQ(RecordKindOfType("TC"), RA);
  EXPECT_EQ(RecordKindOfType("O6"), O6);
  // SD is a kind of record, yet no received type leads to it.
  EXPECT_FALSE(RecordKindOfType("SD"));
  EXPECT_FALSE(RecordKindOfType("WH"));
}

}  // namespace
}  // namespace sorvane
