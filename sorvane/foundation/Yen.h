#pragma once

#include <cstdint>

namespace sorvane {

// An amount of money. Decades of books overflow 32 bits.
using Yen = std::int64_t;

// Bets are bought in multiples of this.
inline constexpr Yen BetUnit = 100;

}  // namespace sorvane
