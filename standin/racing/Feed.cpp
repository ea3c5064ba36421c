/*
 * Writes the simulated racing up to a given moment into the folders of the central and the
 * regional link. PublishRacing replays the world from its first day to tomorrow; for each day
 * Publisher delivers the stored files whose time has come, then rewrites the realtime files for
 * the races of today and tomorrow. Stored files are named by their time of sending and never
 * rewritten, so a repeated call adds only what is new. One Publisher must see all days in order,
 * since it remembers which breeding horses were already published.
 */
#include "standin/racing/Feed.h"

#include <map>
#include <unordered_map>

#include "platform/DataLink.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Format.h"
#include "standin/link/LinkFolder.h"
#include "standin/racing/Awkward.h"
#include "standin/racing/Circuit.h"
#include "standin/racing/Records.h"
#include "standin/racing/Sketches.h"

namespace standin {
namespace {

constexpr int PedigreeGenerations = 5;

// A reading of the clock on the wall. It is taken as UTC, where no change to summer time skips or repeats an hour.
QDateTime At(QDate date, QTime time) { return {date, time, Qt::UTC}; }

// The start of the eve, so the card of tomorrow is already due at any time today.
QDateTime CardTime(QDate raceDay) { return At(raceDay.addDays(-1), QTime(0, 0)); }
QDateTime ResultTime(QDate raceDay) { return At(raceDay, QTime(23, 0)); }
// After the last results that carry the old codes.
QDateTime CodeChangeTime(QDate raceDay) { return At(raceDay.addDays(-1), QTime(23, 30)); }

// What `record` gives for each item, back to back.
Sjis Join(const auto& items, const auto& record) {
  // No items give an empty result, for which Deliver writes no file.
  Sjis records;
  for (const auto& item : items) records += record(item);
  return records;
}

class Publisher {
 public:
  Publisher(const WorldOptions& options, const QDateTime& now, const QString& programFolder)
      : options_(options),
        now_(At(now.date(), now.time())),
        stud_(options.seed),
        central_(LinkFolder::Of(programFolder, platform::JVLinkIdentifier)),
        regional_(LinkFolder::Of(programFolder, platform::NVLinkIdentifier)) {}

  void PublishStored(const RaceDay& day);
  void PublishRealtime(const std::vector<Race>& races) const;

 private:
  // Ban'ei racing shares the regional link.
  const LinkFolder& LinkOf(CircuitKind circuit) const { return circuit == CircuitKind::Central ? central_ : regional_; }
  // Without a valid starting date, only the first kind of odds is sent.
  int OddsKinds(QDate date) const { return options_.allOddsFrom.isValid() && date >= options_.allOddsFrom ? 6 : 1; }
  Stage StageOf(const Race& race) const;
  void PublishRaces(const RaceDay& day, Stage stage, const QDateTime& stamp) const;
  void PublishHorses(const RaceDay& day);
  void PublishAwkward(const RaceDay& day) const;
  void CollectAncestors(int number, int generations, std::vector<int>& unpublished);

