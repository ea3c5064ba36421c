/*
 * Plans a meeting race by race from a fixed card of classes. PlanMeeting first settles what all
 * its races share, such as the weather, then maps each race number to a place on the card. That
 * place decides the class and influences the course, the terms and the name. All draws come from
 * the one generator passed in, so adding, removing or reordering a draw changes everything planned
 * after it.
 */
#include "standin/racing/Programme.h"

#include "standin/racing/Names.h"

namespace standin {
namespace {

using enum RaceClass;

// A full card; a shorter one is a selection that still ends with the main race.
constexpr std::array Card{Maiden, Juvenile, Maiden,  Maiden,    OneWin, Newcomer,
                          OneWin, OneWin,   TwoWins, ThreeWins, Open,   TwoWins};
// Places count from 0, so this is the fourth race of a full card.
constexpr int JumpPlace = 3;
constexpr int FirstStakesPlace = 8;

struct Terms {
  int jokenCode;
  const char* regionalName;
  int centralPrize;  // in 100 yen
};

// The rows follow the order of RaceClass, starting at Newcomer, which is -2: Open is found at 4 +
// 2 = 6. The first two rows have no regional name because ClassAt turns those classes into Maiden
// away from the central circuit.
const Terms& TermsOf(RaceClass raceClass) {
  static constexpr std::array<Terms, 7> Table{{{701, "", 72000},
                                               {703, "", 55000},
                                               {703, "Ｃ３　一般", 55000},
                                               {5, "Ｃ２　一般", 80000},
                                               {10, "Ｃ１　選抜", 114000},
                                               {16, "Ｂ１　選抜", 184000},
                                               {999, "Ａ１　オープン", 280000}}};
  return Table[static_cast<int>(raceClass) - static_cast<int>(Newcomer)];
}

int PlaceOnCard(int number, int raceCount) {
  const int places = static_cast<int>(Card.size());
  // A card of six takes places 0, 2, 4, 6, 8 and 10: race 2 gives 2 * 11 / 6 - 1 = 2. The last
  // race of a short card gets place 10, the Open one. Beyond twelve races the card starts again.
  return raceCount >= places ? (number - 1) % places : number * (places - 1) / raceCount - 1;
}

// Two-year-olds run on the central circuit only, from June on.
RaceClass ClassAt(int place, const RaceDay& day) {
  const bool juvenileSeason = day.circuit == CircuitKind::Central && day.date.month() >= 6;
  return Card[place] < Maiden && !juvenileSeason ? Maiden : Card[place];
}

// Central meetings run side by side from ten o'clock; the others follow one another into the evening.
QTime StartOf(int number, int raceCount, int slot, CircuitKind circuit) {
  // Spreads the races over six hours and rounds down to five minutes: with seven races the second
  // starts 360 / 7 = 51, so 50 minutes after the first.
  const int sinceFirst = (number - 1) * 360 / raceCount / 5 * 5;
  const int stagger = circuit == CircuitKind::Central ? slot * 10
                      : circuit == CircuitKind::Banei ? 265
                                                      : 45 + slot * 110;
  return QTime(10, 0).addSecs((stagger + sinceFirst) * 60);
}

void ChooseCourse(Race& race, const Venue& venue, int place, Random& random) {
  const bool hasTurf = !venue.turf.distances.empty();
  if (hasTurf && place == JumpPlace && random.OneIn(3)) {
    race.trackCode = JumpTrack;
    race.distance = JumpDistance;
    return;
  }
  // The later the race, the likelier turf becomes: 6 of the 20 values choose it at place 0, and 17
  // at place 11.
  const Course& course = hasTurf && random.Below(20) < 6 + place ? venue.turf : venue.dirt;
  race.trackCode = course.trackCode;
  race.distance = random.Pick(course.distances);
}

void SetTerms(Race& race, RaceClass raceClass, int place, Random& random) {
  const Terms& terms = TermsOf(raceClass);
  const bool central = race.circuit == CircuitKind::Central;
  // Open stands only at place 10, which is among the stakes places, so a graded race always has a
  // name.
  const bool graded = central && raceClass == Open && random.OneIn(2);
  race.jokenCode = central ? terms.jokenCode : 0;
  if (!central) race.jokenName = Sjis::FromText(terms.regionalName);
  race.juryoCode = raceClass <= Maiden ? 3 : raceClass < ThreeWins ? 4 : random.Between(1, 2);
  race.firstPrize = central ? terms.centralPrize : terms.centralPrize / 10;
  if (place >= FirstStakesPlace && place < FirstStakesPlace + 3) race.name = StakesName(random, graded);
  if (!graded) return;
  const int standing = random.Favouring(3);
  // Standing 0 to 2 picks C, B or A and doubles the prize at each step: 400000, 800000 or 1600000,
  // in place of the class's own prize.
  race.grade = "CBA"[standing];
  race.gradeRound = random.Between(5, 80);
  race.firstPrize = 400000 << standing;
}

int FieldSize(const Race& race, Random& random) {
  if (race.circuit == CircuitKind::Banei) return 10 - random.Favouring(4);
  if (race.circuit == CircuitKind::Regional) return 13 - random.Favouring(8);
  if (race.trackCode <= 22 && random.OneIn(5)) return random.Between(17, 18);
  return 16 - random.Favouring(11) - random.Below(2) * random.Below(2);
}

}  // namespace

std::vector<PlannedRace> PlanMeeting(const Venue& venue, int slot, const RaceDay& day, int raceCount, Random& random) {
  Race common{.circuit = day.circuit, .date = day.date, .joCode = venue.joCode};
  // The month and day serve as the meeting's numbers, so no count has to be carried from one
  // meeting to the next: 14 July gives 7 and 14.
  common.kaiji = day.date.month();
  common.nichiji = day.date.day();
  const int rain = random.OneIn(3) ? random.Between(1, 3) : 0;
  common.weather = rain == 0 ? random.Between(1, 2) : std::array{2, 4, 3}[rain - 1];
  // Rain runs from 0 to 3, which gives a going of 1 to 4. For Banei, rain 3 gives 41 to 56, or 4.1
  // to 5.6 percent.
  common.going = day.circuit == CircuitKind::Banei ? random.Between(5, 20) + 12 * rain : 1 + rain;

  std::vector<PlannedRace> meeting;
  for (int number = 1; number <= raceCount; ++number) {
    const int place = PlaceOnCard(number, raceCount);
    PlannedRace& plan = meeting.emplace_back(PlannedRace{common, ClassAt(place, day)});
    plan.race.number = number;
    plan.race.start = plan.race.plannedStart = StartOf(number, raceCount, slot, day.circuit);
    // The course must come first, since FieldSize reads the track code.
    ChooseCourse(plan.race, venue, place, random);
    SetTerms(plan.race, plan.raceClass, place, random);
    plan.fieldSize = std::max(FieldSize(plan.race, random), 6);
  }
  return meeting;
}

}  // namespace standin
