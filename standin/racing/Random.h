#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

namespace standin {

// A stream of random numbers (SplitMix64). The standard distributions are avoided because they differ between
// libraries, and a seed has to give the same racing everywhere.
class Random {
 public:
  // Streams of one seed with different subjects are unrelated.
  Random(std::uint64_t seed, std::uint64_t subject) : state_(seed) { state_ = Next() ^ (subject * 0xD1342543DE82EF95); }

  // From 0 to count - 1.
  int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }
  // Both ends included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  // As Below, but the lower a number, the more often it comes.
  int Favouring(int count) { return Below(1 + Below(count)); }
  bool OneIn(int count) { return Below(count) == 0; }
  // Above 0 and below 1.
  double Unit() { return (static_cast<double>(Next() >> 12) + 0.5) / 0x1p52; }
  // Bell-shaped around 0, with a standard deviation of 1.
  double Bell() {
    double sum = 0;
    for (int i = 0; i < 3; ++i) sum += Unit();
    return 2 * sum - 3;
  }
  // Gumbel noise: added to strengths, it makes each the greatest with a chance in proportion to its exponential.
  double Luck() { return -std::log(-std::log(Unit())); }

  const auto& Pick(const auto& items) { return items[Below(static_cast<int>(std::size(items)))]; }
  void Shuffle(auto& items) {
    for (int i = static_cast<int>(std::size(items)); i > 1; --i) std::swap(items[i - 1], items[Below(i)]);
  }

 private:
  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state_;
};

}  // namespace standin
