// Invented racing as plain values: the truth from which the stand-in links' records are written.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <QDateTime>

#include "sorvane/foundation/Sjis.h"

namespace standin {

using sorvane::Sjis;
using sorvane::SjisView;

// Equal options give equal racing, however far it is run.
struct WorldOptions {
  std::uint64_t seed = 1;
  QDate firstDay;
  int centralVenues = 3;   // 0 to 3; they meet on Saturdays and Sundays
  int regionalVenues = 2;  // 0 to 3; they meet every day
  bool banei = true;       // meets from Saturday to Monday
  int racesPerMeeting = 12;
  int restDays = 42;       // between two runs of a horse, on average
  int mishapFactor = 1;    // multiplies scratches, falls, dead heats and changes of jockey and start time; up to 20
  QDate dailyCentralFrom;  // when set, one central venue also meets on every weekday from then on
  QDate allOddsFrom;       // when set, races from then on have O2 to O6 records besides O1
  // Some races leave a bet type out of sale, so that there are neither odds nor payouts of it, and some race records
  // are never sent while their runners' records are (see MakeIrregular).
  bool irregular = false;
  // The links send what real ones do (see AwkwardRecords): deletion marks, records sent again with one creation date,
  // odds announced twice, cards after results, runners renumbered by the draw, chains of code changes (a jockey's code
  // passing through a new one to another while a second jockey takes the first one's), every day's code changes twice,
  // and the central link's sketches of regional races (see SketchRecords).
  bool awkward = false;
};

enum class CircuitKind { Central, Regional, Banei };

// A jockey or a trainer.
struct Person {
  int code = 0;
  Sjis name;
};

struct Horse {
  Sjis id;
  Sjis name;
  int birthYear = 0;
  int sex = 0;
  int coatColor = 0;
  int sire = 0;  // breeding numbers, see Stud
  int dam = 0;
  Sjis silks;
};

// The abnormal-result codes that occur.
enum class Mishap { None = 0, Scratched = 1, Excluded = 3, Fell = 4 };

struct Runner {
  std::shared_ptr<const Horse> horse;
  int umaban = 0;
  int wakuban = 0;
  Person trainer;
  Person bookedJockey;  // as entered
  Person jockey;        // who rides
  int burden = 0;       // tenths of a kilogram
  bool blinkers = false;
  int bodyWeight = 0;
  int lastBodyWeight = 0;   // 0 before its first run
  double earlySupport = 0;  // its share of the win pool on the eve
  double support = 0;       // and at the start; 0 when it does not start
  Mishap mishap = Mishap::None;
  int ninki = 0;
  int chakujun = 0;  // 0 when it does not finish; the horses of a dead heat share the better place
  int time = 0;      // tenths of a second
  int lastFurlongs = 0;
  std::array<int, 4> corners{};

  bool Starts() const { return mishap != Mishap::Scratched && mishap != Mishap::Excluded; }
};

struct Race {
  CircuitKind circuit = CircuitKind::Central;
  QDate date;
  int joCode = 0;
  int kaiji = 0;
  int nichiji = 0;
  int number = 0;
  QTime plannedStart;
  QTime start;
  Sjis name;  // empty but for stakes races
  char grade = ' ';
  int gradeRound = 0;
  int shubetsuCode = 0;
  int jokenCode = 0;
  Sjis jokenName;  // regional races only
  int juryoCode = 0;
  int trackCode = 0;
  int distance = 0;
  int firstPrize = 0;  // in 100 yen
  int weather = 0;
  int going = 0;                // 1 to 4; for ban'ei the moisture in tenths of a percent
  std::vector<Runner> runners;  // by horse number
  int unsoldType = 0;           // a bet type that is not sold, beyond those that the rules of racing leave out
  bool recordLost = false;      // its race record is never sent

  // Date, venue code and race number.
  Sjis Key() const;
  int StarterCount() const;
  // The runners that finish, the winner first.
  std::vector<const Runner*> Finishers() const;
};

// A regional jockey ("KS"), trainer ("CH") or owner ("BN") gets a new code.
struct CodeChange {
  SjisView kind;
  int oldCode = 0;
  int newCode = 0;
};

// One day of one circuit.
struct RaceDay {
  QDate date;
  CircuitKind circuit = CircuitKind::Central;
  std::vector<Race> races;                              // by venue code and number
  std::vector<std::shared_ptr<const Horse>> debutants;  // entered for the first time
  std::vector<CodeChange> codeChanges;                  // in force from this day
};

// Every race from the world's first day to `lastDay`, in the order of the race keys.
std::vector<Race> InventRaces(const WorldOptions& options, QDate lastDay);

}  // namespace standin
