/*
 * Works out from fixed tables which venues race on a date and how long a winner should take there.
 * A day's venue codes come from a rota by month or by week, cut to the number the options allow,
 * and are then looked up in the table of venues. The reference-time file walks that same table, so
 * its times are those of the courses that meetings can use.
 */
#include "standin/racing/Venues.h"

#include <algorithm>

#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/RacingRules.h"

namespace standin {
namespace {

// An entry is the venue code, the dirt or ban'ei course, then the turf course; without the third,
// turf keeps an empty list of distances. MeetingsOn hands out pointers into this vector, so it
// must stay unchanged once built.
const std::vector<Venue>& Venues() {
  static const std::vector<Venue> venues{
      {1, {24, {1000, 1700}}, {17, {1200, 1800, 2000}}},
      {2, {24, {1000, 1700}}, {17, {1200, 1800, 2000}}},
      {3, {24, {1150, 1700}}, {17, {1200, 1800, 2000}}},
      {4, {23, {1200, 1800}}, {12, {1600, 1800, 2000}}},
      {5, {23, {1400, 1600, 2100}}, {11, {1400, 1600, 2000, 2400}}},
      {6, {24, {1200, 1800}}, {17, {1200, 1600, 2000, 2500}}},
      {7, {23, {1400, 1800}}, {11, {1200, 1600, 2000}}},
      {8, {24, {1200, 1400, 1800}}, {18, {1400, 1600, 2200, 3000}}},
      {9, {24, {1200, 1400, 1800}}, {17, {1400, 1600, 2000}}},
      {10, {24, {1000, 1700}}, {17, {1200, 1800, 2000}}},
      {30, {26, {1000, 1200, 1700}}},
      {35, {23, {1200, 1600}}},
      {42, {23, {800, 1400, 1500}}},
      {43, {23, {1200, 1600}}},
      {44, {26, {1200, 1600, 1800}}},
      {45, {23, {900, 1400, 1500}}},
      {48, {24, {1500, 1700}}},
      {50, {24, {1230, 1400, 1700}}},
      {54, {24, {1300, 1400, 1600}}},
      {55, {24, {1300, 1400, 1750}}},
      {83, {BaneiTrack, {200}}},
  };
  return venues;
}

using Rota = std::array<int, 3>;

// By month, the chief venue first.
constexpr std::array<Rota, 12> CentralRota{{{6, 8, 7},
                                            {5, 8, 10},
                                            {6, 9, 7},
                                            {6, 9, 3},
                                            {5, 8, 4},
                                            {5, 9, 2},
                                            {3, 10, 2},
                                            {4, 10, 1},
                                            {6, 9, 1},
                                            {5, 8, 4},
                                            {5, 8, 3},
                                            {6, 9, 7}}};
// By week.
constexpr std::array<Rota, 4> RegionalRota{{{44, 50, 30}, {45, 48, 55}, {43, 54, 35}, {42, 50, 55}}};

std::vector<int> JoCodesOn(QDate date, CircuitKind circuit, const WorldOptions& options) {
  const auto firstOf = [](const Rota& rota, int count) {
    return std::vector<int>(rota.begin(), rota.begin() + std::clamp(count, 0, 3));
  };
  const bool weekend = date.dayOfWeek() >= Qt::Saturday;
  const bool daily = options.dailyCentralFrom.isValid() && date >= options.dailyCentralFrom;
  switch (circuit) {
    case CircuitKind::Central:
      // On a December Sunday, centralVenues at 2 gives venues 6 and 9; on a weekday it gives 6
      // alone once daily racing has begun, and none before.
      return firstOf(CentralRota[date.month() - 1], std::min(options.centralVenues, weekend ? 3 : daily ? 1 : 0));
    case CircuitKind::Regional:
      // Julian day numbers divide by 7 on Mondays, so a rota holds from Monday to Sunday and comes
      // back after four weeks.
      return firstOf(RegionalRota[date.toJulianDay() / 7 % RegionalRota.size()], options.regionalVenues);
    case CircuitKind::Banei: return firstOf({83}, options.banei && (weekend || date.dayOfWeek() == Qt::Monday));
  }
  return {};
}

}  // namespace

std::vector<const Venue*> MeetingsOn(QDate date, CircuitKind circuit, const WorldOptions& options) {
  const std::vector<int> joCodes = JoCodesOn(date, circuit, options);
  std::vector<const Venue*> meetings;
  for (const Venue& venue : Venues()) {
    // Walking the table instead of the rota puts the venues in order of code: 6, 8, 7 comes out as
    // 6, 7, 8.
    if (std::ranges::count(joCodes, venue.joCode) > 0) meetings.push_back(&venue);
  }
  return meetings;
}

// The tests go from the special tracks to the general ones, and the divisions drop fractions. For
// 2000 m on turf at venue 5 this is 1290 - 88 + 0 = 1202, or 2:00.2.
int StandardTime(int joCode, int trackCode, int distance) {
  if (trackCode == BaneiTrack) return 1150;
  if (trackCode == JumpTrack) return distance * 68 / 100;
  if (sorvane::IsRegionalJo(joCode)) return distance * 71 / 100 - 95 + joCode % 7;
  const bool turf = trackCode <= 22;
  return (turf ? distance * 645 / 1000 - 88 : distance * 683 / 1000 - 100) + joCode % 5;
}

Sjis ReferenceTimes() {
  Sjis file;
  const auto addCourse = [&](int joCode, const Course& course) {
    for (const int distance : course.distances) {
      const int time = TimeDigits(StandardTime(joCode, course.trackCode, distance));
      file += sorvane::FormatSjis("%.2d%.2d%.4d%.4d\r\n", joCode, course.trackCode, distance, time);
    }
  };
  for (const Venue& venue : Venues()) {
    addCourse(venue.joCode, venue.turf);
    addCourse(venue.joCode, venue.dirt);
    // The table has no jump courses, so the one for each central venue is made up here.
    if (!sorvane::IsRegionalJo(venue.joCode)) addCourse(venue.joCode, {JumpTrack, {JumpDistance}});
  }
  return file;
}

}  // namespace standin
