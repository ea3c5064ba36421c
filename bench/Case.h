#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <vector>

namespace bench {

class Decade;

struct Figures {
  double ours = 0;
  double peer = 0;
  const char* unit = "s";
};

// A line of the benchmark. Defining one at namespace scope adds it:
//
//     const Case WeekImport("week-import", 0.1, [](Decade& decade) { return Figures{…}; });
//
// It fails when ours / peer is above the limit. A case throws when the two sides did not do the same work.
struct Case {
  Case(const char* name, double limit, std::function<Figures(Decade&)> measure);
  Case(const Case&) = delete;
  Case& operator=(const Case&) = delete;

  // By name.
  static std::vector<const Case*> All();

  const char* const name;
  const double limit;
  const std::function<Figures(Decade&)> measure;
};

// How long `work` takes, by the wall clock.
double Seconds(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of three runs of each side, the shortest being the one least disturbed by the rest of the machine. They are
// taken in turns, so that a busy spell meets both. `prepare`, which
// is not timed, runs before each run of either side.
Figures BestInTurns(const auto& ours, const auto& peer, const auto& prepare, const char* unit = "s") {
  Figures best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), unit};
  for (int run = 0; run < 3; ++run) {
    prepare();
    best.ours = std::min(best.ours, Seconds(ours));
    prepare();
    best.peer = std::min(best.peer, Seconds(peer));
  }
  return best;
}

Figures BestInTurns(const auto& ours, const auto& peer) {
  return BestInTurns(ours, peer, [] {});
}

}  // namespace bench
