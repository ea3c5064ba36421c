/*
 * Builds the race record and the runners' records for each stage of a race. The card shows the
 * planned start and the booked jockeys, with zeros for what is not yet known; the later stages add
 * the conditions, times, corners and margins. What RunRace has stored in the race is only read
 * here, apart from the laps and margin codes, which are worked out from the times. The zeros go in
 * first and the results over them, so the order of the calls matters.
 */
#include <algorithm>

#include "sorvane/foundation/RecordLayouts.h"
#include "standin/racing/Records.h"
#include "standin/racing/Venues.h"

namespace standin {
namespace {

namespace RA = sorvane::RA;
namespace SE = sorvane::SE;

Sjis BlankRaceRecord(SjisView type, int length, const Race& race, Stage stage) {
  // In the order of Stage, whose value is the index.
  static constexpr std::array<SjisView, 3> DataKubuns{"2", "6", "7"};
  // The card is dated the day before the race.
  const QDate made = stage == Stage::Entered ? race.date.addDays(-1) : race.date;
  return BlankRecord(type, length, DataKubuns[static_cast<int>(stage)], made, race);
}

// Names are filled up with full-width blanks.
void PutName(Sjis& record, sorvane::Field field, SjisView name) {
  // These are 60 bytes in Shift JIS, enough for a field of that length.
  static const Sjis blanks = Sjis::FromText(QString(30, u'　'));
  record.Put(field, blanks);
  // Covers just the bytes of the name, so the blanks behind it stay. A name too long for the field
  // is cut.
  record.Put({field.position, std::min(field.length, name.size())}, name);
}

void PutTerms(Sjis& record, const Race& race) {
  for (const sorvane::Field field : {RA::RaceName, RA::ShortName10, RA::ShortName3}) PutName(record, field, race.name);
  record.PutNumber(RA::GradeRound, race.gradeRound);
  record.Put(RA::GradeCode, Sjis(1, race.grade));
  record.PutNumber(RA::ShubetsuCode, race.shubetsuCode);
  // A graded race takes the first code even if it has a condition code as well.
  record.Put(RA::KigoCode, race.gradeRound > 0 ? SjisView("N01") : race.jokenCode > 0 ? SjisView("A03") : "000");
  record.PutNumber(RA::JuryoCode, race.juryoCode);
  record.PutNumber(RA::JokenCode, race.jokenCode);
  PutName(record, RA::JokenName, race.jokenName);
  record.PutNumber(RA::Kyori, race.distance);
  record.PutNumber(RA::TrackCode, race.trackCode);
  // Turf races get a course letter by the day of the month: A up to the 10th, B up to the 21st,
  // then C.
  if (race.trackCode <= 22) record.Put(RA::CourseKubun, Sjis(1, static_cast<char>('A' + race.date.day() / 11)));
  static constexpr std::array PrizePercents{100, 40, 25, 15, 10};
  // Dividing first keeps the products small and drops what is below 100: a first prize of
  // 5,500,000 gives the second 55,000 * 40 = 2,200,000.
  for (int i = 0; i < RA::Syokin.count; ++i) record.PutNumber(RA::Syokin[i], race.firstPrize / 100 * PrizePercents[i]);
}

// Laps of 200 m, the first one shorter where need be, that add up to the winner's time.
void PutLaps(Sjis& record, const Race& race, int winningTime) {
  // These races keep the zeros that RaceRecord has put there.
  if (race.circuit == CircuitKind::Banei || race.trackCode == JumpTrack) return;
  // Rounded up: 1700 m makes 9 laps, and the first covers 1700 - 8 * 200 = 100 m.
  const int laps = (race.distance + 199) / 200;
  int elapsed = 0;
  for (int lap = 1; lap <= laps; ++lap) {
    const int covered = race.distance - (laps - lap) * 200;
    // The split at each mark strays up to 2 tenths from an even pace, and the first is 7 slower
    // for the start. The last has no stray, so it equals the winner's time.
    const int pace = lap == laps ? 0 : (lap == 1 ? 7 : 0) + (winningTime + lap * lap * 3) % 5 - 2;
    const int split = winningTime * covered / race.distance + pace;
    // Taking differences of splits keeps the sum exact. For 1600 m in 960 tenths the first splits
    // are 128 and 240, so the laps are 12.8 and 11.2 seconds.
    record.PutNumber(RA::LapTime[lap - 1], split - elapsed);
    elapsed = split;
  }
}

// Takes a copy, since it sorts the runners anew for each corner. There has to be at least one.
void PutCorners(Sjis& record, std::vector<const Runner*> finishers) {
  int item = 0;
  for (int corner = 0; corner < RA::Corner.count; ++corner) {
    // A corner is either filled for all finishers or for none, so one runner tells.
    if (finishers.front()->corners[corner] == 0) continue;
    std::ranges::sort(finishers, {}, [&](const Runner* runner) { return runner->corners[corner]; });
    Sjis order;
    for (const Runner* runner : finishers) order += Sjis::FromNumber(runner->umaban) + ",";
    // Corners that were not passed leave no gap: a sprint has its corners 3 and 4 in the first two
    // items.
    record.PutNumber(RA::Corner[item][RA::CornerItem::Number], corner + 1);
    // Drops the comma after the last number.
    record.Put(RA::Corner[item++][RA::CornerItem::Order], order.View().Left(order.size() - 1));
  }
}

// A length takes about a sixth of a second.
SjisView MarginCode(const Runner& ahead, const Runner& runner) {
  static constexpr std::array<SjisView, 18> ByTenths{"H  ", " 12", "114", "2  ", "212", "3  ", "312", "4  ", "5  ",
                                                     "5  ", "6  ", "7  ", "7  ", "8  ", "9  ", "9  ", "Z  ", "T  "};
  // Sharing a place comes first, since two runners with equal times need not be in a dead heat.
  if (ahead.chakujun == runner.chakujun) return "D  ";
  // The gap in tenths is the index, and larger gaps take the last code. 5 tenths are about three
  // lengths.
  const int tenths = std::min(runner.time - ahead.time, static_cast<int>(ByTenths.size()) - 1);
  // With no tenth between them the horse number chooses the code, so a runner gets the same one
  // each time the record is built.
  return tenths == 0 && runner.umaban % 3 != 0 ? "K  " : ByTenths[tenths];
}

// The jockey comes separately because the card names the booked one and the result the one in the
// race.
void PutEntry(Sjis& record, const Race& race, const Runner& runner, const Person& jockey) {
  const Horse& horse = *runner.horse;
  record.PutNumber(SE::Wakuban, runner.wakuban);
  record.PutNumber(SE::Umaban, runner.umaban);
  record.Put(SE::HorseId, horse.id);
  PutName(record, SE::HorseName, horse.name);
  record.PutNumber(SE::UmaKigoCode, 0);
  record.PutNumber(SE::SexCode, horse.sex);
  record.Put(SE::BreedCode, race.circuit == CircuitKind::Banei ? SjisView("B") : SjisView("1"));
  record.PutNumber(SE::CoatColorCode, horse.coatColor);
  // Age goes by calendar years, whatever the day of birth.
  record.PutNumber(SE::Age, race.date.year() - horse.birthYear);
  record.PutNumber(SE::TrainerCode, runner.trainer.code);
  PutName(record, SE::TrainerName, runner.trainer.name);
  PutName(record, SE::Fukushoku, horse.silks);
  PutBurden(record, SE::Futan, race, runner);
  record.PutNumber(SE::Blinker, runner.blinkers);
  record.PutNumber(SE::KisyuCode, jockey.code);
  PutName(record, SE::KisyuName, jockey.name);
}

// All zeros for a runner that has not run.
void PutResult(Sjis& record, const Runner& runner) {
  record.PutNumber(SE::IjyoCode, static_cast<int>(runner.mishap));
  record.PutNumber(SE::NyusenJuni, runner.chakujun);
  record.PutNumber(SE::Chakujun, runner.chakujun);
  record.PutNumber(SE::Time, TimeDigits(runner.time));
  for (int i = 0; i < SE::CornerJuni.count; ++i) record.PutNumber(SE::CornerJuni[i], runner.corners[i]);
  record.PutNumber(SE::Ninki, runner.ninki);
  record.PutNumber(SE::Last3Furlongs, runner.lastFurlongs);
  // PutGaps writes over this for finishers, so it has to come afterwards.
  record.PutNumber(SE::TimeDiff, 0);
}

// The winner's difference is to the second horse, and so negative.
void PutGaps(Sjis& record, const Runner& runner, const std::vector<const Runner*>& finishers) {
  // Compares addresses, so `runner` must be the race's own object and not a copy. Runners that did
  // not finish are left as they are.
  const auto place = std::ranges::find(finishers, &runner);
  if (place == finishers.end()) return;
  const bool winner = place == finishers.begin();
  // Needs a second finisher. With times of 960 and 963 the winner gets -003 and the second +003.
  const int gap = winner ? finishers[1]->time - runner.time : runner.time - finishers[0]->time;
  record.Put(SE::TimeDiff, Sjis(1, winner ? '-' : '+') + Sjis::FromNumber(std::min(gap, 999), 3));
  // The margin is to the finisher just ahead, while the time difference is to the winner.
  if (!winner) record.Put(SE::MarginCode[0], MarginCode(*place[-1], runner));
}

}  // namespace

Sjis RaceRecord(const Race& race, Stage stage) {
  if (race.recordLost) return {};
  const bool run = stage != Stage::Entered;
  const QTime start = run ? race.start : race.plannedStart;
  Sjis record = BlankRaceRecord("RA", RA::Length, race, stage);
  PutTerms(record, race);
  record.PutNumber(RA::HassoTime, start.hour() * 100 + start.minute());
  record.PutNumber(RA::TorokuTosu, std::ssize(race.runners));
  record.PutNumber(RA::SyussoTosu, run ? race.StarterCount() : 0);
  // Zeros from the weather through the last lap cover the card, and later whatever a race has no
  // figures for.
  const sorvane::Field conditions = RA::WeatherCode.Through(RA::LapTime.All());
  record.Put(conditions, Sjis(conditions.length, '0'));
  for (int i = 0; i < RA::Corner.count; ++i) record.PutNumber(RA::Corner[i][RA::CornerItem::Number], 0);
  if (!run) return record;

  const std::vector<const Runner*> finishers = race.Finishers();
  record.PutNumber(RA::WeatherCode, race.weather);
  PutGoing(record, RA::TurfBaba.Through(RA::DirtBaba), race);
  PutLaps(record, race, finishers.front()->time);
  PutCorners(record, finishers);
  return record;
}

Sjis RunnerRecords(const Race& race, Stage stage) {
  const bool run = stage != Stage::Entered;
  const Sjis blank = BlankRaceRecord("SE", SE::Length, race, stage);
  const std::vector<const Runner*> finishers = race.Finishers();
  Sjis records;
  for (const Runner& runner : race.runners) {
    Sjis record = blank;
    PutEntry(record, race, runner, run ? runner.jockey : runner.bookedJockey);
    if (run) {
      PutBodyWeight(record, SE::Bataiju, SE::ZogenSign, SE::Zogen, race, runner);
      PutResult(record, runner);
      PutGaps(record, runner, finishers);
    } else {
      // A fresh Runner supplies the card's zeros. Body weight is left blank.
      PutResult(record, Runner{});
    }
    records += record;
  }
  return records;
}

}  // namespace standin
