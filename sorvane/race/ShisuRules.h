#pragma once

#include <array>
#include <span>
#include <vector>

#include "sorvane/foundation/RacingRules.h"
#include "sorvane/race/Shisu.h"

// The arithmetic of the indices, apart from any race.
namespace sorvane {

// The five indices that make the overall one, and their weights: bloodline, inbreeding, time, jockey, post position.
inline constexpr int BlendedCount = 5;
using BlendParts = std::array<Shisu, BlendedCount>;
using BlendWeights = std::array<double, BlendedCount>;

// Where a kind of index stands among the parts and the weights: the kinds after the overall one, in their order.
constexpr int BlendIndex(ShisuKind kind) { return static_cast<int>(kind) - static_cast<int>(ShisuKind::Ketto); }
static_assert(BlendIndex(ShisuKind::Sogo) < 0 && BlendIndex(AllShisuKinds.back()) == BlendedCount - 1,
              "every kind but the overall one is blended, and nothing else");

// The plain average of those parts that are not empty; empty when all are.
Shisu GetSogoShisu(const BlendParts& parts);
// Their weighted average; 0 when their weights add up to 0.
Shisu GetSogoShisu(const BlendParts& parts, const BlendWeights& weights);

struct Contender {
  double value = 0;
  bool scratched = false;
};

// What a runner without an index counts as in a ranking: less even than a scratched one.
inline constexpr double NoValue = -99999;

// The rank of each of `field`, at most MaxRunners: the highest value first, and equal ones in their given order. A
// scratched runner gets ScratchedRank.
std::array<int, MaxRunners> RankValues(std::span<const Contender> field);

// The first three ranks have a mark each; the others of the field's better half, but for its last, share one.
Mark MarkOfRank(int rank, int starters);

// Win rates count tenths of a percent.
inline constexpr int LeastRate = 1;
inline constexpr int WholeRate = 1000;

// Takes `excess` tenths off `rates`, or adds as many where it is negative: one at a time and, as long as that can be,
// without changing their order or taking any below LeastRate.
void AdjustTanshoRitsu(std::vector<int*> rates, int excess);

}  // namespace sorvane
