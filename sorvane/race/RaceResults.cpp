/*
 * Turns the stored records of a race into the texts that the results window shows. LoadRaceHeader
 * comes first: LoadResults needs its header, whose distance tells how the burdens are written and
 * whose runner count tells whether the results are complete. PayoutTextsOf stands apart and reads
 * one payout record handed to it. Laps, corners and payouts are read slot by slot, and each list
 * ends at the first unused slot.
 */
#include "sorvane/race/RaceResults.h"

#include <algorithm>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/foundation/jString.h"

namespace sorvane {
namespace {

constexpr int RegionalJokenLength = 36;
constexpr int ShownSanrentanSlots = 3;

// Runners without a finishing order sort behind every finisher.
struct Status {
  const char* text;
  int sortKey;
};
constexpr Status Unconfirmed{"未確", 100};
// By abnormal-result code - 1.
constexpr std::array<Status, 5> Abnormal{{{"取消", 105}, {"発除", 103}, {"競除", 104}, {"中止", 102}, {"失格", 101}}};

// The "$" in front makes ToInt read the digits as hexadecimal, so "019" gives 25.
int HexOf(SjisView digits) { return (SjisView("$") + digits).ToInt(); }

QString JokenText(SjisView race) {
  if (!IsRegionalJo(race[RA::JoCode].ToInt())) return JTrim(race[RA::JokenName]).ToText();
  // Regional names are cut to their first part, and full-width blanks are taken out everywhere,
  // not just at the ends.
  return JCopy(race[RA::JokenName], 1, RegionalJokenLength).ToText().remove("　").trimmed();
}

QString KyoriText(SjisView race) {
  const int kyori = race[RA::Kyori].ToInt();
  const SjisView course = race[RA::CourseKubun].Trimmed();
  // A distance of 0 leaves out the track name as well. Both parts end in a blank, so they can be
  // joined as they are.
  const QString distance = kyori ? Format("%s%dｍ ", TrackCodeToShortName(race[RA::TrackCode].ToInt()), kyori) : "";
  return course.empty() ? distance : distance + course.ToText() + "ｺｰｽ ";
}

RaceHeaderTexts HeaderTexts(const RaceKey& key, SjisView race) {
  RaceHeaderTexts texts{
      .kaisaiYMD = key.date.toString("yy/MM/dd"),
      .jomei = JoCodeToName(key.joCode),
      .raceNo = QString::number(key.raceNum),
      .raceName = JTrim(race[RA::ShortName10]).ToText(),
      .joken = JokenText(race),
      .kyoriString = KyoriText(race),
      .tosu = Format("%d頭", race[RA::TorokuTosu].ToInt()),
      .weather = WeatherName(race[RA::WeatherCode].ToInt()),
      .hassoTime = Format("%s:%s", race[RA::HassoTime].Left(2), race[RA::HassoTime].Drop(2)),
      .syokin = "賞金 ",
  };
  const int trackCode = race[RA::TrackCode].ToInt();
  // Ban'ei races show the moisture under a caption of its own instead of the going: hexadecimal
  // "019" is 25 tenths and gives "2.5%". A moisture of 0 leaves the text empty.
  if (race[RA::Kyori].ToInt() == BaneiKyori) {
    texts.babaCaption = "水分";
    if (const int moisture = HexOf(race[RA::Moisture])) texts.babaJotai = Format("%.1f%%", moisture / 10.0);
  } else if (TurfOrDirt(trackCode) != Surface::None) {
    texts.babaJotai = BabaJotaiName(ChooseByTrack(trackCode, race[RA::TurfBaba].ToInt(), race[RA::DirtBaba].ToInt()));
  }
  for (int place = 0; place < RA::Syokin.count; ++place)
    texts.syokin += PrizeText(Format("%d着", place + 1), race[RA::Syokin[place]].ToInt());
  return texts;
}

QString LapTimes(SjisView race) {
  QStringList laps;
  // Times are in tenths of a second, so 125 becomes "12.5"; the first 0 ends the list, even if a
  // later slot were filled.
  for (int lap = 0; lap < RA::LapTime.count && race[RA::LapTime[lap]].ToInt() != 0; ++lap)
    laps << Format("%.1f", race[RA::LapTime[lap]].ToInt() / 10.0);
  return laps.join(" - ");
}

std::vector<CornerPassing> Corners(SjisView race) {
  std::vector<CornerPassing> corners;
  for (int index = 0; index < RA::Corner.count; ++index) {
    const SjisView corner = race[RA::Corner[index]];
    const int number = corner[RA::CornerItem::Number].ToInt();
    if (number == 0) break;
    corners.push_back({Format("%dｺｰﾅｰ", number), corner[RA::CornerItem::Order].Trimmed().ToText()});
  }
  return corners;
}

QString MarginText(SjisView entry) {
  QString text = MarginName(entry[SE::MarginCode[0]]);
  for (int index = 1; index < SE::MarginCode.count; ++index)
    if (const SjisView code = entry[SE::MarginCode[index]]; !code.Trimmed().empty()) text += " + " + MarginName(code);
  return text;
}

_SeisekiInfo Runner(SjisView entry, bool banei) {
  const int chakujun = entry[SE::Chakujun].ToInt();
  const int ninki = entry[SE::Ninki].ToInt();
  _SeisekiInfo runner{
      .umaban = entry[SE::Umaban].ToInt(),
      .wakuban = entry[SE::Wakuban].ToInt(),
      .sortKey = chakujun,
      .status = QString::number(chakujun),
      .horseName = JTrim(entry[SE::HorseName]).ToText(),
      .kisyuName = JTrim(entry[SE::KisyuName]).ToText(),
      .futan = banei ? QString::number(HexOf(entry[SE::Futan])) : Format("%.1f", entry[SE::Futan].ToInt() / 10.0),
      .time = TimeToText(entry[SE::Time].ToInt()),
      .margin = MarginText(entry),
      .ninki = ninki ? QString::number(ninki) : "--",
  };
  const int ijyoCode = entry[SE::IjyoCode].ToInt();
  // An abnormal code from 1 to 5 outranks the finishing order: code 1 takes Abnormal[0], so the
  // runner shows "取消" and sorts by 105. Without such a code, order 0 means unconfirmed, with key
  // 100.
  const bool abnormal = ijyoCode >= 1 && ijyoCode <= std::ssize(Abnormal);
  if (abnormal || chakujun == 0) {
    const Status& status = abnormal ? Abnormal[ijyoCode - 1] : Unconfirmed;
    runner.status = status.text;
    runner.sortKey = status.sortKey;
  }
  return runner;
}

}  // namespace

std::optional<SeisekiHeader> LoadRaceHeader(TReadStructure& store, const RaceKey& race) {
  const Record record = store.Find(RecordKind::RA, race.Bytes());
  if (!record) return std::nullopt;
  return SeisekiHeader{
      .texts = HeaderTexts(race, record),
      .lapTimes = LapTimes(record),
      .corners = Corners(record),
      .dataKubun = record.Byte(RA::DataKubun),
      .trackCode = record[RA::TrackCode].ToInt(),
      .kyori = record[RA::Kyori].ToInt(),
      .tosu = record[RA::TorokuTosu].ToInt(),
  };
}

std::vector<_SeisekiInfo> LoadResults(TReadStructure& store, const RaceKey& race, const SeisekiHeader& header) {
  std::vector<_SeisekiInfo> runners;
  for (const IndexLine& line : store.ListIndex(RecordKind::SD, race.Bytes())) {
    const Record entry = store.Read(line);
    // Entries without a number are left out and so count as missing in the check below.
    if (entry[SE::Umaban].ToInt() != 0) runners.push_back(Runner(entry, header.kyori == BaneiKyori));
  }
  // All or nothing: 15 entries for a header that counts 16 give an empty list, not a partial one.
  if (std::ssize(runners) != header.tosu) return {};
  // Runners with the same key, as in a dead heat, follow each other by number.
  std::ranges::sort(runners, {}, [](const _SeisekiInfo& runner) { return std::pair(runner.sortKey, runner.umaban); });
  return runners;
}

PayoutTexts PayoutTextsOf(Kakeshiki type, SjisView record) {
  const HR::PayoutBlock& block = HR::PayoutsOf(type);
  const int slotCount = type == Kakeshiki::Sanrentan ? ShownSanrentanSlots : block.Slots.count;
  PayoutTexts texts;
  for (int index = 0; index < slotCount; ++index) {
    const SjisView slot = record[block.Slots[index]];
    const SjisView kumiban = slot[block.Numbers.All()];
    if (kumiban.Trimmed().empty()) break;
    // Number 0 in the first slot means that the bet was not sold; payouts then has one line and
    // kumiban none, so the two lists are not always of equal length.
    if (kumiban.ToInt() == 0) {
      if (index == 0) texts.payouts << "発売なし";
      break;
    }
    QStringList numbers;
    for (int leg = 0; leg < block.Numbers.count; ++leg) numbers << slot[block.Numbers[leg]].ToText();
    texts.kumiban << numbers.join(IsOrdered(type) ? '>' : '-');
    texts.payouts << FormatThousands(slot[block.Payout].ToInt()) + "円";
  }
  return texts;
}

}  // namespace sorvane
