#pragma once

#include <vector>

#include "sorvane/foundation/Sjis.h"
#include "sorvane/foundation/Yen.h"
#include "sorvane/race/Combinations.h"
#include "sorvane/race/RaceKey.h"

// The fixed-length lines in which bets travel: central ones to betgate, regional ones to the Rakuten route.
namespace sorvane {

// The fields that both kinds of line begin with. Bytes without a name are "0".
namespace BetLineHead {
inline constexpr Field Month{2, 2};
inline constexpr Field Day{4, 2};
inline constexpr Field JoCode{6, 2};
inline constexpr Field RaceNo{8, 2};
}  // namespace BetLineHead

namespace CentralBetLine {
inline constexpr int Length = 72;
inline constexpr Field Method{10, 1};
inline constexpr Field Type{11, 1};
inline constexpr Repeated LegFlags{12, 18, MaxLegs};
inline constexpr Field Units{66, 5};
inline constexpr Field Multi{72, 1};
}  // namespace CentralBetLine

// Type and method are in the regional numbering, and the partners of a single axis stand in leg 2.
namespace RegionalBetLine {
inline constexpr int Length = 90;
inline constexpr Field Type{10, 1};
inline constexpr Field Method{11, 1};
inline constexpr Repeated LegFlags{12, 24, MaxLegs};
inline constexpr Field Units{84, 5};
inline constexpr Field Multi{90, 1};
}  // namespace RegionalBetLine

struct BetLine {
  Bet bet;
  Yen stake = 0;  // on each combination; lines carry it in whole units, rounded down

  bool operator==(const BetLine&) const = default;
};

// What all combinations of the line cost together.
Yen CostOf(const BetLine& line);

// The line as the user is told of it: race, bet type, method and horses, and the stake on each combination, as in
// "2024/06/01 東京11R 馬連 03-05 100円" or "2024/06/01 東京11R ３連単 ボックス 01,04,07 各100円".
QString BetLineText(const RaceKey& race, const BetLine& line);

// The line as text, always of its full length. Both throw std::out_of_range when a number does not fit its field.
Sjis CentralLineText(const RaceKey& race, const BetLine& line);
Sjis RegionalLineText(const RaceKey& race, const BetLine& line);

// Adds the normal bet `single` to `lines` as a nagashi on all but its last number. Where such a line with the same
// stake is there already, the last number joins its partners, so that the same bets take fewer lines. 単勝 and 複勝
// are added as they are.
void AddLineAsNagashi(std::vector<BetLine>& lines, const BetLine& single);

}  // namespace sorvane
