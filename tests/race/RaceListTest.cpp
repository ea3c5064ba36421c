/*
 * Checks the list of race areas and labels, the finishing order and header of a past race, and the
 * payout texts. The tests write raw records into a sandbox store and read them back through
 * RaceList, LoadResults and LoadRaceHeader; PayoutTextsOf gets its record directly. RaceListTest
 * also keeps a meeting list beside the store, because a race shows up only if it has both a
 * meeting line and a usable race record.
 */
#include <gmock/gmock.h>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/KaisaiList.h"
#include "sorvane/race/RaceList.h"
#include "sorvane/race/RaceResults.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A key such as 202406010511 is the date, the venue 05 and the race number 11, which begins at
// byte 10 and goes into a field of its own. The line end counts towards `length`.
Sjis RecordOf(SjisView type, int length, SjisView raceKey, char dataKubun = '7') {
  Sjis record = Sjis(length - 2, ' ') + CrLf;
  record.Put(RaceHead::Type, type);
  record.Put(RaceHead::DataKubun, Sjis(1, dataKubun));
  record.Put(RaceHead::MakeDate, "20240531");
  record.Put(RaceHead::DateAndJo, raceKey);
  record.Put(RaceHead::RaceNum, raceKey.Drop(10));
  return record;
}

class StoredRaces : public testing::Test {
 protected:
  void Store(RecordKind kind, SjisView record) {
    box.store.Merge(kind, record, [](SjisView, SjisView) { return true; });
  }

  Sandbox box;
};

class RaceListTest : public StoredRaces {
 protected:
  // Adds a line to the meeting list and, unless `dataKubun` is 0, its race to the store.
  void Add(SjisView key, char dataKubun = '2') {
    std::vector<Sjis> lines = kaisaiList.Lines();
    lines.push_back(key + SjisView("100008"));
    kaisaiList.SetLines(lines);
    // The flags are set anew after each added line, even if no race record follows.
    list.SetKaisaiFlags();
    if (dataKubun == 0) return;
    Sjis race = RecordOf("RA", RA::Length, key, dataKubun);
    race.Put(RA::HassoTime, "1540");
    Store(RecordKind::RA, race);
  }
  QStringList Labels(const QString& area) const {
    QStringList labels;
    for (const _DenmaRaceKey& race : list.RacesOf(area)) labels << race.Label();
    return labels;
  }

  KaisaiList kaisaiList{box.services};
  RaceList list{box.services, kaisaiList};
};

// The sandbox's day is 2024-06-01, so the first line, dated May 31, is never shown.
TEST_F(RaceListTest, AreasGoByDayAndVenueAndNeverShowYesterday) {
  Add("202405310501");
  Add("202406014403");
  EXPECT_THAT(list.DispAreas(), ElementsAre("地方"));
  box.config.SetupKubunJRA = SetupState::SetUp;
  // Today has only a local race at this point, so having the central data set up gives no
  // fallback.
  EXPECT_EQ(list.FallbackArea(), "");
  box.config.SetupKubunNAR = SetupState::SetUp;
  EXPECT_EQ(list.FallbackArea(), "地方");

  Add("202406010511");
  // Two days ahead, yet listed under tomorrow: the label stands for the next meeting day, here
  // June 3.
  Add("202406030902");
  EXPECT_THAT(list.DispAreas(), ElementsAre("中央", "地方", "中央・地方", "明日の中央"));
  EXPECT_THAT(Labels("中央"), ElementsAre("東京11R  15:40"));
  EXPECT_THAT(Labels("中央・地方"), ElementsAre("大井03R  15:40", "東京11R  15:40"));
  EXPECT_THAT(Labels("明日の中央・地方"), ElementsAre("阪神02R  15:40"));
}

TEST_F(RaceListTest, RacesWithoutACardAreLeftOut) {
  Add("202406010501", 0);
  Add("202406010502", 0);
  EXPECT_THAT(Labels("中央"), IsEmpty());
  // Two races lack a record, but the message is shown once.
  EXPECT_THAT(box.messenger.shown, ElementsAre("レース詳細ファイルがありません"));

  // The next five lines must all drop out: two for their record's DataKubun, two for their venue
  // codes 83 and 99, and one because it is no key at all. Only race 5 is left.
  Add("202406010503", '9');
  Add("202406010504", 'B');
  Add("202406018301");
  Add("202406019901");
  Add("nonsense", 0);
  Add("202406010505");
  EXPECT_THAT(Labels("中央・地方"), ElementsAre("東京05R  15:40"));
}

using RaceResultsTest = StoredRaces;

