#include "standin/racing/Stud.h"

#include "standin/racing/Names.h"

namespace standin {
namespace {

constexpr int CohortYears = 8;
constexpr int StallionsPerCohort = 48;
constexpr int MaresPerCohort = 9000;

// A breeding number is a prefix for the sex, three digits of cohort and five of index.
constexpr int StallionPrefix = 1'100'000'000;
constexpr int MarePrefix = 1'200'000'000;
constexpr int CohortUnit = 100'000;

// The youngest cohort whose members are all at least four years older than the foal.
int ParentCohort(int foalingYear) { return (foalingYear - 3) / CohortYears - 1; }

}  // namespace

int Stud::ChooseSire(int foalingYear, Random& random) {
  // A stallion of the cohort before makes crosses of unequal generations, such as 3×4.
  const bool veteran = (foalingYear - 3) % CohortYears < 3 && random.OneIn(2);
  return StallionPrefix + (ParentCohort(foalingYear) - veteran) * CohortUnit + random.Favouring(StallionsPerCohort);
}

int Stud::ChooseDam(int foalingYear, Random& random) {
  return MarePrefix + ParentCohort(foalingYear) * CohortUnit + random.Below(MaresPerCohort);
}

BreedingHorse Stud::Find(int number) const {
  Random random(seed_, number);
  const int cohort = number / CohortUnit % 1000;
  const int index = number % CohortUnit;
  const bool stallion = number < MarePrefix;

  BreedingHorse horse{.number = number};
  horse.nameNumber = cohort * StallionsPerCohort + index + (stallion ? 0 : 2000);
  horse.birthYear = cohort * CohortYears + random.Below(CohortYears);
  horse.coatColor = 1 + (2 + random.Favouring(7)) % 7;
  horse.imported = random.OneIn(8);
  horse.productionArea = ProductionArea(random);
  horse.sire = ChooseSire(horse.birthYear, random);
  horse.dam = ChooseDam(horse.birthYear, random);
  horse.merit = random.Bell();
  horse.turfLiking = random.Bell();
  return horse;
}

}  // namespace standin
