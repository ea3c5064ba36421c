#include <gtest/gtest.h>

#include <QDirIterator>

#include "sorvane/betting/ShushiBook.h"
#include "sorvane/foundation/CommaList.h"
#include "sorvane/foundation/Files.h"
#include "standin/betlog/BetLogs.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

using namespace BetLogField;

const DateRange Always{QDate(1986, 1, 1), QDate(2099, 12, 31)};

bool AllJudged(const ShushiResult& result) { return std::ranges::all_of(result.details, &_DetailBetInfo::judged); }

// A weekend bettor's lines over the sandbox's central races, today's and tomorrow's among them, which have not been
// run.
class ShushiBookSearchTest : public testing::Test {
 protected:
  ShushiBookSearchTest() {
    std::vector<standin::Race> races = box.Races();
    std::erase_if(races, [](const standin::Race& race) { return race.circuit != standin::CircuitKind::Central; });
    lines = standin::WeekendBets(races, 4, 5);
    standin::WriteRawLogs(lines, folder);
    standin::WriteRawLogs(lines, copy);
  }

  // The search as it reads every day file, judging each line on its own: the lines of all files, tagged by race, built
  // into details and totalled. It writes nothing back.
  ShushiResult ReadingEveryFile(const std::optional<DetailCondition>& condition, const QString& folder) {
    ShushiBook judge(box.services, folder);
    QStringList paths;
    for (QDirIterator files(folder, {"skjra*.txt"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
      paths << files.next();
    paths.sort();
    std::vector<QStringList> all;
    for (const QString& path : paths) {
      for (const Sjis& line : ReadLines(path)) {
        QStringList fields = SplitCommaList(judge.JudgeTohyoLine(line.ToText()));
        fields[Tag] = fields[RaceDate] + fields[JoCode] + fields[RaceNo];
        all.push_back(fields);
      }
    }
    ShushiResult result;
    result.details = BuildDetailWork(std::move(all), condition);
    SumRaceWork(result);
    return result;
  }

  ImportedSandbox box;
  const QString folder = box.services.config.ProgramFolder + "/TohyoLog";
  const QString copy = box.Path("Copy");  // of the raw logs, moved without the book
  std::vector<standin::BoughtLine> lines;
  ShushiBook book{box.services, folder};
};

TEST_F(ShushiBookSearchTest, SearchesThatKeepWhatTheyReadTotalAsReadingEveryFileAgain) {
  ASSERT_EQ(ReorganizeBetLogs(copy, box.log), Result::Ok);
  const ShushiResult before = ReadingEveryFile(std::nullopt, copy);
  const DetailCondition quinellas{.area = DetailCondition::Area::Central, .type = Kakeshiki::Umaren};
  const ShushiResult quinellasBefore = ReadingEveryFile(quinellas, copy);

  const ShushiResult first = book.Search(Always, std::nullopt);
  ASSERT_EQ(first.details.size(), lines.size());
  EXPECT_GT(first.totals.payout, 0);
  EXPECT_GT(first.totals.refund, 0);
  EXPECT_FALSE(AllJudged(first));  // today's races are still to be run
  EXPECT_EQ(first, before);
  EXPECT_EQ(book.Search(Always, std::nullopt), before);
  EXPECT_EQ(book.Search(Always, quinellas), quinellasBefore);
  EXPECT_FALSE(quinellasBefore.details.empty());
  EXPECT_EQ(ShushiBook(box.services, folder).Search(Always, std::nullopt), before);

  // Once today's races are run, the next search judges their lines.
  box.AdvanceTo(QDateTime(box.clock.Today(), QTime(23, 0)));
  const ShushiResult evening = book.Search(Always, std::nullopt);
  EXPECT_NE(evening.totals, first.totals);
  EXPECT_EQ(evening, ReadingEveryFile(std::nullopt, folder));
  EXPECT_EQ(book.Search(Always, std::nullopt), evening);

  // A line bought since, on a day that the book has kept, comes in.
  std::vector<standin::BoughtLine> more(lines.begin(), lines.begin() + 1);
  more.front().units = 7;
  standin::WriteRawLogs(more, folder + "/later");
  const QString raw = ListFiles(folder + "/later").front();
  ASSERT_TRUE(QFile::rename(folder + "/later/" + raw, folder + "/" + raw.chopped(6) + "59.log"));
  const ShushiResult bought = book.Search(Always, std::nullopt);
  EXPECT_EQ(bought.details.size(), lines.size() + 1);
  EXPECT_EQ(bought, ReadingEveryFile(std::nullopt, folder));
}

}  // namespace
}  // namespace sorvane
