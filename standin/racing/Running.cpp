/*
 * Decides how a race goes and stores it in the race's runners. Mishaps come first, as they settle
 * who takes bets and who finishes; then the public's support, the finishing order, the times, a
 * possible dead heat and the corners. The order comes from strength plus luck, and the times are
 * fitted to it. All steps draw from one random stream, so adding, dropping or moving a draw
 * changes everything after it for the same seed.
 */
#include "standin/racing/Running.h"

#include <algorithm>
#include <cmath>

#include "standin/racing/Venues.h"

namespace standin {
namespace {

// Fewer would leave a bet type without a winning combination.
constexpr int FewestFinishers = 5;

// A runner with the figure it is sorted by: the public's opinion or its performance. The pointer
// leads into the race's runners, which must not be added to or moved meanwhile.
struct Effort {
  Runner* runner;
  double value;
};

// Stable, so that ties fall the same way with each standard library.
void SortBestFirst(std::vector<Effort>& efforts) { std::ranges::stable_sort(efforts, std::greater{}, &Effort::value); }

void DrawMishaps(Race& race, int mishapFactor, Random& random) {
  int finishers = static_cast<int>(race.runners.size());
  for (Runner& runner : race.runners) {
    // Once only five finishers are left, no more mishaps are drawn.
    if (finishers <= FewestFinishers || !random.OneIn(120 / mishapFactor)) continue;
    // Scratched is listed twice and so makes up half of the mishaps.
    runner.mishap = random.Pick(std::array{Mishap::Scratched, Mishap::Scratched, Mishap::Excluded, Mishap::Fell});
    --finishers;
  }
  if (random.OneIn(80 / mishapFactor)) race.start = race.plannedStart.addSecs(60 * random.Between(1, 5));
}

// The public sees the strengths dimly, and on the eve more dimly still.
void TakeBets(Race& race, const std::vector<double>& strengths, Random& random) {
  double earlyPool = 0;
  double pool = 0;
  std::vector<Effort> favourites;
  for (Runner& runner : race.runners) {
    const double opinion = strengths[runner.umaban - 1] + 0.35 * random.Bell();
    // Money on the eve also goes to runners that later drop out, so it is counted before they are
    // skipped.
    earlyPool += runner.earlySupport = std::exp(opinion + 0.2 * random.Bell());
    if (!runner.Starts()) continue;
    pool += runner.support = std::exp(opinion);
    favourites.push_back({&runner, opinion});
  }
  for (Runner& runner : race.runners) {
    // Turns the amounts into shares of their pool. Opinions of 1 and 0 alone would give about 0.73
    // and 0.27.
    runner.earlySupport /= earlyPool;
    runner.support /= pool;
  }
  SortBestFirst(favourites);
  int ninki = 0;
  for (const Effort& favourite : favourites) favourite.runner->ninki = ++ninki;
}

int WinningTime(const Race& race, double effort, Random& random) {
  const double standard = StandardTime(race.joCode, race.trackCode, race.distance);
  if (race.circuit == CircuitKind::Banei) return static_cast<int>(standard - 4 * race.going + 60 * random.Bell() + 80);
  // Rain slows turf and firms sand.
  const double going = (race.going - 1) * (race.trackCode <= 22 ? 0.008 : -0.004);
  // In tenths of a second. With a standard of 960 on turf, going 3, effort 0 and no noise, the
  // factor is 1.008 + 0.016, which gives 983.
  return static_cast<int>(standard * (1.008 + going - 0.003 * effort + 0.003 * random.Bell()));
}

void TimeFinishers(const Race& race, const std::vector<Effort>& finishers, Random& random) {
  const bool banei = race.circuit == CircuitKind::Banei;
  const int winningTime = WinningTime(race, finishers.front().value, random);
  // At 960 tenths one unit of effort is worth 3.84, so a runner 2 behind the winner loses 7
  // tenths.
  const double tenthsPerEffort = winningTime * (banei ? 0.05 : 0.004);
  int place = 0;
  for (const auto& [runner, effort] : finishers) {
    runner->chakujun = ++place;
    runner->time = winningTime + static_cast<int>((finishers.front().value - effort) * tenthsPerEffort);
    // The share of 600 m in the runner's time, a little slower for those further back.
    if (!banei) runner->lastFurlongs = runner->time * 600 / race.distance + place / 2 + random.Between(-12, 4);
  }
}

void DrawDeadHeat(const std::vector<Effort>& finishers, int mishapFactor, Random& random) {
  if (!random.OneIn(160 / mishapFactor)) return;
  // One of the first three ties with the next, so four finishers are needed; FewestFinishers keeps
  // enough in a full field.
  const int place = random.Below(3);
  const Runner& first = *finishers[place].runner;
  Runner& second = *finishers[place + 1].runner;
  // The runners behind keep their places: a tie for first gives 1, 1, 3.
  second.chakujun = first.chakujun;
  second.time = first.time;
}

// The order at each corner comes closer to the order at the finish. Sprints have only the last two corners.
void PassCorners(const Race& race, std::vector<Effort> finishers, Random& random) {
  if (race.circuit == CircuitKind::Banei) return;
  for (int corner = 3; corner >= (race.distance < 1700 ? 2 : 0); --corner) {
    // Works back from the finish, and the noise adds up, so earlier corners stray further from the
    // result.
    for (Effort& effort : finishers) effort.value += (corner == 3 ? 1.5 : 0.6) * random.Bell();
    SortBestFirst(finishers);
    int place = 0;
    for (const Effort& effort : finishers) effort.runner->corners[corner] = ++place;
  }
}

}  // namespace

// `mishapFactor` has to be from 1 to 80: beyond that 80 / mishapFactor is 0, and the draw would
// divide by zero.
void RunRace(Race& race, const std::vector<double>& strengths, int mishapFactor, Random& random) {
  DrawMishaps(race, mishapFactor, random);
  TakeBets(race, strengths, random);

  std::vector<Effort> finishers;
  for (Runner& runner : race.runners) {
    if (runner.mishap == Mishap::None) finishers.push_back({&runner, strengths[runner.umaban - 1] + random.Luck()});
  }
  SortBestFirst(finishers);
  TimeFinishers(race, finishers, random);
  DrawDeadHeat(finishers, mishapFactor, random);
  PassCorners(race, std::move(finishers), random);
}

}  // namespace standin
