#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "sorvane/race/BetMethods.h"
#include "sorvane/race/Combinations.h"

namespace sorvane {
namespace {

using enum Kakeshiki;
using Finish = std::vector<int>;

// Whether the bet names this finish in just this order, written out method by method.
bool Names(const Bet& bet, const Finish& finish) {
  const auto& [leg1, leg2, leg3] = bet.legs;
  const auto in = [&](std::size_t place, NumberSet leg) { return place >= finish.size() || leg.Has(finish[place]); };
  switch (bet.method) {
    case Hoshiki::Box: return in(0, leg1) && in(1, leg1) && in(2, leg1) && finish[0] != finish[1];
    case Hoshiki::Nagashi: return in(0, leg1) && in(1, leg3) && in(2, leg3);
    case Hoshiki::Nagashi2: return in(0, leg3) && in(1, leg1) && in(2, leg3);
    case Hoshiki::Nagashi3: return in(0, leg3) && in(1, leg3) && in(2, leg1);
    case Hoshiki::Nagashi13: return in(0, leg1) && in(1, leg3) && in(2, leg2);
    case Hoshiki::Nagashi23: return in(0, leg3) && in(1, leg1) && in(2, leg2);
    default: return in(0, leg1) && in(1, leg2) && in(2, leg3);
  }
}

bool Wins(const Bet& bet, Finish finish) {
  if (IsOrdered(bet.type) && !bet.multi) return Names(bet, finish);
  std::ranges::sort(finish);
  do {
    if (Names(bet, finish)) return true;
  } while (std::ranges::next_permutation(finish).found);
  return false;
}

// Tries every ticket that exists among `numbers` horses or brackets.
std::vector<Kumiban> BruteForce(const Bet& bet, int numbers) {
  const int places = LegCount(bet.type);
  std::vector<Kumiban> winners;
  for (int a = 1; a <= numbers; ++a) {
    for (int b = places > 1 ? 1 : 0; b <= (places > 1 ? numbers : 0); ++b) {
      for (int c = places > 2 ? 1 : 0; c <= (places > 2 ? numbers : 0); ++c) {
        Finish finish{a, b, c};
        finish.resize(places);
        if (bet.type != Wakuren && std::ssize(std::set(finish.begin(), finish.end())) < places) continue;
        if (!IsOrdered(bet.type) && !std::ranges::is_sorted(finish)) continue;
        if (Wins(bet, finish)) winners.push_back({a, b, c});
      }
    }
  }
  return winners;
}

// Axes may turn up among the partners, and legs may be empty.
Bet RandomBet(Kakeshiki type, Hoshiki method, int numbers, std::mt19937& random) {
  const int axes = method == Hoshiki::Normal ? 3 : method >= Hoshiki::Nagashi12 ? 2 : method >= Hoshiki::Nagashi;
  Bet bet{type, method, {}, random() % 2 == 0};
  for (int leg = 0; leg < MaxLegs; ++leg) {
    for (auto count = leg < axes ? 1 : random() % 9; count > 0; --count) bet.legs[leg].Set(1 + random() % numbers);
  }
  return bet;
}

TEST(Combinations, EqualABruteForceEnumerationForEveryTypeAndMethod) {
  std::mt19937 random(7);
  for (const Kakeshiki type : AllKakeshiki) {
    for (const BetMethod& method : MethodsOf(type)) {
      for (const int runners : {3, 4, 5, 5, 6, 6, 7, 8, 8, 9, 12, 24}) {
        const int numbers = type == Wakuren ? std::min(runners, WakuCount) : runners;
        const Bet bet = RandomBet(type, method.code, numbers, random);
        std::vector<Kumiban> combinations = CombinationsOf(bet);
        std::ranges::sort(combinations);
        ASSERT_EQ(combinations, BruteForce(bet, numbers)) << static_cast<int>(type) << method.name << runners;
      }
    }
  }
}

TEST(Combinations, OtherOrdersFollowTheirCombination) {
  const std::pair<Bet, std::vector<Kumiban>> cases[] = {
      {{Umatan, Hoshiki::Nagashi2, {{{4}, {}, {1, 7}}}, true}, {{1, 4}, {4, 1}, {7, 4}, {4, 7}}},
      {{Umatan, Hoshiki::OneAxisMulti, {{{4}, {}, {1}}}}, {{4, 1}, {1, 4}}},
      {{Sanrentan, Hoshiki::Nagashi, {{{4}, {}, {1, 2}}}, true},
       {{4, 1, 2}, {1, 4, 2}, {2, 1, 4}, {4, 2, 1}, {2, 4, 1}, {1, 2, 4}}},
      {{Sanrentan, Hoshiki::Nagashi3, {{{4}, {}, {1, 2}}}, true},
       {{1, 2, 4}, {4, 2, 1}, {1, 4, 2}, {2, 1, 4}, {4, 1, 2}, {2, 4, 1}}},
      {{Sanrentan, Hoshiki::TwoAxesMulti, {{{1}, {2}, {3}}}},
       {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}}},
  };
  for (const auto& [bet, expected] : cases) EXPECT_EQ(CombinationsOf(bet), expected) << static_cast<int>(bet.method);
}

TEST(Combinations, ABetThatMakesNoSenseBuysNothing) {
  const Bet bets[] = {
      {None, Hoshiki::Box, {{{1, 2, 3}}}},
      {Umaren, Hoshiki::Nagashi2, {{{1}, {}, {2, 3}}}},
      {Umaren, Hoshiki::Nagashi, {{{1, 4}, {}, {2, 3}}}},
      {Sanrenpuku, Hoshiki::Nagashi13, {{{1}, {2}, {3}}}},
      {Sanrentan, Hoshiki::Normal, {{{1}, {2}, {3, 4}}}},
      {Sanrentan, static_cast<Hoshiki>(11), {{{1}, {2}, {3}}}},
  };
  for (const Bet& bet : bets) EXPECT_TRUE(CombinationsOf(bet).empty()) << static_cast<int>(bet.method);
}

}  // namespace
}  // namespace sorvane
