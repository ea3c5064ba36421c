/*
 * Publishes many central years and reads them back through the real import. Both halves use the
 * same fixed clock and last day, so the result does not depend on the date of the run. The import
 * sets up the store, loads the reference tables, then loads the races of the last day one after
 * another into a single race object and writes out their runners.
 */
#include "standin/world/Years.h"

#include <stdexcept>

#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/ReferenceTables.h"
#include "standin/install/Imports.h"
#include "standin/install/Installation.h"
#include "standin/racing/Feed.h"
#include "standin/racing/Venues.h"

namespace standin {
namespace {

constexpr int LastYear = 2025;

// The last Sunday of that year, a day of racing.
QDate LastDay() { return {LastYear, 12, 28}; }

class LastNight : public platform::Clock {
 public:
  QDateTime Now() const override { return {LastDay(), QTime(23, 59)}; }
};

WorldOptions YearsWorld(int years) {
  // Both end years count: 3 years start on 1 January 2023.
  return {.firstDay = QDate(LastYear - years + 1, 1, 1), .regionalVenues = 0, .banei = false};
}

void Append(std::string& card, std::string_view field) {
  card += field;
  card += '\t';
}

}  // namespace

void PublishYears(const QString& folder, int years) {
  (void)PublishRacing(YearsWorld(years), LastNight().Now(), folder);
  sorvane::RewriteFile(folder + "/Data/Kijun.DAT", ReferenceTimes());
}

std::string ImportYears(const QString& folder) {
  const LastNight clock;
  Installation installation(folder, clock);
  // Has to come first, since the tables and the race index below are read from what it stores.
  RunSetup(sorvane::LinkKind::Central, installation.services);

  sorvane::ReferenceTables tables(installation.services);
  tables.LoadAll();
  sorvane::TRace race(installation.services, tables);
  std::string card;
  const auto races = installation.store.ListIndex(sorvane::RecordKind::RA, sorvane::DateKey(LastDay()));
  if (races.empty()) throw std::runtime_error("the store holds no race of the last day");
  for (const sorvane::IndexLine& line : races) {
    race.ResetRace(sorvane::RaceKey::Parse(line.Text()));
    race.LoadWholeRace();
    // Without this check a race that loaded empty would just add no lines to the card.
    if (race.Tosu() == 0) throw std::runtime_error("a race of the last day has no runners");
    // Horse numbers start at 1, not 0.
    for (int umaban = 1; umaban <= race.Tosu(); ++umaban) {
      const sorvane::_MemberInfo& member = race.Member(umaban);
      Append(card, race.Key().Bytes().Bytes());
      Append(card, member.horseId.View().Bytes());
      Append(card, member.HorseName().Bytes());
      Append(card, std::to_string(race.PastRuns(umaban).size()));
      for (const sorvane::ShisuKind kind : sorvane::AllShisuKinds)
        Append(card, member.ShisuOf(kind).value.Text().toStdString());
      // The rank closes the line, so it takes no tab.
      card += std::to_string(member.sogoRank) + '\n';
    }
  }
  return card;
}

}  // namespace standin
