/*
 * Computes the overall index, ranks a field, picks marks and shifts win rates by a total. No state
 * is kept between calls. AdjustTanshoRitsu sorts pointers to the caller's rates, largest first,
 * and its two helpers rely on that order while they change the rates in place.
 */
#include "sorvane/race/ShisuRules.h"

#include <algorithm>

namespace sorvane {
namespace {

constexpr double ScratchedValue = -999;

// The rates in hand, the largest first.
using SortedRates = std::vector<int*>;

// Each pass takes at most one tenth off a rate, and only while it is above both the next rate and
// LeastRate: 500, 300, 300 less 3 become 498, 300, 299.
void LowerRates(const SortedRates& rates, int steps) {
  for (int before = 0; steps != before && steps > 0;) {
    before = steps;
    for (std::size_t i = 0; i < rates.size() && steps > 0; ++i) {
      const int next = i + 1 < rates.size() ? *rates[i + 1] : 0;
      if (*rates[i] > std::max(next, LeastRate)) {
        --*rates[i];
        --steps;
      }
    }
  }
  // Once a pass can take nothing more, the remainder comes off from the smallest rate upward, in
  // turn, even below LeastRate.
  for (int i = 0; i < steps; ++i) --*rates.rbegin()[i % std::ssize(rates)];
}

// The largest rate is the ceiling of the passes and grows only in the last loop, once they stall.
void RaiseRates(const SortedRates& rates, int steps) {
  for (int before = 0; steps != before && steps > 0;) {
    before = steps;
    for (std::size_t i = 1; i < rates.size() && steps > 0; ++i) {
      if (*rates[i] < std::min(*rates[i - 1], WholeRate)) {
        ++*rates[i];
        --steps;
      }
    }
  }
  for (int i = 0; i < steps; ++i) ++*rates[i % rates.size()];
}

}  // namespace

Shisu GetSogoShisu(const BlendParts& parts) {
  const auto present = BlendedCount - std::ranges::count_if(parts, &Shisu::empty);
  if (present == 0) return {};
  double sum = 0;
  for (const Shisu& part : parts) sum += part.ValueOr(0);
  return Shisu(sum / present);
}

Shisu GetSogoShisu(const BlendParts& parts, const BlendWeights& weights) {
  if (std::ranges::all_of(parts, &Shisu::empty)) return {};
  double weightSum = 0;
  for (int i = 0; i < BlendedCount; ++i) weightSum += parts[i].empty() ? 0 : weights[i];
  // Stretches the weights of the present parts to 100: five weights of 20 with one part empty add
  // up to 80, so the other four count 25 each.
  const double scale = weightSum == 0 ? 1 : 100 / weightSum;
  double sum = 0;
  for (int i = 0; i < BlendedCount; ++i) sum += parts[i].ValueOr(0) * (weights[i] * scale / 100);
  return Shisu(sum);
}

std::array<int, MaxRunners> RankValues(std::span<const Contender> field) {
  std::array<double, MaxRunners> values;
  for (std::size_t i = 0; i < field.size(); ++i) values.at(i) = field[i].scratched ? ScratchedValue : field[i].value;

  std::array<int, MaxRunners> ranks{};
  for (std::size_t i = 0; i < field.size(); ++i) {
    int ahead = 0;
    // An equal value is ahead only if it stands earlier: 50, 60, 50 rank 2, 1, 3.
    for (std::size_t other = 0; other < i; ++other) ahead += values[other] >= values[i];
    for (std::size_t other = i + 1; other < field.size(); ++other) ahead += values[other] > values[i];
    ranks[i] = field[i].scratched ? ScratchedRank : ahead + 1;
  }
  return ranks;
}

Mark MarkOfRank(int rank, int starters) {
  constexpr std::array OwnMarks{Mark::None, Mark::Honmei, Mark::Taikou, Mark::Tanana};
  if (rank < std::ssize(OwnMarks)) return OwnMarks.at(rank);
  // With 12 starters, ranks 4 and 5 share this mark and rank 6 has none.
  return rank < starters / 2 ? Mark::Renka : Mark::None;
}

void AdjustTanshoRitsu(std::vector<int*> rates, int excess) {
  if (rates.empty()) return;
  std::ranges::stable_sort(rates, std::greater(), [](const int* rate) { return *rate; });
  if (excess > 0) {
    LowerRates(rates, excess);
  } else {
    RaiseRates(rates, -excess);
  }
}

}  // namespace sorvane
