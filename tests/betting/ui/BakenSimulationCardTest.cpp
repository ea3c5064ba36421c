// A race's ranks and indices in the back-test log are those that the race card shows for it.
#include "sorvane/betting/ClassBakenSimulation.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/race/ui/DenmaGrid.h"
#include "tests/betting/FactorTables.h"
#include "tests/betting/ui/BettingFixture.h"

namespace sorvane {
namespace {

// Where a runner's line of the log holds its rank and its six indices.
constexpr int RankColumn = 5;
// Each pair is the start and length handed to mid(), listed in the order of the card's index
// columns, so entry n is compared with column FirstShisu + n.
constexpr std::array<std::pair<int, int>, 6> ShisuColumns{{{10, 5}, {17, 4}, {23, 4}, {29, 5}, {36, 4}, {42, 4}}};

using BakenSimulationCardTest = BettingFixture;

// Simulates the days up to yesterday once, then puts each of those races on the card and compares
// it with its block in the log, runner by runner.
TEST_F(BakenSimulationCardTest, TheLogShowsTheRanksAndIndicesOfTheRaceCard) {
  MakeFactorTables(services, tables, {clock.Today().addDays(-7), clock.Today()});
  SimulationPlan plan;
  plan.joken.TohyoAreaIndex = -1;
  plan.joken.KakeshikiIndex = 0;
  plan.joken.HaibunKingaku = "100";
  // std::get throws if the check gave anything but checked conditions, so a plan that is refused
  // ends the test here.
  plan.checked = std::get<CheckedJoken>(CheckJoken(plan.joken));
  plan.dates = {QDate(1986, 1, 1), clock.Today().addDays(-1)};
  ProgressMonitor unwatched;
  TBakenSimulation simulation(services, tables, unwatched);
  ASSERT_TRUE(simulation.MakeRaceList(plan));
  ASSERT_TRUE(simulation.RunSimulation(plan));
  const QStringList log = ReadFile(simulation.LogFiles().value(0)).ToText().split("\r\n");

  int shown = 0, unindexed = 0;
  for (const standin::Race& truth : Races()) {
    // The simulated dates end yesterday, so the walk ends with them; it relies on Races() being in
    // date order, since this leaves the loop instead of skipping one race.
    if (truth.date >= clock.Today()) break;
    SCOPED_TRACE(truth.Key().Bytes());
    card->SetRaceTable({{RaceKey::Parse(truth.Key()), {}, static_cast<int>(truth.runners.size())}});
    card->ShowRace(0);
    const GridModel& cells = card->MainGrid().Cells();
    const QString name = Format("%s%2dR", JoCodeToName(truth.joCode), truth.number);
    // indexOf on the list compares whole lines, so date, course and padded race number must match
    // the heading exactly.
    const qsizetype head = log.indexOf(truth.date.toString("yyyy年MM月dd日　") + name + "の処理");
    ASSERT_GE(head, 0);
    // The runners follow the dashed rule in order of number: horse 1 is on the next line, horse 5
    // on the fifth.
    const qsizetype rule = log.indexOf(QString(48, '-'), head);
    ASSERT_EQ(cells.rowCount(), std::ssize(truth.runners));
    for (int umaban = 1; umaban <= cells.rowCount(); ++umaban) {
      const QString& line = log[rule + umaban];
      for (int kind = 0; kind < 6; ++kind) {
        const QString logged = line.mid(ShisuColumns[kind].first, ShisuColumns[kind].second).trimmed();
        const double value = ToReal(logged);
        // The log keeps decimals where the card does not: a logged 57.3 must read the same on the
        // card, but 123.4 must read 123 there. A blank stays blank.
        const QString onCard =
            logged.isEmpty() || (value > 0 && value < 100) ? logged : QString::number(RoundHalfAway(value));
        EXPECT_EQ(cells.Text(umaban - 1, DenmaGrid::FirstShisu + kind), onCard) << umaban << " " << kind;
        shown += !logged.isEmpty();
      }
      // Every starter has the rank that the rules go by, also one without an overall index.
      const QString mark = cells.Text(umaban - 1, DenmaGrid::FirstMark);
      if (!truth.runners[umaban - 1].Starts()) {
        EXPECT_EQ(mark, "");
      } else {
        EXPECT_TRUE(mark.endsWith(line.mid(RankColumn, 4).trimmed())) << mark.toStdString();
        unindexed += cells.Text(umaban - 1, DenmaGrid::FirstShisu).isEmpty();
      }
    }
  }
  // Blank against blank also compares equal, so these counts prove that real indices were compared
  // and that a starter without an overall index did occur.
  EXPECT_GT(shown, 0);
  EXPECT_GT(unindexed, 0);
}

}  // namespace
}  // namespace sorvane
