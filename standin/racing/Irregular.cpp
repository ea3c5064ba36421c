#include "standin/racing/Irregular.h"

namespace standin {

void MakeIrregular(Race& race) {
  const auto mix = static_cast<std::uint64_t>(race.date.toJulianDay()) * 977 + race.joCode * 61 + race.number * 7;
  const std::uint64_t hash = mix * 0x9E3779B97F4A7C15ULL >> 32;
  if (hash % 3 == 0) race.unsoldType = 2 + static_cast<int>(hash / 3 % 7);
  race.recordLost = race.number >= 2 && hash / 21 % 20 == 0;
}

}  // namespace standin
