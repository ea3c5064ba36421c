#pragma once

#include <vector>

#include <QStringList>

#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/import/LinkKind.h"
#include "sorvane/race/RaceKey.h"

namespace sorvane {

class KaisaiList;

// One line of the race list, and so one row of the race card's race table.
struct _DenmaRaceKey {
  RaceKey key;
  Sjis hassoTime;  // hhmm, from the race record
  int tosu = 0;    // from the meeting list

  // "東京11R  15:40".
  QString Label() const;
};

// Which races the meeting list holds. Later is any day but yesterday and today.
struct KaisaiFlags {
  bool TodayJRA = false;
  bool TodayNAR = false;
  bool LaterJRA = false;
  bool LaterNAR = false;
};

// What the race list shows: the races of the meeting list that lie in a display area, or those of one past day. An
// area goes by its text, such as "明日の中央", and the past day's is its date.
class RaceList {
 public:
  RaceList(const Services& services, KaisaiList& kaisaiList) : services_(services), kaisaiList_(kaisaiList) {}

  // Looks at the meeting list anew, unless a past day has taken its place.
  void SetKaisaiFlags();

  // The areas that have races, and last the past day.
  QStringList DispAreas() const;
  // The area that stands in for one that is not on offer, by the links that are set up; empty when there is none.
  QString FallbackArea() const;
  // The links whose races an area shows; none for the past day.
  static std::vector<LinkKind> LinksOfArea(const QString& area);

  // By date, then by venue and race number or by start time.
  void SortKaisaiListByRace();
  void SortKaisaiListByTime();

  // The area's races in the meeting list's order. Left out are ban'ei, overseas and cancelled races, those of venues
  // without a name and those that the store does not have.
  std::vector<_DenmaRaceKey> RacesOf(const QString& area) const;

  // Puts the stored races of `day` in the place of the meeting list and makes it the past day.
  void BuildKaisaiListFromStore(QDate day);
  // "yyyy/mm/dd"; empty unless a past day is shown.
  const QString& PastDate() const { return pastDate_; }
  // The caller then fetches the meeting list again.
  void EndPastDay() { pastDate_.clear(); }

 private:
  bool IsRaceInDisplayArea(const RaceKey& race, const QString& area) const;

  const Services services_;
  KaisaiList& kaisaiList_;
  KaisaiFlags flags_;
  QString pastDate_;
};

}  // namespace sorvane
