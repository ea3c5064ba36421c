/*
 * Simulates the racing of three separate circuits, one day after another. For each date
 * RunCircuits asks every Circuit for a RaceDay; there Hold calls a field of rested horses from the
 * stables, enters and runs them, and sends them home with a new class and a date of rest. Horses,
 * codes and the random generator carry over from day to day, so no date may be skipped or
 * repeated. One draw more or fewer changes everything that follows in that circuit, and callers
 * that replay the world rely on getting the same days again.
 */
#include "standin/racing/Circuit.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "sorvane/foundation/RacingRules.h"
#include "standin/racing/Irregular.h"
#include "standin/racing/Names.h"
#include "standin/racing/Programme.h"
#include "standin/racing/Running.h"
#include "standin/racing/Stud.h"

namespace standin {
namespace {

// Where the codes that chains of code changes pass through begin; no other jockey or trainer gets that far.
constexpr int ChainedCodeFrom = 90000;

constexpr int JockeysPerMeeting = 24;
// Hold takes the jockeys of meeting `slot` from its own block of 24, so a day can have at most
// three meetings, with slots 0 to 2.
constexpr int JockeyCount = 3 * JockeysPerMeeting;
constexpr int TrainerCount = 60;
// A horse of this age is dropped when its turn to run comes, not on its birthday.
constexpr int RetiringAge = 9;

// A horse in training.
struct Career {
  std::shared_ptr<const Horse> horse;
  // An index into trainers_, not a code, so a horse follows its trainer through code changes.
  int trainer = 0;
  double ability = 0;
  // Added to the strength on turf and subtracted on other tracks, so a negative value favours the
  // latter.
  double turfLiking = 0;
  int wins = 0;
  int bodyWeight = 0;
  bool hasRun = false;
};

// Age goes by calendar year alone: a horse born in 2019 is two on every day of 2021.
int AgeOn(QDate date, const Horse& horse) { return date.year() - horse.birthYear; }

// The field must not be empty. On the flat, ages 2 and 3 give 12, ages 3 and 5 give 13, and ages 4
// and 5 give 14.
int ShubetsuCodeOf(const Race& race) {
  const auto age = [&](const Runner& runner) { return AgeOn(race.date, *runner.horse); };
  const int youngest = age(std::ranges::min(race.runners, {}, age));
  const int oldest = age(std::ranges::max(race.runners, {}, age));
  if (race.trackCode == JumpTrack) return youngest <= 3 ? 18 : 19;
  if (oldest <= 3) return oldest == 2 ? 11 : 12;
  return youngest <= 3 ? 13 : 14;
}

// The horses and people of central, regional or ban'ei racing.
class Circuit {
 public:
  Circuit(const WorldOptions& options, CircuitKind kind);

  // The days must follow one another.
  RaceDay RunDay(QDate date);

 private:
  // Serves as array index, random stream and offset for names and horse IDs, so the kinds must
  // number 0 to 2.
  int Index() const { return static_cast<int>(kind_); }
  void ChangeCodes(RaceDay& day);
  Race Hold(PlannedRace plan, int slot, RaceDay& day);
  std::vector<Career> CallField(const PlannedRace& plan, RaceDay& day);
  Career Debut(RaceClass raceClass, RaceDay& day);
  Runner Enter(const Career& career, const Race& race, int fieldSize);
  void SendHome(Career career, const Runner& runner, QDate date);

