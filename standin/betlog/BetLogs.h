// A weekend bettor's raw bet logs over invented racing, as the central route writes them.
#pragma once

#include <vector>

#include <QString>

#include "sorvane/race/Combinations.h"
#include "standin/racing/Racing.h"

namespace standin {

// One bought line.
struct BoughtLine {
  Sjis raceKey;  // date, venue, race number
  sorvane::Bet bet;
  int units = 1;  // of 100 yen on each combination
  int combinations = 0;
};

// The lines that a bettor buys on `races` (run races, by day): on each day a share of the races, each with a few
// lines of every bet type and method, now and then on the horses that come in. `linesPerRace` is their mean. The same
// races and seed give the same lines.
std::vector<BoughtLine> WeekendBets(const std::vector<Race>& races, int racesPerDay, int linesPerRace,
                                    std::uint64_t seed = 1);

// Writes the lines as raw logs into `folder`, the bet history's folder: one log for each race day, bought in the
// morning of that day.
void WriteRawLogs(const std::vector<BoughtLine>& lines, const QString& folder);

}  // namespace standin
