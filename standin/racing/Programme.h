// The programme of a meeting: which races it holds, over which courses and for which horses.
#pragma once

#include "standin/racing/Random.h"
#include "standin/racing/Venues.h"

namespace standin {

// The horses that a race is for. From Maiden on, the number is also the wins that take a horse there.
enum class RaceClass { Newcomer = -2, Juvenile = -1, Maiden = 0, OneWin, TwoWins, ThreeWins, Open };

struct PlannedRace {
  Race race;  // without its runners and what depends on them
  RaceClass raceClass = RaceClass::Maiden;
  int fieldSize = 0;
};

// The races of one venue on one day. `slot` counts the day's meetings from 0 and staggers their start times.
std::vector<PlannedRace> PlanMeeting(const Venue& venue, int slot, const RaceDay& day, int raceCount, Random& random);

}  // namespace standin
