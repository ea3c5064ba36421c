// race-analysis: analysing every race of the ten years, against SQLite merely fetching the rows that this reads.
#include <stdexcept>

#include "bench/Case.h"
#include "bench/Decade.h"
#include "bench/RaceRows.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/ClassHaito.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/ReferenceTables.h"

namespace bench {

using namespace sorvane;

namespace {

void Require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(std::string("race-analysis: ") + what);
}

void Analyze(TRace& race, const IndexLine& line) {
  // One TRace serves all races, so it is set to the new key before the loads. The runners are
  // analysed only once both loads have succeeded.
  race.ResetRace(RaceKey::Parse(line.Text()));
  Require(race.LoadRaceInfoFromText() == Result::Ok && race.LoadDenmaInfo() == Result::Ok, "a race does not load");
  race.AnalyzeRunners();
}

// The tables have every line that a finisher needs.
bool HasItsFactorIndices(const _MemberInfo& member) {
  // A member whose chakujun is 0 passes unchecked. For the others, one empty value of a kind other
  // than Time is enough to fail.
  if (member.chakujun == 0) return true;
  return std::ranges::none_of(
      AllShisuKinds, [&](ShisuKind kind) { return kind != ShisuKind::Time && member.ShisuOf(kind).value.empty(); });
}

Work AnalyzeAll(const Services& services, const std::vector<IndexLine>& races, const ReferenceTables& tables) {
  TRace race(services, tables);
  const THaito haito(services);
  Sjis payouts;
  Work work;
  for (const IndexLine& line : races) {
    Analyze(race, line);
    work.pricedRaces += race.LoadOddsOfType(Kakeshiki::Tansho) == Result::Ok && race.HasOdds() &&
                        haito.ReadHaito(race.Key(), payouts) == Result::Ok;
    for (int umaban = 1; umaban <= race.Tosu(); ++umaban) {
      work.runners += HasItsFactorIndices(race.Member(umaban));
      work.pastRuns += race.PastRuns(umaban).size();
    }
  }
  return work;
}

Figures MeasureRaceAnalysis(Decade& decade) {
  const Services& services = decade.Imported().services;
  const std::vector<IndexLine> races = services.store.ListIndex(RecordKind::RA, {});
  const ReferenceTables& tables = decade.FullTables();
  Peer& peer = decade.LoadedPeer();

  Work ours, theirs;
  // With 50,000 races, 100 seconds become 1000 / 50,000 * 100 = 2 ms each. Without races the
  // factor is infinite, but the check of the counts then throws before a figure is returned.
  const double millisecondsPerRace = 1000.0 / races.size();
  // Each run assigns its counts anew, so repeated runs do not add up.
  const Figures seconds =
      BestInTurns([&] { ours = AnalyzeAll(services, races, tables); }, [&] { theirs = FetchAll(peer, races); });
  const Figures figures{millisecondsPerRace * seconds.ours, millisecondsPerRace * seconds.peer, "ms"};
  // Equal counts could also mean that both sides found nothing, so past runs and priced races must
  // be above 0 too.
  Require(ours == theirs && ours.pastRuns > 0 && ours.pricedRaces > 0, "the two sides did not read the same");
  return figures;
}

const Case RaceAnalysis("race-analysis", 1.0, MeasureRaceAnalysis);

}  // namespace

Work FetchAll(Peer& peer, const std::vector<IndexLine>& races) {
  const auto byKey = [&](const std::string& table) {
    return peer.Prepare("SELECT record FROM " + table + " WHERE key = ?");
  };
  Peer::Statement ra = byKey("ra"), hr = byKey("hr"), o1 = byKey("o1"), um = byKey("um"), sk = byKey("sk");
  // An entry's key is the 12-byte race key with the horse number behind it. Blobs compare byte by
  // byte and a prefix sorts first, so this race's entries lie between its key and the key with
  // "99" appended.
  Peer::Statement entries = peer.Prepare("SELECT record FROM se WHERE key BETWEEN ? AND ?");
  // Keys begin with the date. Against the bare date 20240106, a key of that same day is longer and
  // sorts after it, so only runs of earlier days pass. Descending order and the limit then keep
  // the ten latest that have their race in ra.
  Peer::Statement runs = peer.Prepare(
      "SELECT se.record, ra.record FROM se JOIN ra ON ra.key = substr(se.key, 1, 12) "
      "WHERE se.horse = ? AND se.key < ? ORDER BY se.key DESC LIMIT 10");
  const auto fetch = [](Peer::Statement& statement, SjisView key) {
    return statement.Bind({key}).Step() && !statement.Bytes(0).empty();
  };

  Work work;
  for (const IndexLine& line : races) {
    const SjisView key = line[RaceLine::RaceKey];
    work.pricedRaces += fetch(ra, key) && fetch(o1, key) && fetch(hr, key);
    // Bind keeps only a view, so this text needs a name that outlives the loop.
    const Sjis lastKey = key + "99";
    for (entries.Bind({key, lastKey}); entries.Step();) {
      // This points into the current row of `entries`. It stays valid below because the inner
      // queries are statements of their own.
      const SjisView horse = entries.Bytes(0)[SE::HorseId];
      work.runners += fetch(um, horse) && fetch(sk, horse);
      for (runs.Bind({horse, key[RaceLine::Date]}); runs.Step();) {
        work.pastRuns += !runs.Bytes(0).empty() && !runs.Bytes(1).empty();
      }
    }
  }
  return work;
}

}  // namespace bench
