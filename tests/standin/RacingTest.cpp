/*
 * Checks that the invented racing data are repeatable and agree with themselves. Some tests
 * publish into a sandbox and read the link files back, as records by type or as whole files by
 * name; others call InventRaces and build single records from its races. Runners are then held
 * against fields, horses and pedigrees, and payouts against places and odds. Counters collected on
 * the way must end above zero, so that a check cannot pass merely because the case it is about
 * never came up.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include <QDirIterator>

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "standin/racing/Records.h"
#include "tests/support/world/LinkedSandbox.h"

namespace sorvane {
namespace {

using standin::Race;
using standin::Stage;

// The stored records of both links, without their CR LF, by record type.
std::map<Sjis, std::vector<Sjis>> PublishedRecords(const LinkedSandbox& sandbox) {
  std::map<Sjis, std::vector<Sjis>> records;
  for (const LinkKind link : {LinkKind::Central, LinkKind::Regional}) {
    for (const auto& file : sandbox.FolderOf(link).StoredFiles("RACEDIFNBLDNCHAN", "0")) {
      // The key is a copy of the type field, and each record is added in the order of the files,
      // those of the central link first.
      for (const Sjis& record : ReadLines(file.path)) records[Sjis(record[RecordHead::Type])].push_back(record);
    }
  }
  return records;
}

// Reads each .jvd file whole, keyed by its path below "links", so that sandboxes in different
// folders can be compared name by name.
std::map<QString, Sjis> FilesOf(const LinkedSandbox& sandbox) {
  std::map<QString, Sjis> files;
  const QDir links(sandbox.Path("links"));
  for (QDirIterator entries(links.path(), {"*.jvd"}, QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
    const QString path = entries.next();
    files[links.relativeFilePath(path)] = ReadFile(path);
  }
  return files;
}

TEST(InventedRacing, ContinuingOnALaterDayGivesWhatPublishingAtOnceGives) {
  LinkedSandbox continued;
  LinkedSandbox atOnce;
  continued.Publish();
  // Both clocks take the same later time, counted from the day of the first publishing; the second
  // sandbox has published nothing until then.
  continued.clock.now = atOnce.clock.now = continued.clock.now.addDays(8);
  continued.Publish();
  atOnce.Publish();

  std::map<QString, Sjis> files = FilesOf(continued);
  for (const auto& [name, bytes] : FilesOf(atOnce)) {
    // A name missing from the continued sandbox yields an empty entry here and so fails against a
    // file with content. Matched names are erased, which leaves only the surplus for the checks
    // below.
    EXPECT_TRUE(files[name] == bytes) << qPrintable(name);
    files.erase(name);
  }
  // All that is left are the cards of the two days that were then to come.
  EXPECT_FALSE(files.empty());
  for (const auto& [name, bytes] : files)
    EXPECT_THAT(name.toStdString(), testing::ContainsRegex("RACE/....2024060[12]"));
}

TEST(InventedRacing, DependsOnTheSeedButNotOnTheOtherCircuits) {
  const auto lastCentralRace = [](const standin::WorldOptions& world) {
    std::vector<Race> races = standin::InventRaces(world, QDate(2024, 6, 1));
    // With the regional races gone, back() is a central race whether or not the world has other
    // circuits.
    std::erase_if(races, [](const Race& race) { return IsRegionalJo(race.joCode); });
    return standin::RunnerRecords(races.back(), Stage::Final);
  };
  standin::WorldOptions world = SmallWorld(QDate(2024, 6, 1));
  const Sjis withOthers = lastCentralRace(world);
  world.regionalVenues = 0;
  world.banei = false;
  EXPECT_EQ(lastCentralRace(world), withOthers);
  // The other circuits stay switched off, so only the seed can account for the difference.
  world.seed = 2;
  EXPECT_NE(lastCentralRace(world), withOthers);
}

// As racing renumbers: the draw swaps two runners' numbers; no runner gets a number that its race has not. Of a
// regional race, the central link sends sketches of data kind "A".
TEST(InventedRacing, AnAwkwardFeedRenumbersRunnersWithinTheirField) {
  LinkedSandbox sandbox;
  sandbox.world.awkward = true;
  sandbox.Publish();
  std::map<Sjis, int> fieldSizes;
  for (const Race& race : sandbox.Races()) fieldSizes[race.Key()] = static_cast<int>(race.runners.size());
  std::map<Sjis, std::set<Sjis>> numbers;  // of each runner
  int sketches = 0;
  const std::map<Sjis, std::vector<Sjis>> records = PublishedRecords(sandbox);
  for (const Sjis& runner : records.at(Sjis("SE"))) {
    const Sjis race = runner[SE::DateAndJo] + runner[SE::RaceNum];
    // The key is date, course and race number; dropping its first ten characters leaves the
    // number, and races numbered 99 are passed over.
    if (runner[SE::DataKubun] == "0" || race.View().Drop(10) == "99") continue;
    const int umaban = runner[SE::Umaban].ToInt();
    // A race that was not invented gets a field size of 0 here, so its runners fail the range
    // check as well.
    EXPECT_TRUE(umaban >= 1 && umaban <= fieldSizes[race]) << runner.ToText().toStdString();
    // A horse sent twice under one number keeps a set of one; a renumbered horse gets a set of
    // two.
    numbers[runner[SE::HorseId] + race].insert(Sjis(runner[SE::Umaban]));
    sketches += runner[SE::DataKubun] == "A" && IsRegionalJo(runner[SE::JoCode].ToInt());
  }
  // A swap gives two runners a second number at once, so the count of renumbered runners must be
  // even.
  EXPECT_EQ(std::ranges::count_if(numbers, [](const auto& runner) { return runner.second.size() > 1; }) % 2, 0);
  EXPECT_GT(std::ranges::count_if(numbers, [](const auto& runner) { return runner.second.size() == 2; }), 0);
  EXPECT_GT(sketches, 0);
}

TEST(InventedRacing, EveryRunnerHasAHorseAndEveryThoroughbredFiveGenerations) {
  LinkedSandbox sandbox;
  sandbox.Publish();
  // The maps built below hold views into these records, so this must outlive them.
  auto records = PublishedRecords(sandbox);
  const auto byId = [&](SjisView type, Field id) {
    std::map<SjisView, SjisView> found;
    // emplace refuses an id that is already there, so this also proves each id unique within its
    // record type.
    for (const Sjis& record : records[Sjis(type)]) EXPECT_TRUE(found.emplace(record[id], record).second);
    return found;
  };
  auto horses = byId("UM", UM::HorseId);
  // Adds the horses that have only a NU record; where both types know an id, the UM record stays.
  horses.merge(byId("NU", NU::HorseId));
  const auto offspring = byId("SK", SK::HorseId);
  const auto breeding = byId("HN", HN::BreedingId);

  for (const Sjis& runner : records[Sjis("SE")]) {
    ASSERT_TRUE(horses.contains(runner[SE::HorseId]));
    // Runners at Banei courses must have no SK record, all others must have one.
    ASSERT_EQ(offspring.contains(runner[SE::HorseId]), !IsBaneiJo(runner[SE::JoCode].ToInt()));
  }
  int inbred = 0;
  for (const auto& [id, record] : offspring) {
    // The list grows while it is walked: entry k appends its parents at 2k + 2 and 2k + 3. The
    // father at 0 puts his parents at 2 and 3, the mother at 1 puts hers at 4 and 5, so generation
    // follows generation.
    std::vector ancestors{record[SK::FatherId], record[SK::MotherId]};
    for (int k = 0; k < PedigreeBlock::AncestorCount; ++k) {
      ASSERT_TRUE(breeding.contains(ancestors[k]));
      const SjisView ancestor = breeding.at(ancestors[k]);
      ancestors.insert(ancestors.end(), {ancestor[HN::FatherId], ancestor[HN::MotherId]});
    }
    for (int k = 0; k < UM::Ancestor.count; ++k) ASSERT_EQ(horses[id][UM::Ancestor[k]][AncestorSlot::Id], ancestors[k]);
    // Five generations are 2 + 4 + 8 + 16 + 32 = 62 ancestors; fewer distinct ids mean that one
    // occurs more than once. The parents appended beyond AncestorCount are left out.
    inbred += std::set(ancestors.begin(), ancestors.begin() + PedigreeBlock::AncestorCount).size() < 62;
  }
  EXPECT_GT(inbred, std::ssize(offspring) / 2);
}

// Whether the combination wins, judged by the places in the runner records alone.
bool Wins(Kakeshiki type, const std::vector<int>& numbers, const Race& race) {
  std::vector<int> places;
  // Relies on the runners standing in order of their numbers, number 1 at index 0; at() throws for
  // a number outside the field.
  for (const int number : numbers) places.push_back(race.runners.at(number - 1).chakujun);
  // Place 0 means no finish, and one such leg loses the combination.
  if (std::ranges::count(places, 0) > 0) return false;
  if (type == Kakeshiki::Fukusho) return places[0] <= (race.runners.size() <= 7 ? 2 : 3);
  if (type == Kakeshiki::Wide) {
    // Counts the finishers in first and second place. With places 1, 2, 3, 3 the pair of both
    // thirds loses, as two runners are ahead of it, while a first with either third wins.
    const auto ahead = std::ranges::count_if(race.Finishers(), [](const auto* runner) { return runner->chakujun < 3; });
    return std::ranges::max(places) <= 3 && (std::ranges::min(places) < 3 || ahead < 2);
  }
  // Without a fixed order only the set of places counts, so the legs are sorted to line up with
  // the finishers.
  if (!IsOrdered(type)) std::ranges::sort(places);
  const auto finishers = race.Finishers();
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Places are compared, not runners, so a dead heat lets several combinations win: with places
    // 1, 2, 2 the first wins with either second.
    if (places[i] != finishers[i]->chakujun) return false;
  }
  return true;
}

// Collects the paid combinations by their numbers, then walks the odds and expects a payout
// exactly where the combination wins, of an amount that fits its odds.
void ExpectPayoutsAgree(const Race& race, Kakeshiki type, bool deadHeat) {
  const Sjis payouts = standin::PayoutRecord(race, Stage::Final);
  const HR::PayoutBlock& slots = HR::PayoutsOf(type);
  std::map<SjisView, int> paid;
  for (int i = 0; i < slots.Slots.count; ++i) {
    const SjisView slot = payouts[slots.Slots[i]];
    if (slot[slots.Payout].ToInt() > 0) paid[slot[slots.Numbers.All()]] = slot[slots.Payout].ToInt();
  }
  const OddsRecord::Block& block = OddsRecord::BlockOf(type);
  const Sjis odds = standin::OddsRecord(race, block.Kind, Stage::Final, QDateTime(race.date, QTime(23, 0)));
  // The filled items come first; the first blank one ends the walk.
  for (int i = 0; i < block.Items.count && !odds[block.Items[i]].Trimmed().empty(); ++i) {
    const SjisView item = odds[block.Items[i]];
    // A combination without a payout gives 0 here.
    const int yen = paid[item[block.Numbers.All()]];
    std::vector<int> numbers;
    for (int leg = 0; leg < block.Numbers.count; ++leg) numbers.push_back(item[block.Numbers[leg]].ToInt());
    // Wakuren is exempt because Wins looks each leg up as a runner's number, which its legs are
    // not.
    ASSERT_TRUE(type == Kakeshiki::Wakuren || (yen > 0) == Wins(type, numbers, race)) << item.Bytes();
    if (yen == 0) continue;
    // Odds are in tenths and payouts per 100 yen: 35 stands for 3.5 and pays 350.
    const int low = 10 * item[block.Odds].ToInt();
    // A dead heat may push the payout below the odds, but not under 100 yen.
    EXPECT_GE(yen, deadHeat ? 100 : low);
    // Where HighOdds is no larger than the odds, low is the upper bound too, and without a dead
    // heat the payout must equal it.
    EXPECT_LE(yen, std::max(low, 10 * item[block.HighOdds].ToInt()));
  }
}

TEST(InventedRacing, PayoutsAgreeWithResultsAndOdds) {
  int deadHeats = 0;
  int refunds = 0;
  for (const Race& race : standin::InventRaces(SmallWorld(QDate(2024, 6, 1), 20), QDate(2024, 6, 1))) {
    SCOPED_TRACE(race.Key().Bytes());
    const auto finishers = race.Finishers();
    // Finishers come in order of place, so equal neighbours are a dead heat.
    const bool deadHeat = std::ranges::adjacent_find(finishers, {}, &standin::Runner::chakujun) != finishers.end();
    for (const Kakeshiki type : AllKakeshiki) ExpectPayoutsAgree(race, type, deadHeat);
    deadHeats += deadHeat;
    const Sjis payouts = standin::PayoutRecord(race, Stage::Final);
    for (const standin::Runner& runner : race.runners) {
      EXPECT_EQ(payouts[HR::RefundedUmaban[runner.umaban - 1]] == "1", !runner.Starts());
      refunds += !runner.Starts();
    }
  }
  EXPECT_GT(deadHeats, 0);
  EXPECT_GT(refunds, 0);
}

// An irregular world runs the same races; some sell a bet type less, without odds or payouts of it, and some send no
// race record while their runners' records come.
TEST(InventedRacing, AnIrregularWorldLeavesBetTypesOutOfSaleAndLosesRaceRecords) {
  standin::WorldOptions options = SmallWorld(QDate(2024, 6, 1), 20);
  options.racesPerMeeting = 6;
  const std::vector<Race> regular = standin::InventRaces(options, QDate(2024, 6, 1));
  options.irregular = true;
  const std::vector<Race> irregular = standin::InventRaces(options, QDate(2024, 6, 1));
  // The loop below indexes both lists alike, so a difference in size must stop the test.
  ASSERT_EQ(irregular.size(), regular.size());
  std::set<int> unsold;
  int lost = 0;
  const QDateTime announced(QDate(2024, 6, 1), QTime(17, 0));
  for (std::size_t i = 0; i < irregular.size(); ++i) {
    const Race& race = irregular[i];
    SCOPED_TRACE(race.Key().Bytes());
    ASSERT_EQ(race.Key(), regular[i].Key());
    EXPECT_EQ(standin::RunnerRecords(race, Stage::Final), standin::RunnerRecords(regular[i], Stage::Final));
    EXPECT_EQ(standin::RaceRecord(race, Stage::Final).empty(), race.recordLost);
    lost += race.recordLost;
    if (race.unsoldType == 0) continue;
    const auto type = static_cast<Kakeshiki>(race.unsoldType);
    unsold.insert(race.unsoldType);
    const HR::PayoutBlock& payouts = HR::PayoutsOf(type);
    EXPECT_EQ(standin::PayoutRecord(race, Stage::Final)[payouts.Slots[0]][payouts.Payout].ToInt(), 0);
    const int kind = OddsRecord::BlockOf(type).Kind;
    const Sjis odds = standin::OddsRecord(race, kind, Stage::Final, announced);
    // A kind above 1 is expected to vanish as a whole. The record of kind 1 also carries other
    // types, so it still comes, and only the flag at type - 1 differs: type 2 is flag 1, while
    // flag 0 stays "7".
    if (kind > 1) {
      EXPECT_TRUE(odds.empty());
    } else {
      EXPECT_NE(odds[O1::SoldFlag[race.unsoldType - 1]], "7");
      EXPECT_EQ(odds[O1::SoldFlag[0]], "7");
    }
  }
  // Each type from 2 to 8 is left out at least once, type 1 never.
  EXPECT_EQ(unsold, (std::set{2, 3, 4, 5, 6, 7, 8}));
  EXPECT_GT(lost, 0);
}

TEST(InventedRacing, RealtimeDataGiveAwayNoResultBeforeItsTime) {
  LinkedSandbox sandbox;
  sandbox.clock.now.setTime(QTime(12, 0));
  sandbox.Publish();
  const auto raceRecords = [&](const QString& dataSpec, const QString& day) {
    std::string kinds;
    for (const auto& file : sandbox.FolderOf(LinkKind::Central).RealtimeFiles(dataSpec, day)) {
      for (const Sjis& record : ReadLines(file.path)) {
        // The files hold other record types too; only the data kinds of the RA records are strung
        // together, one character for each race record.
        if (record[RA::Type] == "RA") kinds += record[RA::DataKubun].Bytes();
      }
    }
    return kinds;
  };
  // At noon of the first day, two of its four races have reached kind 6, and only those two are in
  // 0B12. The next day's four are still at 2, and 0B12 has none of them.
  EXPECT_EQ(raceRecords("0B15", "20240601"), "6622");
  EXPECT_EQ(raceRecords("0B12", "20240601"), "66");
  EXPECT_EQ(raceRecords("0B15", "20240602"), "2222");
  EXPECT_EQ(raceRecords("0B12", "20240602"), "");
  // Asked from the clock's own time, noon, the stored data have nothing yet.
  EXPECT_THAT(sandbox.FolderOf(LinkKind::Central).StoredFiles("RACEDIFNBLDN", "20240601120000"), testing::IsEmpty());
}

}  // namespace
}  // namespace sorvane
