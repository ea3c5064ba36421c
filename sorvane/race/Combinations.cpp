#include "sorvane/race/Combinations.h"

#include <algorithm>
#include <bitset>
#include <span>

#include "sorvane/foundation/Numbers.h"

namespace sorvane {
namespace {

using Numbers = std::array<int, MaxLegs>;
using Order = std::array<int, MaxLegs>;  // for each place, the place of the combination that it takes its number from

constexpr Order AsGiven[] = {{0, 1, 2}};
constexpr Order BothOrders[] = {{0, 1, 2}, {1, 0, 2}};
constexpr Order AllOrders[] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
// The partners of one axis come in both orders anyway, so it is enough to move the axis through the places.
constexpr Order MovingFirst[] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};
constexpr Order MovingSecond[] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}};
constexpr Order MovingThird[] = {{0, 1, 2}, {2, 1, 0}, {0, 2, 1}};

// Every method is a formation whose places draw on certain legs.
struct Rule {
  int places;
  Hoshiki method;
  std::array<int, MaxLegs> legOfPlace;
  int singleLegs;  // so many legs, from the first on, hold exactly one number
  bool orderedOnly;
  std::span<const Order> multiOrders;
};

// clang-format off
constexpr Rule Rules[] = {
    {2, Hoshiki::Normal,       {0, 1},    2, false, BothOrders},
    {2, Hoshiki::Formation,    {0, 1},    0, false, BothOrders},
    {2, Hoshiki::Box,          {0, 0},    0, false, AsGiven},
    {2, Hoshiki::Nagashi,      {0, 2},    1, false, BothOrders},
    {2, Hoshiki::Nagashi2,     {2, 0},    1, true,  BothOrders},
    {2, Hoshiki::OneAxisMulti, {0, 2},    1, true,  BothOrders},
    {3, Hoshiki::Normal,       {0, 1, 2}, 3, false, AllOrders},
    {3, Hoshiki::Formation,    {0, 1, 2}, 0, false, AllOrders},
    {3, Hoshiki::Box,          {0, 0, 0}, 0, false, AsGiven},
    {3, Hoshiki::Nagashi,      {0, 2, 2}, 1, false, MovingFirst},
    {3, Hoshiki::Nagashi2,     {2, 0, 2}, 1, true,  MovingSecond},
    {3, Hoshiki::Nagashi3,     {2, 2, 0}, 1, true,  MovingThird},
    {3, Hoshiki::Nagashi12,    {0, 1, 2}, 2, false, AllOrders},
    {3, Hoshiki::Nagashi13,    {0, 2, 1}, 2, true,  AllOrders},
    {3, Hoshiki::Nagashi23,    {2, 0, 1}, 2, true,  AllOrders},
    {3, Hoshiki::OneAxisMulti, {0, 2, 2}, 1, true,  MovingFirst},
    {3, Hoshiki::TwoAxesMulti, {0, 1, 2}, 2, true,  AllOrders},
};
// clang-format on

// The rule of the bet's type and method, provided that its legs suit it.
const Rule* RuleOf(const Bet& bet) {
  const auto* rule = std::ranges::find_if(Rules, [&](const Rule& candidate) {
    return candidate.places == LegCount(bet.type) && candidate.method == bet.method &&
           (IsOrdered(bet.type) || !candidate.orderedOnly);
  });
  if (rule == std::end(Rules)) return nullptr;
  const auto singleLegs = std::span(bet.legs).first(rule->singleLegs);
  return std::ranges::all_of(singleLegs, [](NumberSet leg) { return leg.size() == 1; }) ? rule : nullptr;
}

// Gathers the combinations of one bet type in the order in which they first come.
class Collector {
 public:
  Collector(Kakeshiki type, std::span<const Order> orders) : type_(type), orders_(orders) {}

  void Add(const Numbers& numbers) {
    for (const Order& order : orders_)
      AddOnce(NormalKumiban(type_, {numbers[order[0]], numbers[order[1]], numbers[order[2]]}));
  }
  std::vector<Kumiban> Take() { return std::move(combinations_); }

 private:
  static constexpr int Base = MaxRunners + 1;

  void AddOnce(const Kumiban& kumiban) {
    auto seen = seen_[(kumiban.first * Base + kumiban.second) * Base + kumiban.third];
    if (!seen) combinations_.push_back(kumiban);
    seen = true;
  }

  const Kakeshiki type_;
  const std::span<const Order> orders_;
  std::bitset<Base * Base * Base> seen_;
  std::vector<Kumiban> combinations_;
};

std::vector<Kumiban> Singles(NumberSet horses) {
  std::vector<Kumiban> combinations;
  for (const int horse : horses) combinations.push_back({horse});
  return combinations;
}

}  // namespace

Kumiban NormalKumiban(Kakeshiki type, const Kumiban& kumiban) {
  const auto [first, second, third] = kumiban;
  if (LegCount(type) == 1) return {first};
  if (LegCount(type) == 2) return IsOrdered(type) || first <= second ? Kumiban{first, second} : Kumiban{second, first};
  if (IsOrdered(type)) return kumiban;
  const auto [low, middle, high] = SortTriple(first, second, third);
  return {low, middle, high};
}

std::vector<Kumiban> CombinationsOf(const Bet& bet) {
  if (std::ranges::find(AllKakeshiki, bet.type) == AllKakeshiki.end()) return {};
  if (LegCount(bet.type) == 1) return Singles(bet.legs[0]);
  const Rule* rule = RuleOf(bet);
  if (!rule) return {};

  const bool multi = IsOrdered(bet.type) && (bet.multi || bet.method >= Hoshiki::OneAxisMulti);
  // Two horses of one bracket can come first and second, but a box leaves those pairs out.
  const bool mayRepeat = bet.type == Kakeshiki::Wakuren && bet.method != Hoshiki::Box;
  const auto place = [&](int index) { return bet.legs[rule->legOfPlace[index]]; };

  Collector collector(bet.type, multi ? rule->multiOrders : AsGiven);
  for (const int first : place(0)) {
    for (const int second : mayRepeat ? place(1) : place(1) - NumberSet{first}) {
      if (rule->places == 2) {
        collector.Add({first, second});
        continue;
      }
      for (const int third : place(2) - NumberSet{first, second}) collector.Add({first, second, third});
    }
  }
  return collector.Take();
}

Bet SingleBet(Kakeshiki type, const Kumiban& kumiban) {
  return {type, Hoshiki::Normal, {NumberSet{kumiban.first}, NumberSet{kumiban.second}, NumberSet{kumiban.third}}};
}

}  // namespace sorvane
