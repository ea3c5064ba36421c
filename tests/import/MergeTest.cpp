/*
 * Checks what becomes of delivered records when they meet the store: which of two versions wins,
 * how code and start time changes reach stored runners and races, and what a bad record or an
 * unwritable file does to time stamps, log and message boxes. The tests send hand-made records
 * over a sandbox link, run an import and read the results back from the store or the data files.
 * One table of version pairs serves both the record-by-record test and the comparison of set-up
 * with differential. The flash tests at the end ask for a day's lines directly, without an import
 * run.
 */
#include <gmock/gmock.h>

#include <QDir>

#include "sorvane/foundation/DataPaths.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/import/FlashFiles.h"
#include "tests/import/ImportFixture.h"

namespace sorvane {
namespace {

using enum LinkKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// GoogleTest makes a new fixture for each test, so store, time stamps and monitor start afresh.
// Within one test they carry over, which is why loops over cases need separate keys or a sandbox
// of their own.
class Merge : public testing::Test, protected ImportSandbox {};

struct Version {
  SjisView dataKubun, makeDate;
};

// Two records of one key, sent one after the other, and whether the later one is stored.
const struct OneKey {
  LinkKind link;
  RecordKind kind;
  // The order is that of arrival, not of creation: `received` may well have the earlier makeDate.
  Version stored, received;
  // Depends on link and kind as well as on the date. A central RA "7" of 06-01 withstands an "A"
  // of 06-02, while a regional one gives way to an "A" of its own day; a regional "A" of 06-02
  // even yields to a "7" of 06-01.
  bool replaced;
} OneKeyCases[]{
    {Central, RecordKind::RA, {"2", "20240531"}, {"7", "20240601"}, true},
    {Central, RecordKind::RA, {"7", "20240601"}, {"A", "20240602"}, false},
    {Central, RecordKind::RA, {"A", "20240601"}, {"A", "20240601"}, true},
    {Central, RecordKind::RA, {"A", "20240602"}, {"7", "20240601"}, false},
    {Central, RecordKind::RA, {"7", "20240601"}, {"0", "20240602"}, false},
    {Central, RecordKind::RA, {"7", "20240601"}, {"7", "20240601"}, true},
    {Central, RecordKind::SE, {"7", "20240601"}, {"A", "20240601"}, false},
    {Central, RecordKind::SE, {"2", "20240601"}, {"0", "20240603"}, false},
    {Central, RecordKind::HR, {"2", "20240602"}, {"2", "20240601"}, false},
    {Central, RecordKind::HR, {"2", "20240601"}, {"A", "20240601"}, true},
    {Regional, RecordKind::RA, {"A", "20240602"}, {"7", "20240601"}, true},
    {Regional, RecordKind::RA, {"7", "20240602"}, {"7", "20240601"}, false},
    {Regional, RecordKind::RA, {"7", "20240601"}, {"A", "20240601"}, true},
    {Regional, RecordKind::SE, {"7", "20240601"}, {"A", "20240601"}, true},
    {Regional, RecordKind::SE, {"7", "20240601"}, {"0", "20240602"}, false},
    {Regional, RecordKind::HR, {"A", "20240602"}, {"2", "20240601"}, false},
    {Central, RecordKind::O2, {"1", "20240531"}, {"4", "20240601"}, true},
    {Central, RecordKind::O2, {"1", "20240531"}, {"A", "20240601"}, false},
    {Central, RecordKind::O2, {"1", "20240601"}, {"4", "20240601"}, false},
};

// The case's record of `version`, about a race of its own.
Sjis OneKeyRecord(const OneKey& one, int number, Version version, char fill) {
  const SjisView type = one.kind == RecordKind::SE ? "SE" : SjisView(FormatOf(one.kind).name);
  Sjis record = one.kind == RecordKind::SE
                    ? MakeRunner(1, "2020100001", version.dataKubun, version.makeDate)
                    : MakeRecord(RaceHeadOf(type, version.dataKubun, version.makeDate), FormatOf(one.kind).length);
  // Positions count from 1, so size - 2 is the last byte before the CR LF. It alone tells the two
  // records apart in the cases where dataKubun and makeDate are equal.
  record.Put({record.size() - 2, 1}, Sjis(1, fill));
  // The row's number as race number keeps the cases from meeting each other in the store. It has
  // to fit two digits.
  record.Put(RaceHead::RaceNum, Sjis::FromNumber(number, 2));
  return record;
}

Sjis OneKeyOf(const OneKey& one, int number) {
  const Sjis race = TheRace.Left(10) + Sjis::FromNumber(number, 2);
  // A runner's key is horse, race and horse number. Case 7 gives 2020100001, 202406010507 and 01;
  // for the other kinds the twelve digits of the race are enough.
  return one.kind == RecordKind::SE ? SjisView("2020100001") + race + "01" : race;
}

TEST_F(Merge, DecidesBetweenTwoRecordsOfOneKey) {
  int number = 0;
  for (const OneKey& one : OneKeyCases) {
    ++number;
    // Two runs, so that the second record finds the first in the store and not in the same read.
    Import(one.link, "RACE", OneKeyRecord(one, number, one.stored, '1'));
    Import(one.link, "RACE", OneKeyRecord(one, number, one.received, '2'));
    EXPECT_EQ(Stored(one.kind, OneKeyOf(one, number)),
              one.replaced ? OneKeyRecord(one, number, one.received, '2') : OneKeyRecord(one, number, one.stored, '1'))
        << "case " << number;
  }
}

// A set-up of a link's feed gives the store that importing it day by day gives, whatever the feed holds: deletion
// marks, also for keys never sent, records sent twice with one creation date, odds announced twice, runners without a
// horse number.
TEST(MergeRules, ASetupStoresWhatADifferentialDoes) {
  for (const LinkKind link : {Central, Regional}) {
    SCOPED_TRACE(link == Central ? "central" : "regional");
    Sjis feed;
    std::vector<std::pair<RecordKind, Sjis>> expected;
    int number = 0;
    for (const OneKey& one : OneKeyCases) {
      // Counted before the other link's cases are skipped, so a case has the same race number here
      // as in the test above.
      ++number;
      if (one.link != link) continue;
      feed += OneKeyRecord(one, number, one.stored, '1') + OneKeyRecord(one, number, one.received, '2');
      expected.emplace_back(one.kind, one.replaced ? OneKeyRecord(one, number, one.received, '2')
                                                   : OneKeyRecord(one, number, one.stored, '1'));
    }
    Sjis neverStored = MakeRecord(RaceHeadOf("RA", "0", "20240605"), RA::Length);
    // Race 30 lies beyond the numbers of the table, so this deletion mark finds nothing to delete.
    neverStored.Put(RaceHead::RaceNum, "30");
    feed += neverStored + MakeRunner(0, "2020100009") + MakeRunner(4, "2020100004", "0");

    ImportSandbox daily;
    daily.Import(link, "RACE", feed);
    ImportSandbox setup;
    setup.Deliver(link, "RACE", feed);
    setup.RunSetup(link);
    // Equality alone would also hold if both ways went wrong alike, so the loop below checks the
    // set-up's store against the table too.
    EXPECT_EQ(FirstDifference(daily.Contents(), setup.Contents()), "");
    for (const auto& [kind, record] : expected) {
      EXPECT_EQ(setup.Stored(kind, KeyOf(record, FormatOf(kind).indexKey)), record);
    }
    EXPECT_TRUE(setup.Stored(RecordKind::RA, TheRace.Left(10) + "30").empty());
    EXPECT_TRUE(setup.Stored(RecordKind::SE, SjisView("2020100009") + TheRace + "00").empty());
    EXPECT_TRUE(setup.Stored(RecordKind::SE, SjisView("2020100004") + TheRace + "04").empty());
  }
}

TEST_F(Merge, TakesOddsOfTheSameDayOnlyWhenAnnouncedLater) {
  const auto odds = [](SjisView announced, char fill) {
    return MakeRecord(RaceHeadOf("O1", "1") + announced, OddsRecord::Lengths[0], fill);
  };
  // All three have one makeDate, so only the announcement (month, day, hour, minute) decides. The
  // second is no later than the first and the third is a minute earlier, so the first stays.
  Import(Central, "RACE", odds("06011000", '1') + odds("06011000", '2') + odds("06010959", '3'));
  EXPECT_EQ(Stored(RecordKind::O1, TheRace), odds("06011000", '1'));
  Import(Central, "RACE", odds("06011001", '4'));
  // Reads the whole day file, so the later odds must have taken the place of the old ones and not
  // been added behind them.
  EXPECT_EQ(ReadFile(Path("Data/O1/2024/0601.DAT")), odds("06011001", '4'));
}

// An index whose lines are out of order, though of the right size, is found at opening and made anew before any lookup
// misses: the next merge then neither stores a record twice nor loses an update. There are more lines than are looked
// at closely, and the two that change places lie between those.
TEST(IndexOrder, AReorderedIndexIsMadeAnewBeforeAMergeUsesIt) {
  constexpr int Races = 200;
  const auto race = [](int number, SjisView dataKubun, SjisView makeDate) {
    Sjis record = MakeRecord(RaceHeadOf("RA", dataKubun, makeDate), RA::Length);
    // Twelve races to a place: number 0 is place 01 race 01, number 199 is place 17 race 08. Keys
    // thus rise with the number, and number 1 stands in the second line of the index.
    record.Put(RaceHead::JoCode, Sjis::FromNumber(1 + number / 12, 2));
    record.Put(RaceHead::RaceNum, Sjis::FromNumber(1 + number % 12, 2));
    return record;
  };
  const auto runner = [](int number, SjisView dataKubun, SjisView makeDate) {
    return MakeRunner(1 + number % 18, Sjis::FromNumber(2020100000 + number, 10), dataKubun, makeDate);
  };
  Sjis first;
  Sjis updates;
  for (int number = 0; number < Races; ++number) {
    first += race(number, "2", "20240601") + runner(number, "2", "20240601");
    // Numbers 0 and 3 are the neighbours of the two lines that change places; the start time
    // changes below go to numbers 1 and 2, the moved lines themselves.
    if (number == 0 || number == 3) updates += race(number, "7", "20240602") + runner(number, "7", "20240602");
  }
  // Only a lookup finds the races whose start times change; nothing at the end of the run would mend a miss.
  for (const int number : {1, 2}) {
    Sjis change = MakeRecord(RaceHeadOf("TC", "1") + "06011200" + "1550", TC::Length);
    change.Put(RaceHead::JoCode, "01");
    change.Put(RaceHead::RaceNum, Sjis::FromNumber(1 + number, 2));
    updates += change;
  }
  const auto swapSecondAndThirdLines = [](const QString& path) {
    Sjis lines = ReadFile(path);
    // Index lines are all of one width, line end included, so the first one gives the width for
    // all. Put() counts positions from 1 and Drop() from 0, hence the + 1 only in the former.
    const int width = static_cast<int>(lines.Bytes().find('\n')) + 1;
    // Has to be a copy, not a view: the next line overwrites these bytes.
    const Sjis second(lines.View().Drop(width).Left(width));
    lines.Put({width + 1, width}, lines.View().Drop(2 * width).Left(width));
    lines.Put({2 * width + 1, width}, second);
    RewriteFile(path, lines);
  };

  ImportSandbox undisturbed;
  undisturbed.Import(Central, "RACE", first);
  undisturbed.Import(Central, "RACE", updates);
  ImportSandbox reordered;
  reordered.Import(Central, "RACE", first);
  // The order is checked when an index is opened, so the store must let go of the files before
  // they are changed and open them again in the next import.
  reordered.store.Close();
  swapSecondAndThirdLines(reordered.Path("Data/RA/RA.IDX"));
  swapSecondAndThirdLines(reordered.Path("Data/SE/SE.IDX"));
  reordered.Import(Central, "RACE", updates);

  EXPECT_EQ(FirstDifference(undisturbed.Contents(), reordered.Contents()), "");
  // Contents() reads through the index and would miss a second copy of a record that no index line
  // points to; the file size shows it.
  for (const QString file : {"Data/RA/RA.DAT", "Data/SE/202.DAT", "Data/SD/202.DAT"}) {
    EXPECT_EQ(FileSizeOf(reordered.Path(file)), FileSizeOf(undisturbed.Path(file))) << file.toStdString();
  }
  const auto stored = [&](int number) {
    return reordered.Stored(RecordKind::RA, KeyOf(race(number, "2", "20240601"), FormatOf(RecordKind::RA).key));
  };
  for (const int number : {0, 3}) EXPECT_EQ(stored(number), race(number, "7", "20240602"));
  for (const int number : {1, 2}) EXPECT_EQ(stored(number)[RA::HassoTime], "1550");
}

// The head up to byte 1061 is kept apart from its type. The 18 digits move from byte 1080 to 1107
// (2 + 1059 + 45 bytes stand before them), and the rest is zeros up to a length of 1609. The
// filler 'n' would betray any other byte carried over.
TEST_F(Merge, StoresARegionalHorseInTheCentralLayout) {
  Sjis received = MakeRecord("NU1202406012020100001", 1344, 'n');
  received.Put({1080, 18}, "123456789012345678");
  Import(Regional, "DIFN", received);
  EXPECT_EQ(Stored(RecordKind::UM, "2020100001"), SjisView("UM") + received.View().Drop(2).Left(1059) + Sjis(45, '0') +
                                                      "123456789012345678" + Sjis(483, '0') + CrLf);
}

TEST_F(Merge, ChangesTheStartTimeOfAStoredRaceUntilItsResultsAreFinal) {
  const auto change = [](SjisView time) { return MakeRecord(RaceHeadOf("TC", "1") + "06011200" + time, TC::Length); };
  Import(Central, "RACE", change("1545"));
  // A change for a race that is not stored must not create one.
  EXPECT_TRUE(Stored(RecordKind::RA, TheRace).empty());
  Import(Central, "RACE", MakeRecord(RaceHeadOf("RA", "2"), RA::Length) + change("1550"));
  EXPECT_EQ(Stored(RecordKind::RA, TheRace)[RA::HassoTime], "1550");
  Import(Central, "RACE", MakeRecord(RaceHeadOf("RA", "7"), RA::Length) + change("1555"));
  // The "7" record replaced the one with 1550 and brought the filler "0000" along; the change to
  // 1555 behind it is no longer applied.
  EXPECT_EQ(Stored(RecordKind::RA, TheRace)[RA::HassoTime], "0000");
}

TEST_F(Merge, RefusesRecordsOfTheWrongLengthAndReadsOn) {
  const Sjis sound = MakeRunner(3, "2020100003");
  // Both bad records keep their CR LF, so the reader can still tell where the next one begins.
  // This one has 302 bytes, the next 557.
  const Sjis cut = MakeRunner(1, "2020100001").View().Left(300) + CrLf;
  const Sjis grown = MakeRunner(2, "2020100002").View().Left(553) + "xx" + CrLf;
  const QString stamp = Deliver(Central, "RACE", cut + grown + sound);
  for (const auto run : {&ImportSandbox::RunSetup, &ImportSandbox::RunDifferential}) {
    messenger.shown.clear();
    (this->*run)(Central);
    EXPECT_EQ(ReadFile(Path("Data/SD/202.DAT")), sound);
    // One box for a run, though two records are refused. It must be an ASSERT, as the next line
    // reads the first entry.
    ASSERT_EQ(messenger.shown.size(), 1);
    EXPECT_TRUE(messenger.shown[0].contains("処理 : ClassTablesJV - ReflectSEText"));
    EXPECT_THAT(monitor.lines, Contains("不正なレコード2件はDBに反映されませんでした"));
    EXPECT_THAT(monitor.lines, Not(Contains("全件DBに反映されました")));
    monitor.lines.clear();
  }
  // Two refused records in each of the two runs.
  EXPECT_EQ(LogText().count("レコード長が不正です"), 4);
  // Refused records do not hold the time stamp back, unlike the write failures tested below.
  EXPECT_EQ(config.GetLastFileTimestampJV("RACE"), stamp);
}

TEST_F(Merge, AFileThatCannotBeWrittenHoldsItsTimestampBack) {
  const QString before = config.GetLastFileTimestampNV("RACE");
  const QString stamp = Deliver(Regional, "RACE", MakeRunner(3, "2020100003"));
  const QString horseStamp = Deliver(Regional, "DIFN", MakeRecord("NU1202406012020100003", 1344));
  // A file where the folder belongs, so the folder for 202.DAT cannot be made.
  RewriteFile(Path("Data/SD"), "in the way");
  QString logWhileShown;
  messenger.onShow = [&](const QString&) { logWhileShown = LogText(); };
  RunDifferential(Regional);
  // The failure is in the day log before its box is up.
  EXPECT_TRUE(logWhileShown.contains("処理 : ClassTablesNV - ReflectSDText")) << logWhileShown.toStdString();
  EXPECT_EQ(config.GetLastFileTimestampNV("RACE"), before);
  // Time stamps are kept per data spec: the horses were stored, so only RACE stays behind.
  EXPECT_EQ(config.GetLastFileTimestampNV("DIFN"), horseStamp);
  EXPECT_THAT(monitor.lines, Contains("> SE (2024年06月) 1件目でエラー"));
  EXPECT_THAT(monitor.lines, Contains("読込処理エラーコード = -900"));
  EXPECT_TRUE(messenger.shown.value(0).startsWith("例外発生\r\nClassTablesNV - OpenOutFile2\r\nファイル名 = " +
                                                  Path("Data/SD/202.DAT") + "\r\nディレクトリ作成前\r\nSE7"));

  QFile::remove(Path("Data/SD"));
  // With RACE held back, this run fetches the same file again. Both data files must then hold the
  // runner once, whatever the first run had already written.
  RunDifferential(Regional);
  EXPECT_EQ(config.GetLastFileTimestampNV("RACE"), stamp);
  EXPECT_EQ(ReadFile(Path("Data/SD/202.DAT")), MakeRunner(3, "2020100003"));
  EXPECT_EQ(ReadFile(Path("Data/SE/202.DAT")), MakeRunner(3, "2020100003"));
}

TEST_F(Merge, TheBoxOfAFileThatCannotBeOpenedNamesTheStepThatFailed) {
  const struct {
    bool setup;
    const char* obstacle;  // a folder where a file belongs
    const char* step;
  } cases[]{
      {true, "Temp/SortRefuge.dat", "更新ファイル追加前"},
      {false, "Data/O1/2024/0601.DAT", "fs初期化前"},
  };
  for (const auto& [setup, obstacle, step] : cases) {
    SCOPED_TRACE(obstacle);
    // A sandbox for each case, or the first obstacle would still stand in the second. The box
    // names the day file both times, even where the obstacle is the set-up's temporary file; only
    // the step differs.
    ImportSandbox sandbox;
    sandbox.Deliver(Central, "RACE", MakeRecord(RaceHeadOf("O1", "1"), OddsRecord::Lengths[0]));
    ASSERT_TRUE(QDir().mkpath(sandbox.Path(obstacle)));
    setup ? sandbox.RunSetup(Central) : sandbox.RunDifferential(Central);
    ASSERT_FALSE(sandbox.messenger.shown.isEmpty());
    EXPECT_TRUE(sandbox.messenger.shown[0].startsWith("例外発生\r\nClassTablesJV - OpenOutFile\r\nファイル名 = " +
                                                      sandbox.Path("Data/O1/2024/0601.DAT") + "\r\n" + step + "\r\nO1"))
        << sandbox.messenger.shown[0].toStdString();
  }
}

TEST_F(Merge, OddsThatFailOnlyWhenWrittenBackHoldTheTimestampBackToo) {
  const QString before = config.GetLastFileTimestampJV("RACE");
  // Blocks the whole O1 folder. The time stamp must not move on, or the next run would not ask for
  // these odds again.
  RewriteFile(Path("Data/O1"), "in the way");
  Import(Central, "RACE", MakeRecord(RaceHeadOf("O1", "1"), OddsRecord::Lengths[0]));
  EXPECT_EQ(config.GetLastFileTimestampJV("RACE"), before);
  EXPECT_THAT(monitor.lines, Not(Contains("全件DBに反映されました")));
}

TEST_F(Merge, AppliesCodeChangesAsIfOneByOne) {
  Sjis runners;
  for (int code = 1; code <= 4; ++code) {
    Sjis runner = MakeRunner(code, code == 4 ? SjisView("0000000004") : SjisView("202010000") + Sjis::FromNumber(code));
    runner.PutNumber(SE::KisyuCode, code);
    runner.PutNumber(SE::TrainerCode, code);
    runners += runner;
  }
  // Only delivered, so that the runners come in the same run as the changes.
  Deliver(Regional, "RACE", runners);
  // 1 moves twice, and 2 takes the code that 1 gave up; 9 occurs nowhere.
  Import(Regional, "CHAN",
         CodeChange("KS", 1, 5) + CodeChange("KS", 2, 1) + CodeChange("KS", 5, 6) + CodeChange("KS", 9, 3) +
             CodeChange("CH", 4, 7) + CodeChange("BN", 3, 8));

  for (const RecordKind kind : {RecordKind::SE, RecordKind::SD}) {
    std::map<int, std::pair<int, int>> codes;
    for (const IndexLine& line : store.ListIndex(kind, {})) {
      const Record runner = store.Read(line);
      codes[runner[SE::Umaban].ToInt()] = {runner[SE::KisyuCode].ToInt(), runner[SE::TrainerCode].ToInt()};
    }
    // Runner 1 goes from jockey 1 over 5 to 6. Runner 2 becomes 1 and must stay so: had 2 to 1
    // been applied before 1 to 5, it would end at 6 as well. CH touches only the trainer code of
    // runner 4, and BN neither code of runner 3.
    EXPECT_EQ(codes, (decltype(codes){{1, {6, 1}}, {2, {1, 2}}, {3, {3, 3}}, {4, {4, 7}}}));
  }
  // The file is sorted by kind and then by new code, not in the order sent, so the order in which
  // changes were applied cannot be read from it.
  EXPECT_EQ(ReadFile(Path("Data/CD/2024/0601.DAT")), CodeChange("BN", 3, 8) + CodeChange("CH", 4, 7) +
                                                         CodeChange("KS", 2, 1) + CodeChange("KS", 9, 3) +
                                                         CodeChange("KS", 1, 5) + CodeChange("KS", 5, 6));
}

// The links send code changes again, and the code-change mode fetches them anew from an earlier time: a change that
// was applied changes nothing when it comes again, however often, while a new one still applies once.
TEST_F(Merge, ACodeChangeThatCameBeforeChangesNothingWhenItComesAgain) {
  Sjis runners;
  for (int code = 1; code <= 3; ++code) {
    Sjis runner = MakeRunner(code, SjisView("202010000") + Sjis::FromNumber(code));
    runner.PutNumber(SE::KisyuCode, code);
    runners += runner;
  }
  Import(Regional, "RACE", runners);
  const Sjis chain = CodeChange("KS", 1, 5) + CodeChange("KS", 2, 1) + CodeChange("KS", 5, 6);
  Deliver(Regional, "CHAN", chain + chain);
  const auto jockeys = [&] {
    std::vector<int> codes;
    for (const RecordKind kind : {RecordKind::SE, RecordKind::SD}) {
      for (const IndexLine& line : store.ListIndex(kind, {})) codes.push_back(store.Read(line)[SE::KisyuCode].ToInt());
    }
    return codes;
  };
  // SE first, then SD. Were the chain applied a second time, runner 2, by then at 1, would go on
  // over 5 to 6 and the list would begin 6, 6, 3.
  const std::vector<int> once{6, 1, 3, 6, 1, 3};
  for (int run = 1; run <= 3; ++run) {
    RunDifferential(Regional);
    EXPECT_EQ(jockeys(), once) << "run " << run << " with the stored time stamp";
  }
  for (int run = 1; run <= 3; ++run) {
    Link(Regional).RunImport({ImportMode::CodeChange, {{CodeChangeSpec, FirstCodeChangeTime}}}, monitor);
    EXPECT_EQ(jockeys(), once) << "run " << run << " from " << FirstCodeChangeTime;
  }
  EXPECT_FALSE(config.CodeChangeUndoFlg);

  Import(Regional, "CHAN", CodeChange("KS", 3, 7));
  Link(Regional).RunImport({ImportMode::CodeChange, {{CodeChangeSpec, FirstCodeChangeTime}}}, monitor);
  // The mode fetches the old chain along with the new change, yet only runner 3 differs from
  // before.
  EXPECT_EQ(jockeys(), (std::vector<int>{6, 1, 7, 6, 1, 7}));
}

// A set-up brings runners of after a change too, which carry the new codes already; one of them may be a code that
// was given up and handed out anew, and that the change must leave alone.
TEST_F(Merge, ACodeChangeMeetsOnlyTheRunnersMadeUpToItsDate) {
  const auto runner = [](int umaban, SjisView horseId, int jockey, SjisView made) {
    Sjis record = MakeRunner(umaban, horseId, "7", made);
    record.PutNumber(SE::KisyuCode, jockey);
    return record;
  };
  // 2 takes the code that 1 gave up on 2024-06-01; the runner of 06-02 is of the jockey who was 2.
  Import(Regional, "RACE",
         runner(1, "2020100001", 1, "20240531") + runner(2, "2020100002", 2, "20240601") +
             runner(3, "2020100003", 1, "20240602"));
  Import(Regional, "CHAN", CodeChange("KS", 1, 5) + CodeChange("KS", 2, 1));
  std::map<int, int> jockeys;
  for (const IndexLine& line : store.ListIndex(RecordKind::SE, {}))
    jockeys[store.Read(line)[SE::Umaban].ToInt()] = store.Read(line)[SE::KisyuCode].ToInt();
  // Runner 2 was made on the day of the change and still takes part, so the limit includes that
  // day. Runner 3, a day later, keeps its 1 instead of moving to 5.
  EXPECT_EQ(jockeys, (std::map<int, int>{{1, 5}, {2, 1}, {3, 1}}));
}

// Runners that come again after stored changes meet them as they would have before: each change of a day from the
// runner's own on, whichever runners came first in the read.
TEST_F(Merge, ARunnerThatComesAfterStoredChangesMeetsThoseOfItsDayOn) {
  Sjis later = CodeChange("KS", 5, 6);
  later.Put(CD::MakeDate, "20240603");
  // No runner is stored yet, so the changes can only be kept for those to come.
  Import(Regional, "CHAN", CodeChange("KS", 1, 5) + later);
  const auto runner = [](int umaban, int jockey, SjisView made) {
    Sjis record = MakeRunner(umaban, SjisView("202010000") + Sjis::FromNumber(umaban), "7", made);
    record.PutNumber(SE::KisyuCode, jockey);
    return record;
  };
  // The first runner needs only the later day, the second both.
  Import(Regional, "RACE",
         runner(1, 5, "20240602") + runner(2, 1, "20240531") + runner(3, 5, "20240604") + runner(4, 1, "20240601"));
  for (const RecordKind kind : {RecordKind::SE, RecordKind::SD}) {
    std::map<int, int> jockeys;
    for (const IndexLine& line : store.ListIndex(kind, {}))
      jockeys[store.Read(line)[SE::Umaban].ToInt()] = store.Read(line)[SE::KisyuCode].ToInt();
    // Runner 1 meets only the change of 06-03 and goes from 5 to 6. Runner 2 goes from 1 over 5 to
    // 6, as does runner 4, whose own day counts. Runner 3 is later than both changes and keeps 5.
    EXPECT_EQ(jockeys, (std::map<int, int>{{1, 6}, {2, 6}, {3, 5}, {4, 6}}));
  }
}

// Runners that a failed race fetch has yet to deliver carry old codes too: the changes are taken back and met again
// with them, not applied twice to the runners stored already.
TEST_F(Merge, CodeChangesMeetTheRunnersOfAFailedRaceFetchOnce) {
  const auto runner = [](int umaban, SjisView horseId, int jockey) {
    Sjis made = MakeRunner(umaban, horseId);
    made.PutNumber(SE::KisyuCode, jockey);
    return made;
  };
  Import(Regional, "RACE", runner(1, "2020100001", 2));
  Deliver(Regional, "RACE", runner(2, "2020100002", 1));
  Deliver(Regional, "CHAN", CodeChange("KS", 1, 5) + CodeChange("KS", 2, 1) + CodeChange("KS", 5, 6));
  // The first opening of RACE fails and the second succeeds, so runner 2 arrives one run after the
  // code changes.
  SetAnswer(Regional, "Open.RACE", "-111,ok");
  RunDifferential(Regional);
  EXPECT_TRUE(config.CodeChangeUndoFlg);
  RunDifferential(Regional);

  std::map<int, int> jockeys;
  for (const IndexLine& line : store.ListIndex(RecordKind::SE, {}))
    jockeys[store.Read(line)[SE::Umaban].ToInt()] = store.Read(line)[SE::KisyuCode].ToInt();
  // Runner 1 went from 2 to 1 in the first run. Without taking that back, the second run would
  // send it on over 5 to 6; with it, only runner 2 goes that way.
  EXPECT_EQ(jockeys, (std::map<int, int>{{1, 1}, {2, 6}}));
  EXPECT_FALSE(config.CodeChangeUndoFlg);
  EXPECT_EQ(ListFiles(Path("Temp")), QStringList());
}

class Flash : public Merge {
 protected:
  // `place` is two digits of the place and two of the race, set around "0301" as in RaceHeadOf().
  // "0500" names no single race, and its file is WE05.dat.
  static Sjis Line(SjisView type, SjisView place, SjisView rest = "") {
    return type + "120240601" + "20240601" + place.Left(2) + "0301" + place.Drop(2) + rest + CrLf;
  }
  Result Request(LinkKind link, SjisView records) {
    // Written under 2024-06-01 but asked for by the clock's day, so the sandbox clock has to stand
    // on that date.
    FolderOf(link).WriteRealtime("0B14", "20240601", records);
    return Link(link).RequestSokuhoInfoKaisai(clock.Today());
  }
  QStringList Files() const { return ListFiles(Path("Sokuho/20240601")); }
};

TEST_F(Flash, ReplacesOnlyItsOwnLinksFilesWithSortedLines) {
  ASSERT_EQ(Request(Regional, Line("WE", "4400")), Result::Ok);
  ASSERT_EQ(Request(Central, Line("JC", "0501") + Line("WE", "0500")), Result::Ok);
  ASSERT_EQ(Request(Central, Line("AV", "0511", "C") + Line("WE", "0500") + Line("AV", "0511", "b")), Result::Ok);
  // JC0501.dat is gone, as the last central request had no such line; WE44.dat came over the other
  // link and stays.
  EXPECT_THAT(Files(), ElementsAre("AV0511.dat", "WE05.dat", "WE44.dat"));
  // "b" comes before "C", so sorting ignores case; by bytes it would be the other way round.
  EXPECT_EQ(ReadFile(FlashFilePath(config.ProgramFolder, "AV", TheRace)),
            Line("AV", "0511", "b") + Line("AV", "0511", "C"));
  EXPECT_EQ(ReadFile(FlashFilePath(config.ProgramFolder, "WE", TheRace)), Line("WE", "0500"));
}

TEST_F(Flash, AMalformedLineGetsItsErrorEntryWithoutABoxAndTheOthersAreWritten) {
  // The bad line stands between two good ones, so the last file shows that reading went on behind
  // it. The request as a whole still counts as Ok.
  EXPECT_EQ(Request(Central, Line("WE", "0500") + Line("AV", "/../") + Line("JC", "0501")), Result::Ok);
  EXPECT_THAT(messenger.shown, IsEmpty());
  EXPECT_TRUE(LogText().contains("ClassTablesJV - AddSokuhoLine"));
  EXPECT_TRUE(LogText().contains("場コードまたはレース番号が不正です"));
  EXPECT_THAT(Files(), ElementsAre("JC0501.dat", "WE05.dat"));
}

TEST_F(Flash, LeavesTheDayAloneWithoutSoundLinesOrAfterAFailedRequest) {
  ASSERT_EQ(Request(Central, Line("WE", "0500")), Result::Ok);
  EXPECT_EQ(Request(Central, {}), Result::Failure);
  EXPECT_EQ(Request(Central, Line("AV", "/../") + "WH1\r\n"), Result::Failure);
  // The same request opens 0B11 too. Its failure makes the whole request fail, though the JC line
  // delivered under 0B14 is sound, and the file of the first request stays.
  SetAnswer(Central, "RTOpen.0B11", "-502");
  EXPECT_EQ(Request(Central, Line("JC", "0501")), Result::Failure);
  EXPECT_TRUE(LogText().contains("速報馬体重取得エラー"));
  EXPECT_THAT(Files(), ElementsAre("WE05.dat"));
}

}  // namespace
}  // namespace sorvane
