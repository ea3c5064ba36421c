#pragma once

#include "sorvane/foundation/RacingRules.h"
#include "standin/racing/Racing.h"

namespace standin {

// The horses or brackets of a combination; 0 where the bet type has no such leg.
using Combination = std::array<int, 3>;

struct Quote {
  Combination numbers{};
  double chance = 0;  // 0 when a horse of it does not start
};

struct Payout {
  Combination numbers{};
  int yen = 0;  // for a 100-yen ticket
  int ninki = 0;
};

// The pools of one race. All eight follow from the runners' shares of the win pool, so they agree with each other.
class Market {
 public:
  enum class Moment { Eve, Start };

  // The race must outlive the market.
  Market(const Race& race, Moment moment);

  // As the rules of racing have it, unless the race leaves the bet type out of sale.
  bool IsSold(sorvane::Kakeshiki type) const;
  // Every combination, in ascending order; none when the type is not sold.
  std::vector<Quote> Quotes(sorvane::Kakeshiki type) const;
  // The winning combinations in the order of finishing. Each pays its odds, which the winners of a dead heat share;
  // place and wide bets always pay their odds, which lie within the range that is announced.
  std::vector<Payout> Payouts(sorvane::Kakeshiki type) const;

  // In tenths, from 10 to the most that the odds record can hold. The chance must be above 0.
  static int Odds(sorvane::Kakeshiki type, double chance);

 private:
  double Support(int umaban) const { return supports_[umaban]; }
  // The chance that these two, or three, finish first in this order.
  double InOrder(int first, int second) const;
  double InOrder(int first, int second, int third) const;
  double InAnyOrder(int a, int b, int c) const;
  double PlaceChance(int umaban) const;
  double BracketChance(int low, int high) const;
  double Chance(sorvane::Kakeshiki type, const Combination& numbers) const;
  std::vector<Combination> Winners(sorvane::Kakeshiki type, const std::vector<const Runner*>& order) const;

  const Race& race_;
  int runners_;
  int paidPlaces_;
  std::array<double, sorvane::MaxCentralRunners + 1> supports_{};
};

}  // namespace standin
