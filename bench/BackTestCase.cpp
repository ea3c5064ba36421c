// back-test: a quinella back-test of the three best-ranked horses over the ten years, log included, against SQLite
// merely fetching the rows that an analysis of those races reads. The log of the last run stays beside the bench's
// folder as back-test_001.txt and so on, one file a part.
#include <cstdio>
#include <stdexcept>

#include <QFile>

#include "bench/Case.h"
#include "bench/Decade.h"
#include "bench/RaceRows.h"
#include "sorvane/betting/ClassBakenSimulation.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/race/ReferenceTables.h"

namespace bench {
namespace {

using namespace sorvane;

// Throws, so that a run whose check fails gives no figures.
void Require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(std::string("back-test: ") + what);
}

SimulationPlan QuinellaOfTheBest() {
  SimulationPlan plan;
  // KakeshikiIndex is the enumerator less one, whereas ShukeiTanniIndex below takes its enumerator
  // as it stands.
  plan.joken.KakeshikiIndex = static_cast<int>(Kakeshiki::Umaren) - 1;
  // Both horses may rank first to third, which leaves the pairs 1-2, 1-3 and 2-3.
  plan.joken.Umas[0].Rank = plan.joken.Umas[1].Rank = {"1", "3"};
  plan.joken.HaibunKingaku = "100";
  plan.joken.ShukeiTanniIndex = static_cast<std::uint8_t>(ShukeiTanni::Race);
  // Checks the fields set above, so a change to joken belongs before this line. If the result
  // holds another alternative than CheckedJoken, std::get throws.
  plan.checked = std::get<CheckedJoken>(CheckJoken(plan.joken));
  plan.dates = {Decade::FirstDay(), Decade::LastDay()};
  return plan;
}

Figures MeasureBackTest(Decade& decade) {
  const Services& services = decade.ImportedWithQuinellaOdds().services;
  const std::vector<IndexLine> races = services.store.ListIndex(RecordKind::RA, {});
  const ReferenceTables& tables = decade.FullTables();
  Peer& peer = decade.LoadedPeer();
  const SimulationPlan plan = QuinellaOfTheBest();

  ProgressMonitor unwatched;
  TBakenSimulation simulation(services, tables, unwatched);
  qint64 logBytes = 0;
  const auto backTest = [&] {
    Require(simulation.MakeRaceList(plan) && simulation.RunSimulation(plan), "the run did not end");
    for (const QString& file : simulation.LogFiles()) {
      logBytes = QFile(file).size();
      // The last eight characters are the part's number and suffix: a log whose name ends in
      // _001.txt is kept as back-test_001.txt.
      const QString kept = decade.KeptFile("back-test" + file.right(8));
      // QFile::rename does not overwrite, so a part kept under this name by an earlier run has to
      // go first.
      QFile::remove(kept);
      Require(QFile::rename(file, kept), "the log could not be kept");
    }
  };
  Work theirs;
  // Turns seconds for the whole run into milliseconds a race: 3.4 s over 34,000 races is 0.1 ms.
  // Both sides are scaled alike, so their ratio stays.
  const double millisecondsPerRace = 1000.0 / races.size();
  const Figures seconds = BestInTurns(backTest, [&] { theirs = FetchAll(peer, races); });
  const Figures figures{millisecondsPerRace * seconds.ours, millisecondsPerRace * seconds.peer, "ms"};
  // The checks look at what the timed runs left behind, and so cost neither side any time.
  Require(simulation.RaceList().size() == races.size() && theirs.pricedRaces > 0,
          "the two sides did not read the same");
  const SimulationCounts& bought = simulation.RunCounts();
  Require(logBytes > 0, "the run logged nothing");
  Require(bought.races > 0 && bought.points >= bought.races, "the run bought nothing");
  // At 100 yen a bet the purchase must be a hundred times the number of bets: 3 bets, 300 yen.
  Require(bought.hits > 0 && bought.payout > 0 && bought.purchase == 100 * bought.points, "no bet was judged");
  std::fprintf(stderr, "back-test: %lld of %zu races bought, %lld bets, %lld of them paid\n",
               static_cast<long long>(bought.races), races.size(), static_cast<long long>(bought.points),
               static_cast<long long>(bought.hits));
  return figures;
}

const Case BackTest("back-test", 0.4, MeasureBackTest);

}  // namespace
}  // namespace bench
