#include <QFile>

#include "sorvane/foundation/store/RecordFile.h"
#include "tests/foundation/StoreFixture.h"

namespace sorvane {
namespace {

using Kind = RecordKind;
using testing::ElementsAre;
using testing::HasSubstr;

class ReadStructure : public testing::Test, public Sandbox {
 protected:
  std::string FileBytes(const char* name) { return std::string(ReadFile(Path(name)).Bytes()); }
};

TEST_F(ReadStructure, MergesWriteTheFilesInTheirFixedFormats) {
  const Sjis later = RunnerRecord("202406020511", 7, "2021100001");
  const Sjis earlier = RunnerRecord("202406010511", 12, "2021100001");
  for (const Sjis& record :
       {later, earlier, RunnerRecord("201912220611", 1, "1999100002"), Horse("2021100001"),
        RaceRecord(Kind::RA, "202406020511"), RaceRecord(Kind::RA, "202406010511"), PedigreeRecord("2021100001")}) {
    PutRecord(store, record);
  }
  EXPECT_TRUE(NextRun(*this).config.SEImportFlg);
  store.Flush();

  EXPECT_FALSE(NextRun(*this).config.SEImportFlg);
  EXPECT_EQ(ReadFile(Path("Data/SE/202.DAT")), later + earlier);
  EXPECT_EQ(FileBytes("Data/SE/SE.IDX"),
            "19991000022019122206110119900000000\r\n"
            "20211000012024060105111220200000001\r\n"
            "20211000012024060205110720200000000\r\n");
  EXPECT_EQ(FileBytes("Data/SD/SD.IDX"),
            "20191222061101199910000220100000000\r\n"
            "20240601051112202110000120200000001\r\n"
            "20240602051107202110000120200000000\r\n");
  EXPECT_EQ(FileBytes("Data/SE/SEMaxRow.IDX"), "19900000001\r\n20200000002\r\n");
  EXPECT_EQ(FileBytes("Data/RA/RA.IDX"), "20240601051100000001\r\n20240602051100000000\r\n");
  EXPECT_EQ(FileBytes("Data/UM1/UM.IDX"), "202110000100000000\r\n");
  EXPECT_EQ(FileBytes("Data/SK1/SK.IDX"), "2021100001202100000000\r\n");
  EXPECT_EQ(FileBytes("Data/SK1/SKMaxRow.IDX"), "202100000001\r\n");
}

TEST_F(ReadStructure, LookUpsSeeNewLinesWhileTheIndexFileWaitsForTheFlush) {
  for (const char* key : {"202406010501", "202406020501", "202406090501"}) PutRecord(store, RaceRecord(Kind::RA, key));
  store.Flush();
  const std::string index = FileBytes("Data/RA/RA.IDX");
  for (const char* key : {"202406080501", "202405310501", "202406010412"}) PutRecord(store, RaceRecord(Kind::RA, key));

  std::vector<Sjis> keys;
  for (const IndexLine& line : store.ListIndex(Kind::RA, "20240601", "20240608"))
    keys.push_back(RaceKeyOf(store.Read(line)));
  EXPECT_EQ(Joined(keys).Bytes(),
            "202406010412"
            "202406010501"
            "202406020501"
            "202406080501");
  EXPECT_EQ(store.ListIndex(Kind::RA, "20240601").size(), 2U);
  EXPECT_TRUE(store.Find(Kind::RA, "202405310501"));
  EXPECT_FALSE(store.Find(Kind::RA, "202405310502"));
  EXPECT_FALSE(store.Find(Kind::RA, "20240531"));
  EXPECT_EQ(FileBytes("Data/RA/RA.IDX"), index);
}

TEST_F(ReadStructure, TheRuleDecidesAndDeletedRecordsAreSkipped) {
  for (const Kind kind : {Kind::RA, Kind::O2}) {
    const Sjis first = RaceRecord(kind, "202406010511");
    const Sjis second = With(first, {{RecordHead::MakeDate, "20240602"}});
    EXPECT_FALSE(store.HasData(kind, "20240601"));
    EXPECT_EQ(store.Merge(kind, With(first, {{RecordHead::DataKubun, "0"}}), Always), MergeOutcome::Skipped);
    EXPECT_EQ(store.Merge(kind, first, Never), MergeOutcome::Inserted);
    EXPECT_EQ(store.Merge(kind, second, Never), MergeOutcome::Kept);
    EXPECT_EQ(Sjis(store.Find(kind, "202406010511")), first);
    EXPECT_EQ(store.Merge(kind, second, Always), MergeOutcome::Replaced);
    EXPECT_TRUE(store.HasData(kind, "20240601"));
    store.Close();
    EXPECT_EQ(ReadFile(DatPath(config.ProgramFolder, kind, "20240601")), second);
  }
  const FieldTexts kindA{{RecordHead::DataKubun, "A"}};
  EXPECT_EQ(store.Merge(Kind::RA, RaceRecord(Kind::RA, "202406013001", kindA), Always), MergeOutcome::Inserted);
  EXPECT_EQ(store.Merge(Kind::O1, RaceRecord(Kind::O1, "202406013001", kindA), Always), MergeOutcome::Skipped);
  EXPECT_EQ(store.Merge(Kind::SE, RunnerRecord("202406010511", 0, "2021100001"), Always), MergeOutcome::Skipped);
}

TEST_F(ReadStructure, ARunnerWhoseNumberChangedIsFoundWithinItsRace) {
  const auto runner = [](int horse, int umaban) {
    return RunnerRecord("202406010511", umaban, "202110000" + std::to_string(horse));
  };
  for (int horse = 1; horse <= 5; ++horse) PutRecord(store, runner(horse, horse));
  store.Flush();
  PutRecord(store, runner(1, 8));
  PutRecord(store, runner(1, 9));
  PutRecord(store, runner(2, 7));
  PutRecord(store, runner(2, 2));
  EXPECT_EQ(store.Merge(Kind::SD, runner(3, 6), Never), MergeOutcome::Kept);

  const std::vector expected{runner(2, 2), runner(3, 3), runner(4, 4), runner(5, 5), runner(1, 9)};
  EXPECT_EQ(AllRecords(store, Kind::SD), expected);
  store.Close();
  EXPECT_EQ(AllRecords(store, Kind::SD), expected);
  EXPECT_EQ(AllRecords(store, Kind::SE).size(), 5U);
  EXPECT_EQ(FileSizeOf(Path("Data/SD/202.DAT")), 5 * SE::Length);
  EXPECT_EQ(LogText(), "");
}

TEST_F(ReadStructure, RefusesWhatItCannotStore) {
  const Sjis good = RunnerRecord("202406010511", 1, "2021100001");
  for (const Sjis& bad : {With(good, {{SE::HorseId, "../"}}), Sjis(good.View().Drop(1)), Sjis(SE::Length, '1')}) {
    EXPECT_THROW(store.Append(Kind::SE, bad), RecordError);
    EXPECT_THROW(store.Merge(Kind::SE, bad, Always), RecordError);
  }
  EXPECT_THROW(store.Append(Kind::O1, RaceRecord(Kind::O1, "../../xx0511")), RecordError);
  EXPECT_FALSE(QFile::exists(Path("Data")));
}

// A kind's files change only after its rebuild flag is saved, and a settings file that cannot take the flag is named.
TEST_F(ReadStructure, NothingIsStoredWhileTheSettingsCannotBeSaved) {
  EnsureFolder(Path("sorvane.ini"));
  try {
    PutRecord(store, RunnerRecord("202406010511", 1, "2021100001"));
    store.Flush();
    ADD_FAILURE() << "stored without its flag";
  } catch (const FileError& error) {
    EXPECT_THAT(error.what(), HasSubstr("sorvane.ini"));
    EXPECT_THAT(error.what(), HasSubstr("設定ファイルを保存できません"));
  }
  EXPECT_EQ(FileSizeOf(Path("Data/SE/202.DAT")), 0);
}

TEST_F(ReadStructure, StoredRecordsCanBeChangedInPlace) {
  const Sjis first = RunnerRecord("202406010511", 1, "2021100001", {{SE::HorseName, "A"}});
  const Sjis second = RunnerRecord("202406010511", 2, "2021100002", {{SE::HorseName, "B"}});
  PutRecord(store, first);
  store.Flush();
  PutRecord(store, second);
  store.UpdateRecords(Kind::SD, "2024", [](SjisView record) { return With(Sjis(record), {{SE::HorseName, "C"}}); });
  store.Overwrite(Kind::SD, first);
  store.Overwrite(Kind::SD, RunnerRecord("202406010511", 3, "2021100003"));
  store.Close();
  EXPECT_THAT(AllRecords(store, Kind::SD), ElementsAre(first, With(second, {{SE::HorseName, "C"}})));
}

TEST_F(ReadStructure, ALineStillFindsItsRecordAfterASort) {
  PutRecord(store, Horse("2021100002"));
  const IndexLine line = store.ListIndex(Kind::UM, {}).at(0);
  store.Append(Kind::UM, Horse("2021100001"));
  EXPECT_EQ(Sjis(store.Read(line)), Horse("2021100002"));
}

TEST_F(ReadStructure, ADayFileIsKeptInKeyOrderAndItsBadLinesArePassedOver) {
  const Sjis first = RaceRecord(Kind::O1, "202406010501"), last = RaceRecord(Kind::O1, "202406010812");
  RewriteFile(Path("Data/O1/2024/0601.dat"), Sjis("O1 cut short\r\n") + last);
  EXPECT_EQ(Sjis(store.Find(Kind::O1, "202406010812")), last);
  EXPECT_THAT(LogText().toStdString(), HasSubstr("長さの不正な行"));
  PutRecord(store, first);
  store.Flush();
  EXPECT_EQ(ReadFile(Path("Data/O1/2024/0601.dat")), first + last);
}

TEST_F(ReadStructure, AppendedDaysGoToTheirFilesWhateverTheirLetterCase) {
  const auto odds = [](const char* key) { return RaceRecord(Kind::O1, key); };
  RewriteFile(Path("Data/O1/2024/0602.dat"), odds("202406020501"));
  for (const char* key : {"202406010501", "202406020502", "202406030501", "202406020503"})
    store.Append(Kind::O1, odds(key));
  store.Flush();
  EXPECT_THAT(ListFiles(Path("Data/O1/2024")), ElementsAre("0601.DAT", "0602.dat", "0603.DAT"));
  EXPECT_EQ(ReadFile(Path("Data/O1/2024/0602.dat")),
            odds("202406020501") + odds("202406020502") + odds("202406020503"));
}

TEST(DamagedStore, IsRepairedWithALogLine) {
  constexpr int Runners = 200;  // more than are checked on opening
  constexpr int Width = 37;
  using Damage = std::function<Sjis(Sjis)>;
  const auto put = [](Field field, const char* text) {
    return [=](Sjis bytes) { return With(bytes, {{field, text}}); };
  };
  const auto cut = [](int count) { return [=](Sjis bytes) { return Sjis(bytes.View().Left(bytes.size() - count)); }; };
  const struct {
    const char* file;
    Damage damage;
    const char* logged;
  } cases[] = {
      {"SE.IDX", cut(5), "インデックスがデータと一致しない"},
      {"SE.IDX", cut(Width), "インデックスがデータと一致しない"},
      {"SE.IDX", cut(Width * Runners), "インデックスがデータと一致しない"},
      {"SE.IDX", [](Sjis bytes) { return Sjis(bytes.size(), '\0'); }, "インデックスがデータと一致しない"},
      {"SE.IDX", put({Width + 28, 8}, "00000077"), "インデックスがデータと一致しない"},
      {"SE.IDX", put({Width + 28, 8}, "99999999"), "インデックスがデータと一致しない"},
      {"SE.IDX", put({Width + 25, 11}, "../-0000001"), "インデックスがデータと一致しない"},
      {"SE.IDX", put({Width + 1, 10}, "2021100zzz"), "インデックスがデータと一致しない"},
      {"SEMaxRow.IDX", put({4, 8}, "0000000x"), "レコード数がデータと一致しない"},
      {"202.DAT", [](Sjis bytes) { return bytes + "SE7"; }, "末尾の不完全なレコード（3バイト）"},
      {"202.DAT", [](Sjis bytes) { return bytes + bytes.View().Left(SE::Length); }, "インデックスがデータと一致しない"},
  };
  std::vector<Sjis> runners;
  for (int horse = 0; horse < Runners; ++horse)
    runners.push_back(RunnerRecord("202406010511", 1, std::to_string(2021100000 + horse)));
  for (const auto& [file, damage, logged] : cases) {
    SCOPED_TRACE(&file - &cases[0].file);
    Sandbox box;
    for (const Sjis& runner : runners) box.store.Merge(Kind::SE, runner, Always);
    box.store.Close();
    const QString path = box.Path("Data/SE/") + file;
    const Sjis sound = ReadFile(path);
    RewriteFile(path, damage(sound));

    EXPECT_TRUE(AllRecords(box.store, Kind::SE).size() == Runners);
    EXPECT_TRUE(AllRecords(box.store, Kind::SE) == runners);
    EXPECT_TRUE(ReadFile(path) == sound);
    EXPECT_THAT(box.LogText().toStdString(), HasSubstr(logged));
  }
}

TEST(RecordFile, ARecordOutlastsItsWindowInASmallAddressSpace) {
  constexpr int Length = 1 << 20;
  constexpr int Count = 14;
  const Sandbox box;
  AddressSpace oneWindow(4 << 20);
  RecordFile file(box.Path("large"), Length, oneWindow);
  for (int number = 0; number < Count; ++number) {
    file.Append(Sjis(Length, static_cast<char>('a' + number)));
    EXPECT_EQ(file.Peek(number).Byte({Length, 1}), 'a' + number);
  }
  const Record first = file.Read(0);
  for (const int number : {13, 4, 9, 1, 12}) EXPECT_EQ(file.Peek(number).Byte({1, 1}), 'a' + number);
  EXPECT_TRUE(first == Sjis(Length, 'a'));
}

}  // namespace
}  // namespace sorvane
