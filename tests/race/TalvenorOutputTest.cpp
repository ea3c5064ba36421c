/*
 * Runs the Talvenor output against a small day of two races, one central and one regional, and
 * reads back the day files it leaves. The fixture supplies the fields and a rate table, a counting
 * monitor watches or stops the run, and the block reader picks one race out of a file. Two further
 * tests check the payout rate and the layout of a single line without any run. The rest cover
 * replacing old lines, cancelling, a file that cannot be written and missing race data.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/RunMonitor.h"
#include "sorvane/race/TalvenorOutput.h"
#include "tests/race/ModelFixture.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(TalvenorPayout, RateFollowsVenueAndDay) {
  struct Case {
    const char* joCode;
    QDate date;
    double rate;
  };
  // The pairs of dates sit on both sides of a change: venue 05 pays 78.8 up to 6 June 2014 and 80
  // from the 7th, and venue 44 goes from 73.8 through 75 to 80. A code that is no number, such as
  // AB, gets 80.
  const Case cases[] = {
      {"05", {2014, 6, 6}, 78.8}, {"05", {2014, 6, 7}, 80},    {"10", {2014, 6, 7}, 80},  {"30", {2014, 3, 31}, 73.8},
      {"83", {2014, 4, 1}, 80},   {"44", {2014, 3, 31}, 73.8}, {"44", {2014, 4, 10}, 75}, {"44", {2014, 4, 19}, 75},
      {"44", {2014, 4, 20}, 80},  {"31", {2024, 6, 1}, 0},     {"AB", {2024, 6, 1}, 80},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PayoutRate(SjisView(c.joCode), c.date), c.rate) << c.joCode << c.date.toString().toStdString();
}

TEST(TalvenorPayout, DatabaseLineIsAWinOddsRecordOfKindEight) {
  Sjis factorRecord("202406010511" + Sjis(146, ' '));
  factorRecord.Put(FactorRecord::Horses[0], "01012300");
  factorRecord.Put(FactorRecord::Horses[17], "18------");
  const Sjis line = MakeO1Record(factorRecord, QDate(2024, 6, 2));
  ASSERT_EQ(line.size(), 960);
  // The twelve-byte race key is split up in the line: date and venue stand at bytes 12 to 21, the
  // race number only at 26 and 27, with four zeros between them.
  EXPECT_EQ(line.View().Left(43), "O182024060220240601050000110000000000000000");
  EXPECT_EQ((line[{44, 8}]), "01012300");
  // Blocks are eight bytes long and start at byte 44, so the eighteenth is at 44 + 17 x 8 = 180
  // and ends at 187. Everything after it up to byte 960 is blank.
  EXPECT_EQ((line[{180, 8}]), "18------");
  EXPECT_EQ(line.View().Drop(187), Sjis(773, ' '));
}

// Counts the index lines that the run asks about, and stops it at the `stopAt`-th.
class CountingMonitor : public RunMonitor {
 public:
  // The count goes up before it is compared, so the first question is number 1 and the default
  // `stopAt` of 0 never stops a run.
  bool ShouldStop() override { return ++asked == stopAt; }
  void AddLogLine(const QString& line) override { log.append(line); }
  void SetReadingCount(std::int64_t count) override { shownCount = count; }

  int asked = 0;
  int stopAt = 0;
  std::int64_t shownCount = -1;
  QStringList log;
};

class TalvenorOutputTest : public ModelFixture {
 protected:
  static inline const RaceKey Kawasaki{Today.date, 44, 1};

  // Horse 3 is entered again with an abnormality code, which gives the central race a runner
  // without odds. The fields of 12 and 10 leave unused blocks at the end of both lines.
  TalvenorOutputTest() {
    config.TalvenorFolder = Path("Talvenor");
    AddField(Today, 12);
    AddEntry(Today, 3, {{SE::Wakuban, "3"}, {SE::IjyoCode, "1"}});
    AddField(Kawasaki, 10);
  }

  // The rates of the central race in tenths of a percent, horse 3 having none; they add up to 100 %.
  void SetUmabanRates() {
    const std::vector<std::pair<int, double>> rates{{1, 40}, {2, 20}, {4, 12.8}, {5, 6.4}, {6, 3},   {7, 3},
                                                    {8, 3},  {9, 3},  {10, 3},   {11, 3},  {12, 2.8}};
    QStringList lines;
    for (const auto& [umaban, rate] : rates) lines.append(Format("%s%.2d%6f%.9d%.9d", Course, umaban, rate, 100, 1));
    SetTable(Factor::Umaban, lines);
  }

  // Each call builds a new output object, so a second run in the same test meets the first one
  // only through the files, tables and services they share.
  Result Run(std::vector<Factor> factors, CountingMonitor& monitor) {
    return TalvenorOutput(services, tables).RunOutput({{Today.date, Today.date}, std::move(factors)}, monitor);
  }
  QString DayFile(const char* region, const char* table) const {
    return Path(QString("Talvenor/db/%1/%2/2024/0601.DAT").arg(region, table));
  }
  // The blocks of horses 1 to 18 of a day file's only line of that race.
  std::vector<std::string> Blocks(const QString& path, SjisView raceKey) const {
    std::vector<std::string> blocks;
    for (const Sjis& line : ReadLines(path)) {
      // Positions count from 1. The key has to be joined from its two pieces before it can be
      // compared; a race that is not in the file leaves the result empty.
      if (line[{12, 10}] + line[{26, 2}] != raceKey) continue;
      EXPECT_TRUE(blocks.empty()) << "two lines of one race";
      EXPECT_EQ(line.size(), 960);
      for (int i = 0; i < 18; ++i) blocks.emplace_back(line[TalvenorLine::Horses[i]].Bytes());
    }
    return blocks;
  }
};

TEST_F(TalvenorOutputTest, WritesEstimatedWinOddsByRegion) {
  SetUmabanRates();
  CountingMonitor monitor;
  EXPECT_EQ(Run({Factor::Umaban}, monitor), Result::Ok);

  // 80 % paid back over each rate, in tenths, halves rounded up: 800 / 12.8 is 62.5.
  EXPECT_THAT(Blocks(DayFile("JRA", "UMABAN"), Today.Bytes()),
              ElementsAre("01002000", "02004000", "03------", "04006300", "05012500", "06026700", "07026700",
                          "08026700", "09026700", "10026700", "11026700", "12028600", "13      ", "14      ",
                          "15      ", "16      ", "17      ", "18      "));
  // A course that the table lacks leaves every runner the least rate, 0.1 %.
  const std::vector<std::string> regional = Blocks(DayFile("NAR", "UMABAN"), Kawasaki.Bytes());
  ASSERT_EQ(regional.size(), 18);
  // Index 9 is horse 10, the last runner: 800 / 0.1 is 8000 tenths. Horse 11 does not run, so its
  // block has the number and blanks.
  EXPECT_EQ(regional[9], "10800000");
  EXPECT_EQ(regional[10], "11      ");
  EXPECT_FALSE(FileExists(DayFile("JRA", "KETTO")));
  EXPECT_EQ(monitor.shownCount, 2);
  EXPECT_THAT(monitor.log, ElementsAre("*** Talvenor出力開始 ***", " 馬番2024/06/01", "*** Talvenor出力終了 ***", ""));
}

TEST_F(TalvenorOutputTest, ReplacesTheRaceInItsPlaceAndTheFileByRenaming) {
  const QString path = DayFile("JRA", "UMABAN");
  // Same race key as the central race but an older creation date and filler blocks, so any byte of
  // it that survives the run is easy to tell. The line for venue 06 must stay untouched behind it.
  Sjis stale = MakeO1Record("202406010511" + Sjis(146, '9'), QDate(2024, 5, 31));
  Sjis later = MakeO1Record("202406010601" + Sjis(146, '1'), QDate(2024, 5, 31));
  RewriteFile(path, JoinLines({stale, later}));
  const QString linked = Path("linked.DAT");
  // A hard link is a second name for the same stored file. Writing into the file in place would
  // change what the link shows, whereas renaming a new file over the path leaves the old bytes
  // under the link.
  std::filesystem::create_hard_link(path.toStdString(), linked.toStdString());

  SetUmabanRates();
  CountingMonitor monitor;
  ASSERT_EQ(Run({Factor::Umaban}, monitor), Result::Ok);
  // The second run must find the line of the first and replace it; appending would make three
  // lines.
  ASSERT_EQ(Run({Factor::Umaban}, monitor), Result::Ok);
  const std::vector<Sjis> lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ((lines[0][{4, 8}]), "20240601");
  EXPECT_EQ(lines[0][TalvenorLine::Horses[0]], "01002000");
  EXPECT_EQ(lines[1], later);
  // The other program may be reading the old file meanwhile: it keeps its bytes.
  EXPECT_EQ(ReadLines(linked), (std::vector<Sjis>{stale, later}));
}

TEST_F(TalvenorOutputTest, ACancelEndsTheFactorInHandAndSkipsTheRest) {
  CountingMonitor monitor;
  // Questions 1 and 2 are the two races of Ketto, 3 is the central race of Umaban and 4 its
  // regional race. What was worked out before the stop is still written, hence the JRA file for
  // Umaban.
  monitor.stopAt = 4;  // the second race of the second factor
  EXPECT_EQ(Run({Factor::Ketto, Factor::Umaban, Factor::Kisyu}, monitor), Result::Cancelled);
  EXPECT_EQ(Blocks(DayFile("NAR", "KETTO"), Kawasaki.Bytes()).size(), 18);
  EXPECT_EQ(Blocks(DayFile("JRA", "UMABAN"), Today.Bytes()).size(), 18);
  EXPECT_FALSE(FileExists(DayFile("NAR", "UMABAN")));
  EXPECT_FALSE(FileExists(DayFile("JRA", "KISYU")));
  EXPECT_EQ(monitor.shownCount, 3);
  EXPECT_THAT(monitor.log, ElementsAre("*** Talvenor出力開始 ***", " 血統2024/06/01", " 馬番2024/06/01",
                                       "*** Talvenor出力終了 ***", ""));
}

TEST_F(TalvenorOutputTest, ADayFileThatCannotBeWrittenIsReported) {
  // A folder standing where the day file belongs makes the write fail. The regional file must
  // still be written after that failure.
  EnsureFolder(DayFile("JRA", "KISYU"));
  CountingMonitor monitor;
  EXPECT_EQ(Run({Factor::Kisyu}, monitor), Result::Failure);
  EXPECT_THAT(LogText().toStdString(), HasSubstr("ClassTablesJV - SaveYosoOddsFile"));
  EXPECT_EQ(Blocks(DayFile("NAR", "KISYU"), Kawasaki.Bytes()).size(), 18);
}

TEST(TalvenorOutputAlone, WithoutARaceFileTheUserIsTold) {
  Sandbox box;
  box.config.TalvenorFolder = box.Path("Talvenor");
  const ReferenceTables tables(box.services);
  CountingMonitor monitor;
  EXPECT_EQ(TalvenorOutput(box.services, tables).RunOutput({{}, {Factor::Umaban}}, monitor), Result::NoData);
  EXPECT_THAT(box.messenger.shown, ElementsAre("レース詳細ファイルがありません"));
  EXPECT_FALSE(FileExists(box.Path("Talvenor")));
}

}  // namespace
}  // namespace sorvane
