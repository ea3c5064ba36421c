/*
 * Hashes a race's date, joCode and number into its irregularities without drawing on a random
 * generator.
 */
#include "standin/racing/Irregular.h"

namespace standin {
namespace {

constexpr int RacesWithRecords = 4;

std::uint64_t HashOf(const Race& race) {
  const auto mix = static_cast<std::uint64_t>(race.date.toJulianDay()) * 977 + race.joCode * 61 + race.number * 7;
  return mix * 0x9E3779B97F4A7C15ULL >> 32;
}

}  // namespace

void MakeIrregular(RaceDay& day) {
  for (std::size_t i = 0; i < day.races.size(); ++i) {
    Race& race = day.races[i];
    const std::uint64_t hash = HashOf(race);
    // With hash 24, 24 % 3 is 0 and 2 + 8 % 7 leaves type 3 unsold.
    if (hash % 3 == 0) race.unsoldType = 2 + static_cast<int>(hash / 3 % 7);
    race.recordLost = i >= RacesWithRecords && hash / 21 % 10 == 0;
  }
}

}  // namespace standin
