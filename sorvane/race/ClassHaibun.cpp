#include "sorvane/race/ClassHaibun.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "sorvane/foundation/ClassErrorLog.h"

namespace sorvane {
namespace {

constexpr const char* Operation = "資金配分クラス - 均等払戻配分";

// The chance that odds stand for, but for a factor that all bets share. Sums of these are kept in extended precision:
// a share that is a hair too small would lose a whole unit.
long double WeightOf(double odds) { return 1.0L / odds; }

}  // namespace

void THaibun::SetHaibunCount(int count) { entries_.assign(std::max(count, 0), {}); }

void THaibun::SetHaibunEntry(int index, bool takesPart, double odds) {
  Entry& entry = entries_.at(index);
  entry.takesPart = takesPart && odds > 0 && std::isfinite(odds);
  entry.odds = odds;
}

Result THaibun::AllocateEqualPayout(Yen total) try {
  std::vector<Entry*> bets;
  for (Entry& entry : entries_) {
    if (entry.takesPart) bets.push_back(&entry);
  }
  if (bets.empty()) return Refuse("配分すべき買い目がありません");
  if (BetUnit * std::ssize(bets) > total) return Refuse("配分資金不足です");

  for (Entry& entry : entries_) entry.amount = entry.takesPart ? BetUnit : 0;
  Spread(std::move(bets), total);
  return Result::Ok;
} catch (const std::exception&) {
  log_.LogError(Result::Exception, Operation, "資金配分例外エラー");
  return Result::Exception;
}

Result THaibun::Refuse(const char* reason) {
  log_.LogError(Result::Failure, Operation, reason);
  return Result::Failure;
}

// Spreads what is left of `total` after one unit for each bet, over those bets whose fair share is more than that.
void THaibun::Spread(std::vector<Entry*> bets, Yen total) {
  const auto sumOfWeights = [&] {
    long double sum = 0;
    for (const Entry* bet : bets) sum += WeightOf(bet->odds);
    return sum;
  };
  const Yen rest = total - BetUnit * std::ssize(bets);
  if (rest == 0) return;

  const long double unitShare = static_cast<long double>(BetUnit) / total;
  std::erase_if(bets, [&, sum = sumOfWeights()](const Entry* bet) { return WeightOf(bet->odds) / sum <= unitShare; });

  const long double sum = sumOfWeights();
  Yen leftover = rest;
  for (Entry* bet : bets) {
    const double share = WeightOf(bet->odds) / sum;
    const Yen more = BetUnit * static_cast<Yen>(std::floor(static_cast<long double>(share) * rest / BetUnit));
    bet->amount += more;
    leftover -= more;
  }
  SpreadLeftover(bets, leftover);
}

// Gives unit after unit to the bet that would pay the least with it; of equal ones, to the first.
void THaibun::SpreadLeftover(const std::vector<Entry*>& bets, Yen leftover) {
  using Offer = std::pair<long double, Entry*>;
  const auto offerOf = [](Entry* bet) {
    return Offer(std::floor(static_cast<long double>(bet->amount + BetUnit) * bet->odds), bet);
  };
  std::priority_queue<Offer, std::vector<Offer>, std::greater<>> offers;
  for (Entry* bet : bets) offers.push(offerOf(bet));
  for (; leftover > 0 && !offers.empty(); leftover -= BetUnit) {
    Entry* bet = offers.top().second;
    offers.pop();
    bet->amount += BetUnit;
    offers.push(offerOf(bet));
  }
}

}  // namespace sorvane
