#pragma once

#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "sorvane/foundation/Record.h"
#include "sorvane/race/ClassInbreed.h"
#include "sorvane/race/InlineSjis.h"
#include "sorvane/race/RaceRows.h"
#include "sorvane/race/ReferenceLayouts.h"

namespace sorvane {

// What the race model learns of its runners' horses as it reads a race: each horse's runs as the index of entries
// lists them and what each run gave, the course of each past run's race, each horse's ancestors and its inbreeding.
// The race model reads every race through one: its own, which holds one race at a time, or one that a back-test owns,
// which remembers across races and so meets a horse or a run again without reading it. That one is for a store that
// does not change while it is used; what is read is the same either way.
class HorseMemory {
 public:
  // What a past run gave.
  struct KnownRun {
    bool counts = false;  // it has a final result and its race is in the store
    Shisu shisu;
  };
  // A run as the index of entries tells it, and, once it is read, what it gave.
  struct RunLine {
    IndexLine line;
    std::optional<KnownRun> outcome;
  };
  // The ancestors that a runner takes from its horse record.
  struct Ancestors {
    std::array<Ancestor, 3> sireLine;
    Ancestor dam;
    std::array<Ancestor, 2> damLine;
  };
  struct Horse {
    std::optional<std::vector<RunLine>> runs;  // in the index's order
    std::optional<std::vector<_CIInfo>> inbreeding;
    std::optional<Ancestors> ancestors;
  };
  using Course = InlineSjis<KijunLine::Course.length>;

  explicit HorseMemory(bool acrossRaces) : acrossRaces_(acrossRaces) {}

  // Turns to a race of these horses and gives what is known of each, in their order. One that does not remember
  // across races knows nothing of them yet. The horses stay where they are until the next call.
  void Recall(std::span<const SjisView> horseIds, std::span<Horse*> horses);
  // The course of a past run's race, by its race key; none while it is not known.
  const Course* CourseOf(SjisView raceKey) const;
  void NoteCourse(SjisView raceKey, const Course& course);
  // Forgets everything.
  void Clear();

 private:
  const bool acrossRaces_;
  std::array<Horse, MaxRunners> race_;  // of the race in hand, when not remembering across races
  std::unordered_map<Sjis, Horse, SjisHash, std::equal_to<>> horses_;
  std::unordered_map<Sjis, Course, SjisHash, std::equal_to<>> courses_;
};

}  // namespace sorvane