  // Held by reference: the options must outlive the circuit.
  const WorldOptions& options_;
  const CircuitKind kind_;
  const Stud stud_;
  Random random_;
  std::vector<Person> jockeys_;
  std::vector<Person> trainers_;
  // The horses of each class, by the day from which they are rested.
  std::map<RaceClass, std::multimap<QDate, Career>> stables_;
  std::map<int, int> foalsByYear_;
  int horseCount_ = 0;
  int codeChangeCount_ = 0;
};

Circuit::Circuit(const WorldOptions& options, CircuitKind kind)
    : options_(options), kind_(kind), stud_(options.seed), random_(options.seed, Index()) {
  // Trainers start 500 above the jockeys. At index 1 the jockeys have 30001 to 30072, the trainers
  // 30501 to 30560, and the names are those numbered 132 to 263.
  const int firstCode = std::array{1001, 30001, 20001}[Index()];
  int name = Index() * (JockeyCount + TrainerCount);
  for (int i = 0; i < JockeyCount; ++i) jockeys_.push_back({firstCode + i, PersonName(name++)});
  for (int i = 0; i < TrainerCount; ++i) trainers_.push_back({firstCode + 500 + i, PersonName(name++)});
}

RaceDay Circuit::RunDay(QDate date) {
  RaceDay day{.date = date, .circuit = kind_};
  // Juveniles without a win turn three today and join the maidens, keeping their dates of rest.
  // This runs even when no meeting is held on New Year's Day.
  if (date.dayOfYear() == 1) stables_[RaceClass::Maiden].merge(stables_[RaceClass::Juvenile]);
  // Done before the races, so that those of this day already show the new codes.
  if (kind_ == CircuitKind::Regional && date.dayOfWeek() == Qt::Monday) ChangeCodes(day);
  int slot = 0;
  for (const Venue* venue : MeetingsOn(date, kind_, options_)) {
    for (PlannedRace& plan : PlanMeeting(*venue, slot, day, options_.racesPerMeeting, random_)) {
      day.races.push_back(Hold(std::move(plan), slot, day));
    }
    ++slot;
  }
  // The horses have already gone home by now, so what is altered here does not touch their
  // careers.
  if (options_.irregular) MakeIrregular(day);
  return day;
}

void Circuit::ChangeCodes(RaceDay& day) {
  const int turn = codeChangeCount_++;
  // The pair must be noted before the code is raised, since both numbers are taken from the old
  // one.
  const auto change = [&](SjisView kind, Person& person) {
    day.codeChanges.push_back({kind, person.code, person.code + 1000});
    person.code += 1000;
  };
  day.codeChanges.push_back({"BN", 100000 + turn, 200000 + turn});
  change("CH", trainers_[turn % TrainerCount]);
  change("KS", jockeys_[turn % JockeyCount]);
  if (!options_.awkward) return;

  // A chain: one jockey's code passes through a new one on to another, and a second jockey takes the first one's old
  // code. Applied once, in order, it leaves every code held by one jockey.
  Person& first = jockeys_[(turn + 1) % JockeyCount];
  Person& second = jockeys_[(turn + 2) % JockeyCount];
  // On turn 0, with codes 30002 and 30003, the changes are 30002 to 90000, 30003 to 30002 and
  // 90000 to 90001. The first must precede the second, or two jockeys would share 30002.
  const int passing = ChainedCodeFrom + 2 * turn;
  const int given = first.code;
  day.codeChanges.push_back({"KS", given, passing});
  day.codeChanges.push_back({"KS", second.code, given});
  day.codeChanges.push_back({"KS", passing, passing + 1});
  first.code = passing + 1;
  second.code = given;
}

Race Circuit::Hold(PlannedRace plan, int slot, RaceDay& day) {
  std::vector<Career> field = CallField(plan, day);
  Race race = std::move(plan.race);
  // Each of the day's meetings has its own jockeys; the lower the rank among them, the better.
  std::array<int, JockeysPerMeeting> ranks;
  std::iota(ranks.begin(), ranks.end(), 0);
  random_.Shuffle(ranks);
  // Returns a copy, so a race keeps the codes its jockeys had on that day.
  const auto jockeyOfRank = [&](int rank) { return jockeys_[slot * JockeysPerMeeting + rank]; };

  std::vector<double> strengths;
  // Substitutes come from the end of `ranks`, beyond those booked. With 16 runners, ranks[0] to
  // ranks[15] are booked and ranks[23] down to ranks[16] are free; once `spare` reaches 16 no more
  // changes happen.
  int spare = JockeysPerMeeting;
  for (const Career& career : field) {
    Runner& runner = race.runners.emplace_back(Enter(career, race, plan.fieldSize));
    int rank = ranks[runner.umaban - 1];
    runner.bookedJockey = jockeyOfRank(rank);
    if (spare > plan.fieldSize && random_.OneIn(200 / options_.mishapFactor)) rank = ranks[--spare];
    runner.jockey = jockeyOfRank(rank);
    const double surface = race.trackCode <= 22 ? career.turfLiking : -career.turfLiking;
    // Rank 12 is neutral. Ability 1.0 and liking 0.5 on turf, with the best jockey (rank 0) and
    // number 1, give 1.0 + 0.15 + 0.42 - 0.015 = 1.555.
    strengths.push_back(career.ability + 0.3 * surface - 0.035 * (rank - 12) - 0.015 * runner.umaban);
  }
  race.shubetsuCode = ShubetsuCodeOf(race);
  RunRace(race, strengths, options_.mishapFactor, random_);
  // Careers are found by horse number, not by place in the list, so the order in which RunRace
  // leaves the runners does not matter.
  for (const Runner& runner : race.runners) SendHome(std::move(field[runner.umaban - 1]), runner, race.date);
  return race;
}

// The horses of the class that have waited longest, made up with new ones, in the order of the draw.
std::vector<Career> Circuit::CallField(const PlannedRace& plan, RaceDay& day) {
  auto& stable = stables_[plan.raceClass];
  std::vector<Career> field;
  // The first entry has the earliest date, so if it is not yet rested, no other is. Horses past
  // their racing age are taken out without filling a place.
  while (std::ssize(field) < plan.fieldSize && !stable.empty() && stable.begin()->first <= day.date) {
    Career career = std::move(stable.extract(stable.begin()).mapped());
    if (AgeOn(day.date, *career.horse) < RetiringAge) field.push_back(std::move(career));
  }
  while (std::ssize(field) < plan.fieldSize) field.push_back(Debut(plan.raceClass, day));
  // The position after this shuffle becomes the horse number in Enter.
  random_.Shuffle(field);
  return field;
}

// A horse that first appears above the maiden class has won elsewhere.
Career Circuit::Debut(RaceClass raceClass, RaceDay& day) {
  const int wins = std::max(static_cast<int>(raceClass), 0);
  // Maidens start at three; a class with two wins gets horses of three to five.
  const int age = raceClass < RaceClass::Maiden ? 2 : 3 + random_.Below(1 + std::min(wins, 3));
  Horse horse{.birthYear = day.date.year() - age};
  // The circuit sets the first of six digits, so IDs of different circuits cannot meet: the first
  // foal of 2021 is 2021100001 at index 0 and 2021200001 at index 1.
  const int serial = (Index() + 1) * 100000 + ++foalsByYear_[horse.birthYear];
  horse.id = Sjis::FromNumber(horse.birthYear) + Sjis::FromNumber(serial);
  horse.name = HorseName(++horseCount_ + Index() * 1300);
  // Repeated values are weights: sex 1 comes five times in ten, 2 four times and 3 once.
  horse.sex = random_.Pick(std::array{1, 1, 1, 1, 1, 2, 2, 2, 2, 3});
  horse.coatColor = random_.Pick(std::array{1, 1, 2, 3, 3, 3, 3, 4, 4, 5, 6, 7});
  horse.sire = Stud::ChooseSire(horse.birthYear, random_);
  horse.dam = Stud::ChooseDam(horse.birthYear, random_);
  horse.silks = Silks(random_);

  // Looked up before the horse is moved into the shared list below.
  const BreedingHorse sire = stud_.Find(horse.sire);
  Career career{.horse = day.debutants.emplace_back(std::make_shared<const Horse>(std::move(horse))), .wins = wins};
  career.trainer = random_.Below(TrainerCount);
  career.ability = 0.35 * sire.merit + 1.1 * random_.Bell() + 0.4 * wins;
  career.turfLiking = sire.turfLiking + 0.5 * random_.Bell();
  career.bodyWeight = 2 * (kind_ == CircuitKind::Banei ? random_.Between(450, 560) : random_.Between(212, 262));
  return career;
}

Runner Circuit::Enter(const Career& career, const Race& race, int fieldSize) {
  const bool filly = career.horse->sex == 2;
  const int age = AgeOn(race.date, *career.horse);
  Runner runner{.horse = career.horse, .umaban = static_cast<int>(race.runners.size()) + 1};
  // The bracket depends on the full field, so the planned size is passed, not the number entered
  // so far.
  runner.wakuban = sorvane::WakubanOf(runner.umaban, fieldSize);
  runner.trainer = trainers_[career.trainer];
  // On the flat a four-year-old carries 550 + 20 = 570, a filly 550. A Ban'ei filly with two wins
  // carries 5800 + 600 - 200 = 6200.
  runner.burden = kind_ == CircuitKind::Banei ? 5800 + 300 * std::min(career.wins, 5) - 200 * filly
                                              : 550 + 10 * std::min(age - 2, 2) - 20 * filly;
  if (race.juryoCode == 1) runner.burden += (kind_ == CircuitKind::Banei ? 50 : 5) * random_.Between(-5, 2);
  runner.blinkers = random_.OneIn(12);
  runner.bodyWeight = career.bodyWeight + 2 * random_.Between(-4, 4);
  runner.lastBodyWeight = career.hasRun ? career.bodyWeight : 0;
  return runner;
}

void Circuit::SendHome(Career career, const Runner& runner, QDate date) {
  // A horse that did not start keeps its earlier weight, and a first start is still ahead of it.
  if (runner.Starts()) {
    career.bodyWeight = runner.bodyWeight;
    career.hasRun = true;
  }
  career.wins += runner.chakujun == 1;
  const bool outOfTheMoney = runner.chakujun == 0 || runner.chakujun > 5;
  // The chance of leaving for good after an unplaced run: one in 5 for a central horse without a
  // win, one in 36 for a regional one with two.
  const int patience = (career.wins == 0 || career.wins > 3 ? 5 : 12) * (kind_ == CircuitKind::Central ? 1 : 3);
  if (outOfTheMoney && random_.OneIn(patience)) return;

  // With 30 rest days the horse is away for 15 to 45 days. The minimum of two keeps it from
  // running on the next day.
  QDate rested = date.addDays(std::max(2, options_.restDays / 2 + random_.Below(options_.restDays + 1)));
  auto raceClass = static_cast<RaceClass>(std::min(career.wins, static_cast<int>(RaceClass::Open)));
  if (AgeOn(date, *career.horse) == 2) {
    // A winning two-year-old is put away until it may meet its elders.
    if (career.wins == 0) raceClass = RaceClass::Juvenile;
    if (career.wins > 0) rested = std::max(rested, QDate(date.year() + 1, 1, 1).addDays(random_.Below(90)));
  }
  stables_[raceClass].emplace(rested, std::move(career));
}

}  // namespace

void RunCircuits(const WorldOptions& options, QDate lastDay, const std::function<void(RaceDay)>& take) {
  std::array circuits{Circuit(options, CircuitKind::Central), Circuit(options, CircuitKind::Regional),
                      Circuit(options, CircuitKind::Banei)};
  // An invalid QDate sorts before every valid one and stays invalid when days are added, so
  // without the check an invalid first day would loop forever.
  for (QDate date = options.firstDay; date.isValid() && date <= lastDay; date = date.addDays(1)) {
    for (Circuit& circuit : circuits) {
      // Run even for dates without a meeting, because the New Year and Monday steps belong to the
      // date.
      RaceDay day = circuit.RunDay(date);
      if (!day.races.empty()) take(std::move(day));
    }
  }
}

}  // namespace standin
