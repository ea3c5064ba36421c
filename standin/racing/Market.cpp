/*
 * Prices every bet type from one table of win shares, which the constructor copies from the
 * runners. The chance of a finishing order is built from those shares, and Chance picks the sum
 * that fits the bet type. Quotes lists the combinations with their chances; Payouts takes the
 * winning ones from the finishing order and ranks them against those quotes. Odds turns a chance
 * into tenths by way of the payout rate.
 */
#include "standin/racing/Market.h"

#include <algorithm>
#include <cmath>

#include "sorvane/foundation/RecordLayouts.h"

namespace standin {

using sorvane::Kakeshiki;

namespace {

// The share of each pool that is paid back, by bet type - 1.
constexpr std::array PayoutRates{0.8, 0.8, 0.775, 0.775, 0.775, 0.75, 0.75, 0.725};

Combination Ascending(int a, int b) { return {std::min(a, b), std::max(a, b), 0}; }

// The order of finishing, and after a dead heat also the order with the two horses exchanged.
std::vector<std::vector<const Runner*>> FinishingOrders(const Race& race) {
  // Finishers sorts by place, so the horses of a dead heat are neighbours. Places 1, 2, 2, 4 give
  // a second order with the middle two exchanged.
  std::vector<std::vector<const Runner*>> orders{race.Finishers()};
  std::vector other = orders.front();
  const auto tie = std::ranges::adjacent_find(other, {}, &Runner::chakujun);
  if (tie == other.end()) return orders;
  std::iter_swap(tie, tie + 1);
  orders.push_back(std::move(other));
  return orders;
}

}  // namespace

// The number of paid places follows the size of the card, so a scratched horse still counts
// towards it.
Market::Market(const Race& race, Moment moment)
    : race_(race), runners_(static_cast<int>(race.runners.size())), paidPlaces_(runners_ <= 7 ? 2 : 3) {
  for (const Runner& runner : race.runners) {
    supports_.at(runner.umaban) = moment == Moment::Eve ? runner.earlySupport : runner.support;
  }
}

bool Market::IsSold(Kakeshiki type) const {
  if (static_cast<int>(type) == race_.unsoldType) return false;
  // With no more horses than brackets, bracket bets are not sold.
  if (type == Kakeshiki::Wakuren) return runners_ > sorvane::WakuCount;
  return type != Kakeshiki::Wide || race_.circuit != CircuitKind::Banei;
}

std::vector<Quote> Market::Quotes(Kakeshiki type) const {
  std::vector<Quote> quotes;
  if (!IsSold(type)) return quotes;
  const bool brackets = type == Kakeshiki::Wakuren;
  const int legs = sorvane::LegCount(type);
  const int last = brackets ? sorvane::WakuCount : runners_;
  // For ordered types the inner loops restart at 1, so 2-1 is listed as well as 1-2, and the
  // equality checks drop repeated horses. For the others they begin above the previous leg, which
  // gives each set once.
  const auto after = [&](int number) { return sorvane::IsOrdered(type) ? 1 : number + 1; };
  const auto add = [&](Combination numbers) { quotes.push_back({numbers, Chance(type, numbers)}); };
  for (int a = 1; a <= last; ++a) {
    if (legs == 1) add({a});
    // A bracket can be paired with itself only if it holds two horses or more.
    if (brackets && sorvane::WakuHorseCount(a, runners_) > 1) add({a, a});
    for (int b = after(a); legs > 1 && b <= last; ++b) {
      if (b == a) continue;
      if (legs == 2) add({a, b});
      for (int c = after(b); legs > 2 && c <= last; ++c) {
        if (c != a && c != b) add({a, b, c});
      }
    }
  }
  return quotes;
}

std::vector<Payout> Market::Payouts(Kakeshiki type) const {
  if (!IsSold(type)) return {};
  std::vector<Combination> winners;
  for (const auto& order : FinishingOrders(race_)) {
    for (const Combination& numbers : Winners(type, order)) {
      // Both orders of a dead heat can yield the same combination: two horses level in first place
      // give one Umaren winner, which then pays in full.
      if (std::ranges::count(winners, numbers) == 0) winners.push_back(numbers);
    }
  }
  const std::vector<Quote> quotes = Quotes(type);
  // Two Tansho winners at odds of 45 tenths get 45 / 2 = 22 each, which is 220 yen. The inner
  // floor of 10 keeps a shared payout from falling below 100 yen.
  const int shares = type == Kakeshiki::Fukusho || type == Kakeshiki::Wide ? 1 : static_cast<int>(winners.size());
  std::vector<Payout> payouts;
  for (const Combination& numbers : winners) {
    const double chance = Chance(type, numbers);
    // Only strictly likelier combinations count, so equal chances share a ninki.
    const auto likelier = std::ranges::count_if(quotes, [&](const Quote& quote) { return quote.chance > chance; });
    payouts.push_back({numbers, 10 * std::max(10, Odds(type, chance) / shares), static_cast<int>(likelier) + 1});
  }
  return payouts;
}

int Market::Odds(Kakeshiki type, double chance) {
  double most = 0;
  // Builds the largest number that fits the odds field, one nine per digit: a width of four gives
  // 9999.
  for (int digit = 0; digit < sorvane::OddsRecord::BlockOf(type).Odds.length; ++digit) most = most * 10 + 9;
  // A Tansho chance of 0.25 gives 10 * 0.8 / 0.25 = 32, or 3.2 times the stake. The cast drops any
  // fraction.
  return static_cast<int>(std::clamp(10 * PayoutRates[static_cast<int>(type) - 1] / chance, 10.0, most));
}

// Once the first horse is taken out, the second competes for the remaining share: 0.5 and then
// 0.25 give 0.5 * 0.25 / 0.5 = 0.25.
double Market::InOrder(int first, int second) const { return Support(first) * Support(second) / (1 - Support(first)); }

double Market::InOrder(int first, int second, int third) const {
  return InOrder(first, second) * Support(third) / (1 - Support(first) - Support(second));
}

double Market::InAnyOrder(int a, int b, int c) const {
  return InOrder(a, b, c) + InOrder(a, c, b) + InOrder(b, a, c) + InOrder(b, c, a) + InOrder(c, a, b) +
         InOrder(c, b, a);
}

// Adds up the separate cases of finishing first, second and, if three places are paid, third.
double Market::PlaceChance(int umaban) const {
  double chance = Support(umaban);
  for (int first = 1; first <= runners_; ++first) {
    if (first == umaban) continue;
    chance += InOrder(first, umaban);
    for (int second = 1; paidPlaces_ == 3 && second <= runners_; ++second) {
      if (second != first && second != umaban) chance += InOrder(first, second, umaban);
    }
  }
  return chance;
}

double Market::BracketChance(int low, int high) const {
  double chance = 0;
  for (const Runner& a : race_.runners) {
    if (a.wakuban != low) continue;
    for (const Runner& b : race_.runners) {
      // Comparing horse numbers counts each pair once when both brackets are the same. For two
      // different brackets it relies on the higher bracket holding the higher horse numbers.
      if (b.wakuban == high && b.umaban > a.umaban) chance += InOrder(a.umaban, b.umaban) + InOrder(b.umaban, a.umaban);
    }
  }
  return chance;
}

double Market::Chance(Kakeshiki type, const Combination& numbers) const {
  const auto [a, b, c] = numbers;
  switch (type) {
    case Kakeshiki::Tansho: return Support(a);
    case Kakeshiki::Fukusho: return PlaceChance(a);
    case Kakeshiki::Wakuren: return BracketChance(a, b);
    case Kakeshiki::Umaren: return InOrder(a, b) + InOrder(b, a);
    case Kakeshiki::Umatan: return InOrder(a, b);
    case Kakeshiki::Sanrenpuku: return InAnyOrder(a, b, c);
    case Kakeshiki::Sanrentan: return InOrder(a, b, c);
    default: break;
  }
  // What remains is Wide: both horses are in the first three, so the chance is summed over every
  // possible third horse.
  double wide = 0;
  for (int other = 1; other <= runners_; ++other) {
    if (other != a && other != b) wide += InAnyOrder(a, b, other);
  }
  return wide;
}

std::vector<Combination> Market::Winners(Kakeshiki type, const std::vector<const Runner*>& order) const {
  // Reads three places whatever the bet type, so the order must hold at least three finishers.
  Combination top{order[0]->umaban, order[1]->umaban, order[2]->umaban};
  const auto [first, second, third] = top;
  switch (type) {
    case Kakeshiki::Tansho: return {{first}};
    case Kakeshiki::Fukusho:
      if (paidPlaces_ == 2) return {{first}, {second}};
      return {{first}, {second}, {third}};
    case Kakeshiki::Wakuren: return {Ascending(order[0]->wakuban, order[1]->wakuban)};
    case Kakeshiki::Umaren: return {Ascending(first, second)};
    case Kakeshiki::Wide: return {Ascending(first, second), Ascending(first, third), Ascending(second, third)};
    case Kakeshiki::Umatan: return {{first, second}};
    case Kakeshiki::Sanrenpuku: std::ranges::sort(top); return {top};
    default: return {top};
  }
}

}  // namespace standin
