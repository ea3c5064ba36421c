#pragma once

#include "standin/racing/Racing.h"
#include "standin/racing/Random.h"

namespace standin {

struct BreedingHorse {
  int number = 0;  // the breeding number, of ten digits
  int nameNumber = 0;
  int birthYear = 0;
  int coatColor = 0;
  bool imported = false;
  Sjis productionArea;
  int sire = 0;
  int dam = 0;
  double merit = 0;       // what it hands down, around 0
  double turfLiking = 0;  // below 0 its offspring prefer dirt
};

// The breeding horses of all times. Everything about one follows from the seed and its number, so none is kept. A few
// stallions of each generation sire most foals, which is what brings inbreeding about.
class Stud {
 public:
  explicit Stud(std::uint64_t seed) : seed_(seed) {}

  static int ChooseSire(int foalingYear, Random& random);
  static int ChooseDam(int foalingYear, Random& random);
  // For a number that one of the two has chosen, or that a breeding horse names.
  BreedingHorse Find(int number) const;

 private:
  std::uint64_t seed_;
};

}  // namespace standin
