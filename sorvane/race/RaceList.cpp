/*
 * Chooses which races of the meeting list to show, by display area. SetKaisaiFlags sums up the
 * list as flags, from which DispAreas and FallbackArea work, so it has to run again after the list
 * changes. RacesOf then matches each line to an area and joins it with its stored race record. The
 * meeting list is shared by reference: sorting reorders it for its other users too, and
 * BuildKaisaiListFromStore replaces it with a past day's races until the caller ends that day and
 * fetches the list again.
 */
#include "sorvane/race/RaceList.h"

#include <algorithm>
#include <utility>

#include "platform/Clock.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/KaisaiList.h"
#include "sorvane/race/ReferenceLayouts.h"

namespace sorvane {
namespace {

// Yesterday has no entry in Areas, so races of that day raise no flag and match no area.
enum class Day { Yesterday, Today, Later };

struct DispArea {
  const char* text;
  Day day;
  bool central;
  bool regional;
};

constexpr DispArea Areas[] = {
    {"中央", Day::Today, true, false},       {"地方", Day::Today, false, true},
    {"中央・地方", Day::Today, true, true},  {"明日の中央", Day::Later, true, false},
    {"明日の地方", Day::Later, false, true}, {"明日の中央・地方", Day::Later, true, true},
};

const DispArea* FindArea(const QString& text) {
  const auto* area = std::ranges::find_if(Areas, [&](const DispArea& each) { return text == each.text; });
  return area == std::end(Areas) ? nullptr : area;
}

Day DayOf(QDate date, QDate today) {
  if (date == today) return Day::Today;
  return date == today.addDays(-1) ? Day::Yesterday : Day::Later;
}

// Overseas, cancelled and deleted races have no card.
bool HasCard(SjisView race) {
  const char dataKubun = race.Byte(RA::DataKubun);
  return dataKubun != 'B' && dataKubun != '9' && dataKubun != '0';
}

// Sorts a copy and hands it back, as the list gives only read access to its lines. Lines with
// equal keys keep their order.
template <class KeyOfLine>
void SortLines(KaisaiList& list, KeyOfLine keyOfLine) {
  std::vector<Sjis> lines = list.Lines();
  std::ranges::stable_sort(lines, [&](const Sjis& a, const Sjis& b) { return keyOfLine(a) < keyOfLine(b); });
  list.SetLines(std::move(lines));
}

}  // namespace

QString _DenmaRaceKey::Label() const {
  return Format("%s%.2dR  %s:%s", JoCodeToTwoCharName(key.joCode), key.raceNum, hassoTime.View().Left(2),
                hassoTime.View().Drop(2));
}

void RaceList::SetKaisaiFlags() {
  // For a past day the flags keep their last values, so the areas of the coming days stay on offer
  // beside it.
  if (!pastDate_.isEmpty()) return;
  flags_ = {};
  const QDate today = services_.clock.Today();
  for (const Sjis& line : kaisaiList_.Lines()) {
    const RaceKey race = RaceKey::Parse(line);
    if (!race.date.isValid()) continue;
    const Day day = DayOf(race.date, today);
    const bool regional = IsRegionalJo(race.joCode);
    if (day == Day::Today) (regional ? flags_.TodayNAR : flags_.TodayJRA) = true;
    if (day == Day::Later) (regional ? flags_.LaterNAR : flags_.LaterJRA) = true;
  }
}

QStringList RaceList::DispAreas() const {
  QStringList texts;
  for (const DispArea& area : Areas) {
    const bool central = area.day == Day::Today ? flags_.TodayJRA : flags_.LaterJRA;
    const bool regional = area.day == Day::Today ? flags_.TodayNAR : flags_.LaterNAR;
    // An area is offered only when each kind of racing it shows has races: with central races
    // alone today, "中央" is listed but "中央・地方" is not.
    if ((central || !area.central) && (regional || !area.regional)) texts << area.text;
  }
  if (!pastDate_.isEmpty()) texts << pastDate_;
  return texts;
}

QString RaceList::FallbackArea() const {
  const bool central = flags_.TodayJRA && services_.config.SetupKubunJRA == SetupState::SetUp;
  const bool regional = flags_.TodayNAR && services_.config.SetupKubunNAR == SetupState::SetUp;
  // Both sides must match exactly here, unlike in DispAreas: with both usable the answer is
  // "中央・地方", not "中央". With neither, no entry fits and the text is empty.
  for (const DispArea& area : Areas)
    if (area.day == Day::Today && area.central == central && area.regional == regional) return area.text;
  return {};
}

std::vector<LinkKind> RaceList::LinksOfArea(const QString& area) {
  // The past day's date is not in Areas, so it finds nothing and yields no links.
  const DispArea* found = FindArea(area);
  std::vector<LinkKind> links;
  if (found && found->central) links.push_back(LinkKind::Central);
  if (found && found->regional) links.push_back(LinkKind::Regional);
  return links;
}

void RaceList::SortKaisaiListByRace() {
  // Comparing whole lines is enough, because a line begins with date, venue and race number.
  SortLines(kaisaiList_, [](SjisView line) { return line; });
}

void RaceList::SortKaisaiListByTime() {
  // The whole line comes last to settle equal start times by venue and race number.
  SortLines(kaisaiList_,
            [](SjisView line) { return std::tuple(line[KaisaiLine::Date], line[KaisaiLine::HassoTime], line); });
}

bool RaceList::IsRaceInDisplayArea(const RaceKey& race, const QString& area) const {
  const DispArea* found = FindArea(area);
  // Only the text is compared, not the race's date, as the list then holds the races of that day
  // alone.
  if (!found) return !pastDate_.isEmpty() && area == pastDate_;
  return found->day == DayOf(race.date, services_.clock.Today()) &&
         (IsRegionalJo(race.joCode) ? found->regional : found->central);
}

std::vector<_DenmaRaceKey> RaceList::RacesOf(const QString& area) const {
  std::vector<_DenmaRaceKey> races;
  bool told = false;  // of a race that could not be read: one box for the list, an entry for each race
  for (const Sjis& line : kaisaiList_.Lines()) {
    const RaceKey key = RaceKey::Parse(line);
    if (!key.date.isValid() || !IsRaceInDisplayArea(key, area)) continue;
    if (IsBaneiJo(key.joCode) || JoCodeToTwoCharName(key.joCode) == "？？") continue;
    try {
      // A missing record has two meanings. If the store holds other race records, only this race
      // is absent: it is logged and the loop goes on. If it holds none, the remaining lines would
      // fail as well, so the user is told once and the loop ends.
      const Record race = services_.store.Find(RecordKind::RA, key.Bytes());
      if (race) {
        if (HasCard(race)) races.push_back({key, Sjis(race[RA::HassoTime]), line[KaisaiLine::Tosu].ToInt()});
      } else if (services_.store.HasData(RecordKind::RA)) {
        services_.log.AddTagged("LoadRaceInfoFromText", "レース詳細該当レコード無し:" + key.Bytes().ToText());
      } else {
        services_.messenger.Inform("レース詳細ファイルがありません");
        break;
      }
    } catch (const std::exception& error) {
      // One race that cannot be read hides none of the others.
      const QString content = QString::fromUtf8(error.what()) + "（このレースを飛ばします）";
      // The exchange gives the former value, so the first failure goes to LogError and later ones
      // to LogErrorQuiet.
      if (std::exchange(told, true))
        services_.log.LogErrorQuiet(Result::Exception, "RaceClass - レース情報読込", content, key.Detail());
      else
        services_.log.LogError(Result::Exception, "RaceClass - レース情報読込", content, key.Detail());
    }
  }
  return races;
}

void RaceList::BuildKaisaiListFromStore(QDate day) {
  std::vector<Sjis> lines;
  for (const IndexLine& entry : services_.store.ListIndex(RecordKind::RA, DateKey(day))) {
    const Record race = services_.store.Read(entry);
    // Puts the fields together in the order of a meeting-list line, since the sorts and RacesOf
    // read it as one. The registered number of runners lands where RacesOf reads the field size.
    if (race) lines.push_back(RaceKeyOf(race) + race[RA::HassoTime] + race[RA::TorokuTosu]);
  }
  // The list and the date change only after all records are read; if a read throws, both stay as
  // they were.
  kaisaiList_.SetLines(std::move(lines));
  pastDate_ = ShortDateText(day);
}

}  // namespace sorvane