TEST_F(RaceResultsTest, AllOfALargeFieldAreOrderedWithTheNonFinishersLast) {
  const RaceKey key{{2024, 5, 26}, 44, 1};
  // The abnormal-result code and finishing order of horses 1 to 8; the others finish in reverse.
  const std::pair<int, int> fates[] = {{1, 0}, {3, 0}, {2, 0}, {4, 0}, {5, 0}, {0, 0}, {7, 1}, {0, 1}};
  for (int umaban = 1; umaban <= MaxRunners; ++umaban) {
    // Horses from 9 on finish at 27 minus their number: horse 24 is 3rd and horse 9 is 18th.
    // Horses 7 and 8 share first place, and code 7 does not take a horse out of the finishers.
    const auto [ijyoCode, chakujun] = umaban <= 8 ? fates[umaban - 1] : std::pair(0, 27 - umaban);
    Sjis entry = RecordOf("SE", SE::Length, key.Bytes());
    entry.PutNumber(SE::Umaban, umaban);
    entry.PutNumber(SE::HorseId, 2020000000 + umaban);
    entry.PutNumber(SE::IjyoCode, ijyoCode);
    entry.PutNumber(SE::Chakujun, chakujun);
    // Two margin codes of three characters, "K  " and "112", which are joined by a plus sign in
    // the text.
    entry.Put(SE::MarginCode.All(), "K  112");
    Store(RecordKind::SD, entry);
  }

  const auto runners = LoadResults(box.store, key, {.tosu = MaxRunners});

  QStringList order;
  for (const _SeisekiInfo& runner : runners) order << runner.status + ":" + QString::number(runner.umaban);
  ASSERT_EQ(order.size(), MaxRunners);
  EXPECT_EQ(order.first(3).join(' '), "1:7 1:8 3:24");
  EXPECT_EQ(order.last(7).join(' '), "18:9 未確:6 失格:5 中止:4 発除:3 競除:2 取消:1");
  // The two dashes at the end come from the popularity and the time, which were left blank.
  EXPECT_EQ(runners[0].margin + runners[0].ninki + runners[0].time, "ｸﾋﾞ + 1 1/2--");
  // A count above MaxRunners gives an empty result, not a shortened one.
  EXPECT_TRUE(LoadResults(box.store, key, {.tosu = MaxRunners + 1}).empty());
}

TEST_F(RaceResultsTest, TheHeaderHasLapsCornersAndForBaneiTheMoisture) {
  const RaceKey key{{2024, 5, 26}, 83, 1};
  Sjis race = RecordOf("RA", RA::Length, key.Bytes());
  race.Put(RA::Kyori, "0200");
  race.Put(RA::TrackCode, "90");
  // Hexadecimal: 19 is 25, shown as 2.5%.
  race.Put(RA::Moisture, "19");
  race.Put(RA::JokenName, Sjis::FromText("　Ｂ４　－２"));
  // Three digits a lap in tenths of a second. The 000 ends the list, so the 999 after it is not
  // shown.
  race.Put(RA::LapTime.All(), "125110000999");
  // The first digit is the corner. The second is left out of the text, and the running order
  // follows.
  race.Put(RA::Corner[0], "31(1,2)-3");
  Store(RecordKind::RA, race);

  const SeisekiHeader header = LoadRaceHeader(box.store, key).value();

  EXPECT_EQ(header.texts.babaCaption + header.texts.babaJotai, "水分2.5%");
  EXPECT_EQ(header.texts.joken, "Ｂ４－２");
  EXPECT_EQ(header.lapTimes, "12.5 - 11.0");
  ASSERT_EQ(header.corners.size(), 1u);
  EXPECT_EQ(header.corners[0].corner + header.corners[0].order, "3ｺｰﾅｰ(1,2)-3");
}

TEST(PayoutTexts, EndAtAnUnusedSlotAndAfterThreeTrifectas) {
  Sjis record(HR::Length, ' ');
  record.Put(HR::PayoutsOf(Kakeshiki::Wakuren).Slots[0], "0000000000000");
  // Two slots of 16 characters: 03-12 paying 1230, then one of zeros, which ends the list. Zeros
  // in the first slot, as for Wakuren above, mean that the bet was not sold.
  record.Put(HR::PayoutsOf(Kakeshiki::Wide).Slots.All(), "03120000012300010000000000000000");
  for (int slot = 0; slot < 4; ++slot)
    record.Put(HR::PayoutsOf(Kakeshiki::Sanrentan).Slots[slot], "0312010012345670001");
  const auto texts = [&](Kakeshiki type) {
    return PayoutTextsOf(type, record).kumiban + PayoutTextsOf(type, record).payouts;
  };

  EXPECT_THAT(texts(Kakeshiki::Tansho), IsEmpty());
  EXPECT_THAT(texts(Kakeshiki::Wakuren), ElementsAre("発売なし"));
  EXPECT_THAT(texts(Kakeshiki::Wide), ElementsAre("03-12", "1,230円"));
  // The combinations come before the payouts, so with three of each, index 2 is the last
  // combination and index 3 the first payout. A fourth combination would shift the payout out of
  // place.
  EXPECT_EQ(texts(Kakeshiki::Sanrentan).mid(2, 2).join(' '), "03>12>01 1,234,567円");
}

}  // namespace
}  // namespace sorvane
