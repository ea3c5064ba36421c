#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "sorvane/foundation/DateRange.h"
#include "sorvane/race/ClassRace.h"

namespace sorvane {

class ProgressMonitor;

// How finely the factors tell runners apart. Each factor heeds only its own.
struct FactorOptions {
  int sireKind = 1;        // 血統: 0 none, 1 父, 2 父父, 3 父父父
  int damKind = 0;         // 血統: 0 none, 1 母父, 2 母父父, 3 母父父父
  bool byPattern = false;  // インブリード
  bool byTrainer = false;  // 騎手
};

// What a factor's table is totalled from.
struct TotalsConditions {
  Factor factor = Factor::Ketto;
  DateRange range;
  int divisor = 6;       // see HitThreshold
  int minimumRuns = 10;  // of a line that is kept; at least 1
  FactorOptions options;
};

// The last place that counts as a hit: the best 1 / `divisor` of the field, a half going to the even place, and at
// least the winner. Without a divisor, which is 0, only the winner.
int HitThreshold(int tosu, int divisor);

// The rate, runs and hits of a line: "%6f" of the rate in percent, which is 0 without runs, then the two counts in nine
// digits each.
Sjis ScoreText(int runs, int hits);

// Notes in the settings over which days, and with which of its options, the factor's saved table was totalled.
void RememberTableConditions(TConfig& config, const TotalsConditions& conditions);

// Totals, course by course, how often the runners that one factor tells apart have finished among the best.
class FactorTotals {
 public:
  FactorTotals(Services services, const ReferenceTables& tables);

  // Counts the finishers of every race of the range, in place of the run before. Races abroad, ban'ei races at 帯広
  // and races with entries missing are passed over. The monitor's steps are the days. NoData when the range holds no
  // race, or Cancelled; throws FileError when the race index fails.
  Result Run(const TotalsConditions& conditions, ProgressMonitor& monitor);

  // The last run's totals as the lines of the factor's table, sorted.
  std::vector<Sjis> Lines() const;

 private:
  struct Total {
    int runs = 0;
    int hits = 0;
    Sjis names;  // what its line has behind the score
  };
  class Tally;

  void CountRace(const IndexLine& line);
  void CountEntries(const IndexLine& line, std::span<const IndexLine> entries);
  void Count(SjisView course, std::initializer_list<SjisView> parts, bool hit, const auto& names);

  Services services_;
  TRace race_;
  TotalsConditions conditions_;
  std::unordered_map<Sjis, Total, SjisHash, std::equal_to<>> totals_;  // by what the line has before the score
};

}  // namespace sorvane
