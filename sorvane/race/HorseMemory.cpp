/*
 * Hands out the Horse objects for a race's runners and remembers courses by race key. With
 * acrossRaces_ set, horses are found again by id; otherwise each Recall resets them by position.
 */
#include "sorvane/race/HorseMemory.h"

namespace sorvane {

void HorseMemory::Recall(std::span<const SjisView> horseIds, std::span<Horse*> horses) {
  if (!acrossRaces_) {
    // Pointers that CourseOf gave out earlier are no longer valid after this.
    courses_.clear();
    for (std::size_t i = 0; i < horseIds.size(); ++i) horses[i] = &(race_.at(i) = {});
    return;
  }
  for (std::size_t i = 0; i < horseIds.size(); ++i) {
    const auto found = horses_.find(horseIds[i]);
    horses[i] = found != horses_.end() ? &found->second : &horses_.emplace(horseIds[i], Horse()).first->second;
  }
}

const HorseMemory::Course* HorseMemory::CourseOf(SjisView raceKey) const {
  const auto found = courses_.find(raceKey);
  return found != courses_.end() ? &found->second : nullptr;
}

// A key already noted keeps its first course, as emplace does not overwrite.
void HorseMemory::NoteCourse(SjisView raceKey, const Course& course) { courses_.emplace(raceKey, course); }

void HorseMemory::Clear() {
  race_ = {};
  horses_ = {};
  courses_ = {};
}

}  // namespace sorvane
