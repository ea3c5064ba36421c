#include <random>

#include <QFile>

#include "sorvane/foundation/store/DiskBatch.h"
#include "sorvane/foundation/store/Rbtree.h"
#include "sorvane/foundation/store/RecordFile.h"
#include "tests/foundation/StoreFixture.h"

namespace sorvane {
namespace {

using Kind = RecordKind;
using testing::ElementsAre;

class SortAndIndexing : public testing::Test, public Sandbox {
 protected:
  RecordingMonitor monitor;
};

// A record of the kind with a key out of few, and that key as the kind's data files are ordered.
std::pair<std::string, Sjis> RandomRecord(Kind kind, std::mt19937& random) {
  const auto pick = [&](int from, unsigned count) { return std::to_string(from + static_cast<int>(random() % count)); };
  const std::string race =
      pick(2019, 2) + "0601" + pick(10, 2) + pick(10, kind == Kind::SE || kind == Kind::SD ? 2 : 40);
  const std::string horse = pick(2009, 2) + pick(10000, 20) + "0\xB1"[random() % 2];
  Sjis record = RaceRecord(kind, race);
  const auto put = [&](Field field, const std::string& bytes) { record.Put(field, SjisView(bytes)); };
  std::string key = race;
  if (kind == Kind::SE || kind == Kind::SD) {
    put(SE::HorseId, horse);
    put(SE::Umaban, pick(10, 9));
    key = kind == Kind::SE ? horse + race : race + horse;
  } else if (kind == Kind::UM || kind == Kind::HN || kind == Kind::SK) {
    put(kind == Kind::SK ? StoredSK::HorseId : UM::HorseId, key = horse);
    put(StoredSK::BirthYear, horse);
  }
  put(kind == Kind::SK ? StoredSK::DataKubun : RecordHead::DataKubun, {"07A"[random() % 3]});
  put(kind == Kind::SK ? StoredSK::MakeDate : RecordHead::MakeDate, pick(20240101, 3));
  put({200, 9}, pick(0, 1'000'000'000));
  return {key, record};
}

// Whether a later record takes the place of the kept one, as a central day-by-day import decides: a creation date not
// earlier wins (odds need a later announcement time on an equal date, and these all have the same one), and a race or
// runner of data kind "A" never replaces one of another kind.
bool Replaces(Kind kind, SjisView kept, SjisView later) {
  const Field date = kind == Kind::SK ? StoredSK::MakeDate : RecordHead::MakeDate;
  if (kind == Kind::O1 || kind == Kind::O4) return later[date] > kept[date];
  const bool sketches = kind == Kind::RA || kind == Kind::SE || kind == Kind::SD;
  const bool laterIsSketch = later[RecordHead::DataKubun] == "A";
  const bool keptIsSketch = kept[RecordHead::DataKubun] == "A";
  return later[date] >= kept[date] && !(sketches && laterIsSketch && !keptIsSketch);
}

TEST_F(SortAndIndexing, AgreesWithAMapOnRandomRecordsWithDuplicates) {
  std::mt19937 random(7);
  std::map<Kind, std::map<std::string, Sjis>> model;
  for (int round = 0; round < 2; ++round) {
    for (const Kind kind : {Kind::UM, Kind::RA, Kind::SE, Kind::SD, Kind::HR, Kind::HN, Kind::SK, Kind::O1, Kind::O4}) {
      for (int count = 0; count < 600; ++count) {
        const auto [key, record] = RandomRecord(kind, random);
        store.Append(kind, record);
        const auto [kept, first] = model[kind].try_emplace(key, record);
        if (!first && Replaces(kind, kept->second, record)) kept->second = record;
      }
    }
    SortAndIndex(store);
  }
  EXPECT_FALSE(QFile::exists(Path("Temp/SortRefuge.dat")));

  NextRun next(*this);
  for (const auto& [kind, records] : model) {
    SCOPED_TRACE(FormatOf(kind).name);
    std::map<QString, Sjis> files;
    std::map<Sjis, Sjis> byIndexKey;
    for (const auto& [key, record] : records) {
      files[GetRecordFileName(config.ProgramFolder, kind, record)] += record;
      byIndexKey[KeyOf(record, FormatOf(kind).indexKey)] = record;
    }
    for (const auto& [path, bytes] : files) EXPECT_TRUE(ReadFile(path) == bytes) << path.toStdString();
    std::vector<Sjis> inIndexOrder;
    for (const auto& [key, record] : byIndexKey) {
      EXPECT_TRUE(next.store.Find(kind, key) == record);
      inIndexOrder.push_back(record);
    }
    EXPECT_TRUE(!IsIndexed(kind) || AllRecords(next.store, kind) == inIndexOrder);
  }
  EXPECT_EQ(LogText(), "") << "nothing was left to repair";
}

// A large file is loaded in parts, here three, and gathered in chunks, by several threads, unless the address space is
// too small to keep it mapped.
TEST_F(SortAndIndexing, ALargeFileSortsAsASmallOneDoes) {
  constexpr int Length = 128;
  constexpr int Count = 100'003;
  const TreeKind byHead{{Field{1, 8}}, std::nullopt};
  const auto recordOf = [](int key, int position) {
    Sjis record = Sjis::FromNumber(key, 8) + Sjis::FromNumber(position, 8);
    return record + Sjis(Length - record.size(), 'x');
  };
  std::mt19937 random(11);
  const std::map<std::string, std::function<int(int)>> keyings{
      {"ascending", [](int position) { return 2 * position; }},
      {"turning back only where two parts meet",
       [](int position) { return position == Count / 3 ? 2 * position - 3 : 2 * position; }},
      {"random with repeats", [&](int /*position*/) { return static_cast<int>(random() % 30'000); }},
  };
  for (const std::int64_t space : {AddressSpace::DefaultLimit, std::int64_t{4} << 20}) {
    for (const auto& [name, keyOf] : keyings) {
      const std::string trace = name + (space == AddressSpace::DefaultLimit ? "" : ", small address space");
      SCOPED_TRACE(trace);
      AddressSpace addressSpace(space);
      const QString path = Path(QString::fromStdString(trace));
      RecordFile file(path, Length, addressSpace);
      std::map<Sjis, Sjis> model;
      for (int position = 0; position < Count; ++position) {
        const Sjis record = recordOf(keyOf(position), position);
        file.Append(record);
        model.try_emplace(Sjis(record.View().Left(8)), record);
      }
      file.WriteOut();
      const Sjis unsorted = ReadFile(path);

      const bool sorted = SortFileWithTree(byHead, file, monitor);
      Sjis expected;
      for (const auto& [key, record] : model) expected += record;
      EXPECT_EQ(sorted, expected != unsorted);
      if (sorted) {
        EXPECT_TRUE(ReadFile(NextVersionOf(path)) == expected);
      }
    }
  }
}

TEST_F(SortAndIndexing, ReportsItsSteps) {
  store.Append(Kind::SK, PedigreeRecord("2021100001"));
  store.Append(Kind::UM, Horse("2021100001"));
  store.RequestRebuild(Kind::HN);
  TSortFileName(store, monitor).SortRecordFiles();
  TMakeIndex(store, monitor).MakeIndexFiles();

  EXPECT_THAT(monitor.lines,
              ElementsAre("", "> ソート開始", "> " + Path("Data/SK1/2021.DAT"), "> " + Path("Data/UM1/UM.DAT"),
                          "> ソート終了", "", "> インデックスファイル作成開始", "> 競走馬インデックスファイル",
                          "> 産駒インデックスファイル", "> インデックスファイル作成終了"));
  EXPECT_THAT(monitor.steps.mid(2), ElementsAre("UM(1/1)", "SK(2021.DAT-1/1)", "SKソート中"));
  EXPECT_FALSE(config.UMImportFlg || config.SKImportFlg);
  EXPECT_TRUE(config.HNImportFlg) << "it has no data file";
}

TEST_F(SortAndIndexing, AStopLeavesTheRemainingFilesToTheNextRun) {
  for (const std::string day : {"01", "02", "03", "04", "05"}) {
    for (const char* race : {"0502", "0501"}) store.Append(Kind::O1, RaceRecord(Kind::O1, "202406" + day + race));
  }
  monitor.stopAfter = "0603.DAT";
  TSortFileName(store, monitor).SortRecordFiles();
  const auto firstRace = [&](const char* file) {
    return ReadFile(Path("Data/O1/2024/") + file)[RaceHead::RaceNum].ToInt();
  };

  EXPECT_EQ(monitor.steps.last(), "キャンセルボタンが押されました");
  EXPECT_EQ(firstRace("0602.DAT"), 1);
  EXPECT_EQ(firstRace("0603.DAT"), 2);
  const std::vector<Sjis> left = ReadLines(Path("Temp/SortRefuge.dat"));
  ASSERT_EQ(left.size(), 3U);
  EXPECT_EQ(left[0].ToText().replace('\\', '/'), Path("Data/O1/2024/0603.DAT"));

  QFile::remove(Path("Data/O1/2024/0604.DAT"));
  NextRun next(*this);
  SortAndIndex(next.store);
  EXPECT_EQ(firstRace("0605.DAT"), 1);
  EXPECT_FALSE(QFile::exists(Path("Data/O1/2024/0604.DAT")));
  EXPECT_FALSE(QFile::exists(Path("Temp/SortRefuge.dat")));
}

TEST_F(SortAndIndexing, AStoppedBuildIsFinishedBeforeTheNextRead) {
  store.Append(Kind::UM, Horse("2021100002"));
  store.Append(Kind::UM, Horse("2021100001"));
  monitor.stopAfter = "競走馬インデックスファイル";
  TSortFileName(store, monitor).SortRecordFiles();
  TMakeIndex(store, monitor).MakeIndexFiles();
  EXPECT_TRUE(NextRun(*this).config.UMImportFlg);

  EXPECT_THAT(AllRecords(store, Kind::UM), ElementsAre(Horse("2021100001"), Horse("2021100002")));
  EXPECT_FALSE(NextRun(*this).config.UMImportFlg);
}

TEST_F(SortAndIndexing, AHorseInTwoYearFilesKeepsTheLineOfTheEarlierYear) {
  for (const char* year : {"2021", "2020"})
    store.Append(Kind::SK, PedigreeRecord("2021100001", {{StoredSK::BirthYear, year}}));
  SortAndIndex(store);
  EXPECT_EQ(ReadFile(Path("Data/SK1/SK.IDX")).Bytes(), "2021100001202000000000\r\n");
  EXPECT_EQ(NextRun(*this).store.Find(Kind::SK, "2021100001")[StoredSK::BirthYear].ToInt(), 2020);
  EXPECT_EQ(LogText(), "") << "it is no damage";
}

TEST_F(SortAndIndexing, AKindThatIsBeingSortedRefusesAnEventHandlerThatReadsIt) {
  struct Intruder : RunMonitor {
    bool ShouldStop() override {
      if (!std::exchange(sorting, false)) return false;
      EXPECT_THROW(store->Find(Kind::UM, "2021100001"), FileError);
      ++asked;
      return false;
    }
    void AddLogLine(const QString& line) override { sorting = line == "> 競走馬インデックスファイル"; }
    TReadStructure* store = nullptr;
    bool sorting = false;
    int asked = 0;
  } intruder;
  intruder.store = &store;
  for (int horse = 600; horse > 0; --horse) store.Append(Kind::UM, Horse(std::to_string(2021100000 + horse)));
  TMakeIndex(store, intruder).MakeIndexFiles();
  EXPECT_GT(intruder.asked, 0);
  EXPECT_EQ(AllRecords(store, Kind::UM).size(), 600U);
}

}  // namespace
}  // namespace sorvane
