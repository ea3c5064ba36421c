#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "sorvane/foundation/RacingRules.h"

namespace sorvane {

// A bet method, in the central numbering.
enum class Hoshiki {
  Normal = 0,
  Formation = 1,
  Box = 2,
  Nagashi = 3,    // one axis; where the order counts, it comes first
  Nagashi2 = 4,   // the axis comes second
  Nagashi3 = 5,   // the axis comes third
  Nagashi12 = 6,  // two axes; where the order counts, they come first and second
  Nagashi13 = 7,
  Nagashi23 = 8,
  OneAxisMulti = 9,   // Sorvane never buys by these two, but bet logs may hold them
  TwoAxesMulti = 10,  // written "A"
};

// Some horse or bracket numbers, each from 1 to MaxRunners. Iterates in ascending order.
class NumberSet {
 public:
  class Iterator {
   public:
    constexpr explicit Iterator(std::uint32_t rest) : rest_(rest) {}
    constexpr int operator*() const { return std::countr_zero(rest_); }
    constexpr void operator++() { rest_ &= rest_ - 1; }
    constexpr bool operator==(const Iterator&) const = default;

   private:
    std::uint32_t rest_;
  };

  constexpr NumberSet() = default;
  constexpr NumberSet(std::initializer_list<int> numbers) {
    for (const int number : numbers) Set(number);
  }

  // A number out of range is never a member.
  constexpr void Set(int number, bool member = true) { bits_ = member ? bits_ | Bit(number) : bits_ & ~Bit(number); }
  constexpr bool Has(int number) const { return (bits_ & Bit(number)) != 0; }
  constexpr int size() const { return std::popcount(bits_); }
  constexpr bool empty() const { return bits_ == 0; }
  // The lowest number, 0 when there is none.
  constexpr int First() const { return empty() ? 0 : *begin(); }

  constexpr Iterator begin() const { return Iterator(bits_); }
  constexpr Iterator end() const { return Iterator(0); }

  constexpr NumberSet operator|(NumberSet other) const { return OfBits(bits_ | other.bits_); }
  constexpr NumberSet operator&(NumberSet other) const { return OfBits(bits_ & other.bits_); }
  constexpr NumberSet operator-(NumberSet other) const { return OfBits(bits_ & ~other.bits_); }
  constexpr bool operator==(const NumberSet&) const = default;

 private:
  static constexpr std::uint32_t Bit(int number) { return number >= 1 && number <= MaxRunners ? 1U << number : 0; }
  static constexpr NumberSet OfBits(std::uint32_t bits) {
    NumberSet set;
    set.bits_ = bits;
    return set;
  }

  std::uint32_t bits_ = 0;
};

inline constexpr int MaxLegs = 3;
using Legs = std::array<NumberSet, MaxLegs>;

// What one bet line buys. The legs lie as a central line has them: a normal bet and a formation have one leg for each
// place; a box has its horses in leg 1; a nagashi has its axis in leg 1, a second axis in leg 2 and its partners in
// leg 3. 枠連 names brackets instead of horses.
struct Bet {
  Kakeshiki type = Kakeshiki::None;
  Hoshiki method = Hoshiki::Normal;
  Legs legs = {};
  bool multi = false;  // 馬単 and ３連単: every order of each combination

  bool operator==(const Bet&) const = default;
};

// One combination: in the order of finishing where that counts, else ascending. Unused numbers are 0.
struct Kumiban {
  int first = 0;
  int second = 0;
  int third = 0;

  auto operator<=>(const Kumiban&) const = default;
};

// `kumiban` as records write it: ascending where the order of finishing does not count, and without surplus numbers.
Kumiban NormalKumiban(Kakeshiki type, const Kumiban& kumiban);

// The combinations of `bet`, each once. They come by ascending first, second and third place, and the other orders of
// a multi bet follow their combination directly. 単勝 and 複勝 give one for each horse of leg 1. There are none when
// the bet type has no such method, or when an axis, or a leg of a normal bet, is not exactly one number.
std::vector<Kumiban> CombinationsOf(const Bet& bet);

// The normal bet on one combination.
Bet SingleBet(Kakeshiki type, const Kumiban& kumiban);

}  // namespace sorvane
