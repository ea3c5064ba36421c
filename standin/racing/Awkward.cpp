/*
 * Builds the irregular records that follow a race day's plain ones, and beside them a ledger of
 * what an import must leave stored. AwkwardRecords gives each of the day's first four races a part
 * of its own, so that their expectations do not mix. PreDrawRecords makes the earlier entries of
 * the fourth race, whose outcome AwkwardRecords notes in the ledger. AwkwardLedger replays the
 * world, gathers the entries of the days already sent and brings their jockey and trainer codes up
 * to date.
 */
#include "standin/racing/Awkward.h"

#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "standin/racing/Circuit.h"
#include "standin/racing/Feed.h"
#include "standin/racing/Records.h"
#include "standin/racing/Sketches.h"

namespace standin {
namespace {

namespace RecordHead = sorvane::RecordHead;
namespace SE = sorvane::SE;
using sorvane::RecordKind;

constexpr int AwkwardRaces = 4;

Sjis Marked(Sjis record) {
  record.Put(RecordHead::DataKubun, "0");
  return record;
}

// The first runner of the race's records.
Sjis FirstRunner(const Race& race, Stage stage) { return Sjis(RunnerRecords(race, stage).View().Left(SE::Length)); }

}  // namespace

// The horse number is part of the key, so one horse sent under two numbers has two keys.
Sjis RunnerKey(SjisView runner) {
  return runner[SE::HorseId] + runner[SE::DateAndJo] + runner[SE::RaceNum] + runner[SE::Umaban];
}

// This must stay between the final results at 23:00 and the code changes at 23:30 of the same
// evening: the records then arrive after the plain ones and still carry the old codes.
QDateTime AwkwardTime(QDate raceDay) { return {raceDay, QTime(23, 15), Qt::UTC}; }

// One hour before the card, which is stamped 0:00 on the eve, so the numbers of the draw arrive
// later than these.
QDateTime PreDrawTime(QDate raceDay) { return {raceDay.addDays(-2), QTime(23, 0), Qt::UTC}; }

Sjis PreDrawRecords(const RaceDay& day) {
  // The swap below reads the second runner, so a race with fewer than two gives nothing.
  if (std::ssize(day.races) < AwkwardRaces || day.races[3].runners.size() < 2) return {};
  const Race& race = day.races[3];
  Sjis runners = RunnerRecords(race, Stage::Entered);
  // The records lie back to back, each SE::Length long, so a field of record n is at its own
  // position plus n lengths.
  for (int offset = 0; offset < runners.size(); offset += SE::Length) {
    runners.Put({offset + RecordHead::DataKubun.position, 1}, "1");
    runners.Put({offset + RecordHead::MakeDate.position, RecordHead::MakeDate.length},
                sorvane::DateKey(PreDrawTime(day.date).date()));
  }
  const auto umabanOf = [&](int index) { return sorvane::Field{index * SE::Length + SE::Umaban.position, 2}; };
  // The first number must be copied out before it is overwritten; otherwise both runners would end
  // with the second one's number. Only the numbers change places, and the horse IDs stay where
  // they were.
  const Sjis first(runners[umabanOf(0)]);
  runners.Put(umabanOf(0), runners[umabanOf(1)]);
  runners.Put(umabanOf(1), first);
  return runners;
}

AwkwardDay AwkwardRecords(const RaceDay& day, const Stud& stud) {
  AwkwardDay awkward;
  if (std::ssize(day.races) < AwkwardRaces) return awkward;
  const Race& resent = day.races[0];
  const Race& deleted = day.races[1];
  const Race& late = day.races[2];
  const Race& renumbered = day.races[3];
  const auto expect = [&](RecordKind kind, Sjis key, Sjis record) {
    awkward.ledger.push_back({kind, std::move(key), std::move(record), day.circuit == CircuitKind::Central});
  };

  Sjis races;
  Sjis corrected = RaceRecord(resent, Stage::Final);
  corrected.Put(sorvane::RA::ShortName3, Sjis::FromText("訂正"));
  races += corrected;
  expect(RecordKind::RA, resent.Key(), corrected);
  races += Marked(RaceRecord(deleted, Stage::Final));
  expect(RecordKind::RA, deleted.Key(), RaceRecord(deleted, Stage::Final));
  Sjis neverSent = Marked(RaceRecord(deleted, Stage::Final));
  // No race has this number, so the mark meets no stored record. The key expected below replaces
  // the race number in the same way, and its empty record means that nothing may be stored.
  neverSent.Put(sorvane::RaceHead::RaceNum, "99");
  races += neverSent;
  expect(RecordKind::RA, deleted.Key().View().Left(10) + "99", {});
  races += RaceRecord(late, Stage::Entered);
  expect(RecordKind::RA, late.Key(), RaceRecord(late, Stage::Final));
  awkward.races.emplace_back("RA", races);

  Sjis runners = Marked(FirstRunner(deleted, Stage::Final));
  expect(RecordKind::SE, RunnerKey(FirstRunner(deleted, Stage::Final)), FirstRunner(deleted, Stage::Final));
  // All runners of the late race are sent again, but only the first is entered in the ledger.
  runners += RunnerRecords(late, Stage::Entered);
  expect(RecordKind::SE, RunnerKey(FirstRunner(late, Stage::Final)), FirstRunner(late, Stage::Final));
  // The two runners whose numbers the draw swapped keep those of the draw.
  const Sjis drawn = RunnerRecords(renumbered, Stage::Final);
  // The records sent before the draw come from PreDrawRecords, not from here; these entries check
  // that the final numbers won.
  for (const int index : {0, 1}) {
    const Sjis runner(drawn.View().Drop(index * SE::Length).Left(SE::Length));
    expect(RecordKind::SE, RunnerKey(runner), runner);
  }
  awkward.races.emplace_back("SE", runners);

  // That is 23:10, later than the 23:00 of the plain final odds, so the second announcement
  // replaces them. The third has the same time and other odds, and must follow the second in the
  // file to lose against it.
  const QDateTime announced = AwkwardTime(day.date).addSecs(-5 * 60);
  const Sjis again = OddsRecord(resent, 1, Stage::Final, announced);
  Sjis otherwise = again;
  otherwise.Put({otherwise.size() - 2, 1}, "9");
  const Sjis finalOdds = FinalOddsRecord(deleted, 1);
  awkward.races.emplace_back("O1", again + otherwise + Marked(finalOdds));
  expect(RecordKind::O1, resent.Key(), again);
  expect(RecordKind::O1, deleted.Key(), finalOdds);

  if (!day.debutants.empty()) {
    const Horse& horse = *day.debutants.front();
    const Sjis stored = HorseRecord(horse, day.circuit, stud, day.date.addDays(-1));
    Sjis stranger = Marked(HorseRecord(horse, day.circuit, stud, day.date));
    // IDs begin with the year of birth, so 2021100001 becomes 9021100001, which no horse has.
    stranger.Put(sorvane::UM::HorseId, Sjis("9") + horse.id.View().Drop(1));
    awkward.horses = Marked(HorseRecord(horse, day.circuit, stud, day.date)) + stranger;
    // A regional horse is stored in the central layout, which only the merge makes.
    if (day.circuit == CircuitKind::Central) expect(RecordKind::UM, horse.id, stored);
    expect(RecordKind::UM, Sjis(stranger[sorvane::UM::HorseId]), {});
  }
  return awkward;
}

// A regional code change rewrites the codes of every stored runner that has the old one, once, whichever link sent
// the runner: so the runners of the ledger take on the changes that came after their results.
std::vector<LedgerEntry> AwkwardLedger(const WorldOptions& options, const QDateTime& now) {
  std::vector<LedgerEntry> ledger;
  if (!options.awkward) return ledger;
  const QDateTime until(now.date(), now.time(), Qt::UTC);
  const Stud stud(options.seed);
  // Entry i of the ledger belongs to days[i], so both lists must grow together.
  std::vector<QDate> days;  // of the entries
  std::vector<std::pair<QDate, CodeChange>> changes;
  // Tomorrow is included because its code changes are sent this evening. They are therefore
  // collected before the test below leaves out days whose awkward records are still to come.
  RunCircuits(options, now.date().addDays(1), [&](const RaceDay& day) {
    // Sent on the eve of the day from which they are in force, after the last results with the old codes.
    if (QDateTime(day.date.addDays(-1), QTime(23, 30), Qt::UTC) <= until) {
      for (const CodeChange& change : day.codeChanges) changes.emplace_back(day.date, change);
    }
    if (AwkwardTime(day.date) > until) return;
    for (LedgerEntry& entry : AwkwardRecords(day, stud).ledger) {
      ledger.push_back(std::move(entry));
      days.push_back(day.date);
    }
    for (LedgerEntry& entry : SketchRecords(day).ledger) {
      ledger.push_back(std::move(entry));
      days.push_back(day.date);
    }
  });
  // A stable sort keeps the changes of one day in the order sent, on which chains depend: 30002 to
  // 90000, 30003 to 30002, 90000 to 90001 takes a runner with 30002 to 90001, and one with 30003
  // to 30002.
  std::ranges::stable_sort(changes, {}, &std::pair<QDate, CodeChange>::first);
  for (std::size_t i = 0; i < ledger.size(); ++i) {
    Sjis& runner = ledger[i].record;
    if (ledger[i].kind != RecordKind::SE || runner.empty()) continue;
    for (const auto& [from, change] : changes) {
      // Records of the day a change takes effect already have the new code, hence "<=". BN
      // concerns neither person, and would be taken for a trainer's change on the next line.
      if (from <= days[i] || change.kind == "BN") continue;
      const sorvane::Field field = change.kind == "KS" ? SE::KisyuCode : SE::TrainerCode;
      if (runner[field].Trimmed().ToInt() == change.oldCode) runner.Put(field, Sjis::FromNumber(change.newCode, 5));
    }
  }
  return ledger;
}

}  // namespace standin
