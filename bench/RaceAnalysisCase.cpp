// race-analysis: analysing every race of the ten years, against SQLite merely fetching the rows that this reads.
#include <map>
#include <stdexcept>

#include "bench/Case.h"
#include "bench/Decade.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/ClassHaito.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/ReferenceTables.h"

namespace bench {
namespace {

using namespace sorvane;

// What a pass over all races has met, so that the two sides can be compared.
struct Work {
  int runners = 0;
  int pastRuns = 0;
  int pricedRaces = 0;  // with odds and payouts

  bool operator==(const Work&) const = default;
};

void Require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(std::string("race-analysis: ") + what);
}

void Analyze(TRace& race, const IndexLine& line) {
  race.ResetRace(RaceKey::Parse(line.Text()));
  Require(race.LoadRaceInfoFromText() == Result::Ok && race.LoadDenmaInfo() == Result::Ok, "a race does not load");
  race.AnalyzeRunners();
}

// Factor tables at their largest: a line for everything that ever ran, with jockeys by trainer and inbreeding by
// mating pattern.
class FullTables {
 public:
  void Count(const TRace& race) {
    const Sjis course = race.GetCourseKey();
    for (int umaban = 1; umaban <= race.Tosu(); ++umaban) {
      const _MemberInfo& member = race.Member(umaban);
      const auto count = [&](Factor factor, const Sjis& key) {
        Score& score = scores_[factor][std::string((course + key).Bytes())];
        ++score.runs;
        score.hits += member.chakujun >= 1 && member.chakujun <= 3;
      };
      count(Factor::Ketto, "1" + member.SireOfKind(1).id.View() + "1" + member.DamOfKind(1).id);
      count(Factor::Kisyu, Sjis::FromNumber(member.kisyuCode, 5) + Sjis::FromNumber(member.trainerCode, 5));
      count(Factor::Umaban, Sjis::FromNumber(umaban, 2));
      const auto entries = race.InbredAncestors(umaban);
      if (entries.empty()) count(Factor::Inbreed, FormatSjis("%10s00.000%15s", SjisView(), SjisView()));
      for (const _CIInfo& entry : entries) {
        if (!entry.kept) continue;
        count(Factor::Inbreed,
              FormatSjis("%s%06.3f%-15.15s", entry.id.View(), entry.BloodPercent(), entry.GenerationText()));
      }
    }
  }

  void Write(const ReferenceTables& tables) const {
    for (const auto& [factor, lines] : scores_) {
      Sjis file;
      for (const auto& [key, score] : lines) {
        file += FormatSjis("%s%6f%.9d%.9d\r\n", SjisView(key), 100.0 * score.hits / score.runs, score.runs, score.hits);
      }
      RewriteFile(tables.FactorPath(factor), file);
    }
  }

 private:
  struct Score {
    int runs = 0;
    int hits = 0;
  };

  std::map<Factor, std::map<std::string, Score>> scores_;
};

void PrepareTables(const Services& services, const std::vector<IndexLine>& races, ReferenceTables& tables) {
  tables.LoadKijunTime();
  TRace race(services, tables);
  FullTables full;
  for (const IndexLine& line : races) {
    Analyze(race, line);
    full.Count(race);
  }
  full.Write(tables);
  tables.LoadAll();
}

bool HasEveryFactorIndex(const _MemberInfo& member) {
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
      work.runners += HasEveryFactorIndex(race.Member(umaban));
      work.pastRuns += race.PastRuns(umaban).size();
    }
  }
  return work;
}

Work FetchAll(Peer& peer, const std::vector<IndexLine>& races) {
  const auto byKey = [&](const std::string& table) {
    return peer.Prepare("SELECT record FROM " + table + " WHERE key = ?");
  };
  Peer::Statement ra = byKey("ra"), hr = byKey("hr"), o1 = byKey("o1"), um = byKey("um"), sk = byKey("sk");
  Peer::Statement entries = peer.Prepare("SELECT record FROM se WHERE key BETWEEN ? AND ?");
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
    const Sjis lastKey = key + "99";
    for (entries.Bind({key, lastKey}); entries.Step();) {
      const SjisView horse = entries.Bytes(0)[SE::HorseId];
      work.runners += fetch(um, horse) && fetch(sk, horse);
      for (runs.Bind({horse, key[RaceLine::Date]}); runs.Step();) {
        work.pastRuns += !runs.Bytes(0).empty() && !runs.Bytes(1).empty();
      }
    }
  }
  return work;
}

Figures MeasureRaceAnalysis(Decade& decade) {
  const Services& services = decade.Imported().services;
  const std::vector<IndexLine> races = services.store.ListIndex(RecordKind::RA, {});
  ReferenceTables tables(services);
  PrepareTables(services, races, tables);
  Peer& peer = decade.LoadedPeer();

  Work ours, theirs;
  const double millisecondsPerRace = 1000.0 / races.size();
  const Figures figures{millisecondsPerRace * BestSeconds([&] { ours = AnalyzeAll(services, races, tables); }),
                        millisecondsPerRace * BestSeconds([&] { theirs = FetchAll(peer, races); }), "ms"};
  Require(ours == theirs && ours.pastRuns > 0 && ours.pricedRaces > 0, "the two sides did not read the same");
  return figures;
}

const Case RaceAnalysis("race-analysis", 1.0, MeasureRaceAnalysis);

}  // namespace
}  // namespace bench
