/*
 * Builds the short records that tell of news on the day of a race: weather and going, body
 * weights, and changes to runners, jockeys and the start. Each is a blank record with the race's
 * key and a few fields. ChangeRecords finds the changes by comparing what was planned with what
 * the race holds now, and joins their records.
 */
#include "sorvane/foundation/RecordLayouts.h"
#include "standin/racing/Records.h"

namespace standin {
namespace {

Sjis ScratchRecord(const Race& race, const Runner& runner) {
  // Kind 2 stands for every other reason not to start.
  const SjisView kind = runner.mishap == Mishap::Scratched ? SjisView("1") : SjisView("2");
  Sjis record = BlankRecord("AV", sorvane::AV::Length, kind, race.date, race);
  record.PutNumber(sorvane::AV::Umaban, runner.umaban);
  return record;
}

Sjis JockeyChangeRecord(const Race& race, const Runner& runner) {
  namespace JC = sorvane::JC;
  Sjis record = BlankRecord("JC", JC::Length, "1", race.date, race);
  record.PutNumber(JC::Umaban, runner.umaban);
  PutBurden(record, JC::Futan, race, runner);
  record.PutNumber(JC::KisyuCode, runner.jockey.code);
  record.Put(JC::KisyuName, runner.jockey.name);
  return record;
}

Sjis StartChangeRecord(const Race& race) {
  Sjis record = BlankRecord("TC", sorvane::TC::Length, "1", race.date, race);
  record.PutNumber(sorvane::TC::HassoTime, race.start.hour() * 100 + race.start.minute());
  return record;
}

}  // namespace

Sjis WeatherRecord(const Race& race) {
  namespace WE = sorvane::WE;
  Sjis record = BlankRecord("WE", WE::Length, "1", race.date, race);
  // The key has just been written with the race's own number. The weather holds for the whole
  // venue, so 0 replaces it.
  record.PutNumber(WE::RaceNum, 0);
  record.Put(WE::HappyoTime, "0000");
  record.Put(WE::ChangeKubun, "1");
  record.PutNumber(WE::WeatherCode, race.weather);
  // PutGoing writes turf and dirt as one number, so it gets both fields as one.
  PutGoing(record, WE::TurfBaba.Through(WE::DirtBaba), race);
  return record;
}

Sjis BodyWeightRecord(const Race& race) {
  namespace WH = sorvane::WH;
  namespace Item = WH::HorseItem;
  Sjis record = BlankRecord("WH", WH::Length, "1", race.date, race);
  for (const Runner& runner : race.runners) {
    // The horse number picks the slot, whatever the order of the runners. Slots without a runner
    // stay blank.
    const sorvane::Field item = WH::Horse[runner.umaban - 1];
    record.PutNumber(item[Item::Umaban], runner.umaban);
    record.Put(item[Item::Name], runner.horse->name);
    PutBodyWeight(record, item[Item::Bataiju], item[Item::ZogenSign], item[Item::Zogen], race, runner);
  }
  return record;
}

// Follows the order of the runners, with the start change last. A runner can give both a scratch
// and a jockey change; with no changes the result is empty.
Sjis ChangeRecords(const Race& race) {
  Sjis records;
  for (const Runner& runner : race.runners) {
    if (!runner.Starts()) records += ScratchRecord(race, runner);
    if (runner.jockey.code != runner.bookedJockey.code) records += JockeyChangeRecord(race, runner);
  }
  if (race.start != race.plannedStart) records += StartChangeRecord(race);
  return records;
}

}  // namespace standin
