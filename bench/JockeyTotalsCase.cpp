// jockey-totals: the jockey table of the ten years, against SQLite's GROUP BY over course and jockey.
#include <stdexcept>

#include "bench/Case.h"
#include "bench/Decade.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/FactorTotals.h"
#include "sorvane/race/ReferenceLayouts.h"
#include "sorvane/race/ReferenceTables.h"

namespace bench {
namespace {

using namespace sorvane;

// Without a divisor only winners are hits, which SQL can say as well.
const TotalsConditions Conditions{Factor::Kisyu, {Decade::FirstDay(), Decade::LastDay()}, 0, 1};

struct Total {
  Sjis courseAndJockey;
  std::int64_t runs;
  std::int64_t hits;

  bool operator==(const Total&) const = default;
};

std::string Column(Field field) {
  return "substr(record, " + std::to_string(field.position) + ", " + std::to_string(field.length) + ")";
}

// The races and the runners once more, with what the query needs in columns of their own.
void AddColumns(Peer& peer) {
  // The course has the track code under which Sorvane totals it, which is not always the record's.
  peer.Execute("BEGIN; CREATE TABLE races (key BLOB PRIMARY KEY, course BLOB, record BLOB)");
  Peer::Statement races = peer.Prepare("SELECT key, record FROM ra");
  Peer::Statement insert = peer.Prepare("INSERT INTO races VALUES (?, ?, ?)");
  while (races.Step()) {
    const SjisView record = races.Bytes(1);
    const int joCode = record[RA::JoCode].ToInt();
    const int trackCode = AdjustTrackCode(joCode, record[RA::TrackCode].ToInt(), record[RA::Date]);
    insert.Bind({races.Bytes(0), CourseKey(joCode, trackCode, record[RA::Kyori].ToInt()), record}).Step();
  }
  peer.Execute("CREATE TABLE runners AS SELECT substr(key, 1, 12) AS race, " + Column(SE::KisyuCode) +
               " AS jockey, CAST(" + Column(SE::Chakujun) + " AS INTEGER) AS place, record FROM se; COMMIT");
}

std::vector<Total> GroupBy(Peer& peer) {
  Peer::Statement query = peer.Prepare(
      "SELECT course, jockey, count(*), sum(place = 1) FROM runners JOIN races ON races.key = runners.race "
      "WHERE place > 0 GROUP BY course, jockey");
  std::vector<Total> totals;
  while (query.Step()) totals.push_back({query.Bytes(0) + query.Bytes(1), query.Integer(2), query.Integer(3)});
  return totals;
}

std::vector<Total> TotalsOf(const std::vector<Sjis>& lines) {
  std::vector<Total> totals;
  for (const Sjis& line : lines) {
    const SjisView score = line[KisyuLine::Score];
    totals.push_back({line[KisyuLine::Course] + line[KisyuLine::KisyuCode], score[FactorScore::Runs].ToInt(),
                      score[FactorScore::Hits].ToInt()});
  }
  return totals;
}

Figures MeasureJockeyTotals(Decade& decade) {
  const Services& services = decade.Imported().services;
  const ReferenceTables tables(services);
  Peer& peer = decade.LoadedPeer();
  AddColumns(peer);

  std::vector<Sjis> ours;
  std::vector<Total> theirs;
  const auto total = [&] {
    FactorTotals totals(services, tables);
    ProgressMonitor unwatched;
    if (totals.Run(Conditions, unwatched) == Result::Ok) ours = totals.Lines();
  };
  const Figures figures = BestInTurns(total, [&] { theirs = GroupBy(peer); });
  peer.Execute("DROP TABLE races; DROP TABLE runners");
  if (ours.empty() || TotalsOf(ours) != theirs) throw std::runtime_error("jockey-totals: the two sides differ");
  return figures;
}

const Case JockeyTotals("jockey-totals", 0.35, MeasureJockeyTotals);

}  // namespace
}  // namespace bench
