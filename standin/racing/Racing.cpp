/*
 * Answers questions about a finished race and gathers whole days of racing into one list, in the
 * order in which RunCircuits hands them over.
 */
#include "standin/racing/Racing.h"

#include <algorithm>
#include <iterator>

#include "sorvane/foundation/Dates.h"
#include "standin/racing/Circuit.h"

namespace standin {

Sjis Race::Key() const { return sorvane::DateKey(date) + Sjis::FromNumber(joCode, 2) + Sjis::FromNumber(number, 2); }

int Race::StarterCount() const { return static_cast<int>(std::ranges::count_if(runners, &Runner::Starts)); }

std::vector<const Runner*> Race::Finishers() const {
  std::vector<const Runner*> finishers;
  for (const Runner& runner : runners) {
    // These point into the race's own runners, so they last only while that vector is unchanged.
    if (runner.chakujun > 0) finishers.push_back(&runner);
  }
  // Being stable, the sort keeps dead-heated horses in runner order.
  std::ranges::stable_sort(finishers, {}, &Runner::chakujun);
  return finishers;
}

std::vector<Race> InventRaces(const WorldOptions& options, QDate lastDay) {
  std::vector<Race> races;
  RunCircuits(options, lastDay, [&](RaceDay day) { std::ranges::move(day.races, std::back_inserter(races)); });
  return races;
}

}  // namespace standin