  const WorldOptions& options_;
  const QDateTime now_;
  const Stud stud_;
  const LinkFolder central_;
  const LinkFolder regional_;
  // For each published breeding horse, how many generations are published from it on.
  std::unordered_map<int, int> publishedDepth_;
};

// Writes a file of stored data unless it is there; only then are its records made.
void Deliver(const LinkFolder& link, const QString& dataSpec, const QString& type, const RaceDay& day,
             const QDateTime& stamp, const auto& records) {
  // Indexed by circuit. The regional and Ban'ei circuits write to one folder, where these letters
  // keep their files of the same day apart.
  static const std::array<QString, 3> circuitLetters{"VM", "VN", "VB"};
  const QString name = type + circuitLetters[static_cast<int>(day.circuit)] + sorvane::DateKey(day.date).ToText() +
                       sorvane::TimeStamp(stamp);
  // The name holds the stamp, so the card and the results of a day are separate files. A file
  // already there is kept even if its records would now come out differently.
  if (link.HasStored(dataSpec, name)) return;
  const Sjis bytes = records();
  if (!bytes.empty()) link.WriteStored(dataSpec, name, bytes);
}

// The central link's sketches of a regional day, after the regional link's final records.
void PublishSketches(const LinkFolder& central, const RaceDay& day) {
  for (const auto& [type, records] : SketchRecords(day).races) {
    Deliver(central, "RACE", type, day, AwkwardTime(day.date), [&] { return records; });
  }
}

// Expects days no later than tomorrow: the horse files are delivered without a look at the clock.
void Publisher::PublishStored(const RaceDay& day) {
  PublishHorses(day);
  if (options_.awkward && PreDrawTime(day.date) <= now_) {
    Deliver(LinkOf(day.circuit), "RACE", "SE", day, PreDrawTime(day.date), [&] { return PreDrawRecords(day); });
  }
  // One stage only is delivered per call. If the first call comes after the results, the card of
  // that day is never written.
  if (ResultTime(day.date) <= now_) {
    PublishRaces(day, Stage::Final, ResultTime(day.date));
  } else {
    PublishRaces(day, Stage::Entered, CardTime(day.date));
  }
  if (options_.awkward && AwkwardTime(day.date) <= now_) PublishAwkward(day);
  if (options_.awkward && AwkwardTime(day.date) <= now_) PublishSketches(central_, day);
  const QDateTime stamp = CodeChangeTime(day.date);
  if (day.codeChanges.empty() || stamp > now_) return;
  const auto changes = [&] {
    return Join(day.codeChanges, [&](const CodeChange& change) { return CodeChangeRecord(change, stamp.date()); });
  };
  // Code changes arise in the regional circuit alone, so they go to its link.
  Deliver(regional_, "CHAN", "CD", day, stamp, changes);
  // The same changes once more, as a link that sends a file again does.
  if (options_.awkward && stamp.addSecs(10 * 60) <= now_)
    Deliver(regional_, "CHAN", "CD", day, stamp.addSecs(10 * 60), changes);
}

void Publisher::PublishAwkward(const RaceDay& day) const {
  const QDateTime stamp = AwkwardTime(day.date);
  // The same function feeds AwkwardLedger, which keeps the ledger in step with what is sent here.
  const AwkwardDay awkward = AwkwardRecords(day, stud_);
  for (const auto& [type, records] : awkward.races) {
    Deliver(LinkOf(day.circuit), "RACE", type, day, stamp, [&] { return records; });
  }
  Deliver(LinkOf(day.circuit), "DIFN", day.circuit == CircuitKind::Central ? "UM" : "NU", day, stamp,
          [&] { return awkward.horses; });
}

// Each record type gets one file with all races of the day, in the order held.
void Publisher::PublishRaces(const RaceDay& day, Stage stage, const QDateTime& stamp) const {
  const auto deliver = [&](const QString& type, const auto& record) {
    Deliver(LinkOf(day.circuit), "RACE", type, day, stamp, [&] { return Join(day.races, record); });
  };
  deliver("RA", [&](const Race& race) { return RaceRecord(race, stage); });
  deliver("SE", [&](const Race& race) { return RunnerRecords(race, stage); });
  deliver("HR", [&](const Race& race) { return PayoutRecord(race, stage); });
  for (int kind = 1; kind <= OddsKinds(day.date); ++kind) {
    deliver("O" + QString::number(kind), [&](const Race& race) { return OddsRecord(race, kind, stage, stamp); });
  }
}

void Publisher::PublishHorses(const RaceDay& day) {
  const QDateTime stamp = CardTime(day.date);
  // The eve of the race day. AwkwardRecords builds the stored record it expects with this same
  // date, so the two must change together.
  const QDate made = stamp.date();
  Deliver(LinkOf(day.circuit), "DIFN", day.circuit == CircuitKind::Central ? "UM" : "NU", day, stamp, [&] {
    return Join(day.debutants, [&](const auto& horse) { return HorseRecord(*horse, day.circuit, stud_, made); });
  });
  // Draught horses are in no stud book.
  if (day.circuit == CircuitKind::Banei) return;

  // Collected even when the files below already exist. What has been published is known only in
  // memory and rebuilt by each replay; inside the delivery, a skipped file would leave its
  // ancestors unmarked and they would be sent again later.
  std::vector<int> ancestors;
  for (const auto& horse : day.debutants) {
    for (const int parent : {horse->sire, horse->dam}) CollectAncestors(parent, PedigreeGenerations, ancestors);
  }
  // Breeding records go to the central link, also for regional newcomers.
  Deliver(central_, "BLDN", "HN", day, stamp,
          [&] { return Join(ancestors, [&](int number) { return BreedingRecord(stud_.Find(number), made); }); });
  Deliver(central_, "BLDN", "SK", day, stamp,
          [&] { return Join(day.debutants, [&](const auto& horse) { return OffspringRecord(*horse, made); }); });
}

// Walks up the pedigree, counting `number` itself as the first generation: five generations reach
// at most 1 + 2 + 4 + 8 + 16 = 31 horses.
void Publisher::CollectAncestors(int number, int generations, std::vector<int>& unpublished) {
  int& depth = publishedDepth_[number];
  // Published at least this far already, so nothing above it can be new.
  if (depth >= generations) return;
  // A horse seen before at a smaller depth is not listed twice, but its parents are visited again
  // to fill in the generations still lacking.
  if (depth == 0) unpublished.push_back(number);
  depth = generations;
  if (generations == 1) return;
  const BreedingHorse horse = stud_.Find(number);
  for (const int parent : {horse.sire, horse.dam}) CollectAncestors(parent, generations - 1, unpublished);
}

// Uses the actual start: a race off at 15:40 counts as run from 15:45 and as final from 23:00.
Stage Publisher::StageOf(const Race& race) const {
  if (now_ >= ResultTime(race.date)) return Stage::Final;
  return now_ >= At(race.date, race.start).addSecs(5 * 60) ? Stage::Run : Stage::Entered;
}

void Publisher::PublishRealtime(const std::vector<Race>& races) const {
  // By link, data spec and key.
  std::map<std::tuple<const LinkFolder*, QString, QString>, Sjis> files;
  for (const Race& race : races) {
    // The first use of a name creates an empty file; later races append to it in the order of
    // `races`.
    const auto file = [&](const QString& dataSpec, SjisView key) -> Sjis& {
      return files[{&LinkOf(race.circuit), dataSpec, key.ToText()}];
    };
    const Sjis day = sorvane::DateKey(race.date);
    const Stage stage = StageOf(race);
    const Sjis card = RaceRecord(race, stage) + RunnerRecords(race, stage) + PayoutRecord(race, stage);
    file("0B15", day) += card;
    // Holds the races already run, while the file above has all of them.
    if (stage != Stage::Entered) file("0B12", day) += card;
    // Body weights appear one hour before the planned start, so a delayed race at 15:40 still
    // shows them from 14:40.
    if (now_ >= At(race.date, race.plannedStart).addSecs(-3600)) file("0B11", day) += BodyWeightRecord(race);
    if (race.date == now_.date()) {
      // Weather is sent once per meeting, with its first race.
      if (race.number == 1) file("0B14", day) += WeatherRecord(race);
      file("0B14", day) += ChangeRecords(race);
    }
    for (int kind = 1; kind <= OddsKinds(race.date); ++kind) {
      // Keyed by race, unlike the files by day above, with all kinds of odds in one file.
      file("0B30", race.Key()) += OddsRecord(race, kind, stage, now_);
    }
  }
  // Clearing first removes the files of days gone by, which the new set no longer names.
  central_.ClearRealtime();
  regional_.ClearRealtime();
  for (const auto& [name, records] : files) {
    const auto& [link, dataSpec, key] = name;
    link->WriteRealtime(dataSpec, key, records);
  }
}

}  // namespace

std::vector<Race> PublishRacing(const WorldOptions& options, const QDateTime& now, const QString& programFolder) {
  // Shared by all days of the replay, because publishedDepth_ must last from one to the next.
  Publisher publisher(options, now, programFolder);
  std::vector<Race> coming;
  RunCircuits(options, now.date().addDays(1), [&](RaceDay day) {
    // Must come before the races are moved out of the day below.
    publisher.PublishStored(day);
    if (day.date >= now.date()) std::ranges::move(day.races, std::back_inserter(coming));
  });
  publisher.PublishRealtime(coming);
  return coming;
}

// Stamped with the time used for the plain final odds, so AwkwardRecords can expect exactly the
// record that was stored.
Sjis FinalOddsRecord(const Race& race, int kind) { return OddsRecord(race, kind, Stage::Final, ResultTime(race.date)); }

// One line per race: a planned start at 15:40 with 16 runners gives the race key followed by
// 15401600.
Sjis MeetingList(const std::vector<Race>& races) {
  return Join(races, [](const Race& race) {
    return sorvane::FormatSjis("%s%.2d%.2d%.2d00\r\n", race.Key(), race.plannedStart.hour(), race.plannedStart.minute(),
                               race.runners.size());
  });
}

}  // namespace standin
