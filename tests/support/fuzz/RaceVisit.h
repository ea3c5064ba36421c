#pragma once

#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Sjis.h"

namespace sorvane {
class ReferenceTables;
class Sandbox;
}  // namespace sorvane

namespace sorvane::fuzz {

// A race of eight runners, each with its horse and pedigree, on the course whose factor lines begin "05111600".
inline constexpr SjisView SmallRace = "202406010511";
// A sandbox whose store holds that race and nothing else. It is made once, for targets that change no record.
Sandbox& SmallRaceBox();

// Does with every race of the store what the race card and the results window do with it: loads it with its flash
// files, analyses it, makes the texts of its rows, reads its odds, results and payouts.
void VisitEveryRace(const Services& services, const ReferenceTables& tables);

}  // namespace sorvane::fuzz
