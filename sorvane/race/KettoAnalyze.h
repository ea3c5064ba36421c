#pragma once

#include <array>

#include "sorvane/foundation/Services.h"
#include "sorvane/race/FactorTable.h"

namespace sorvane {

class ReferenceTables;
class TRace;

// The order in which the race card and its pedigree analysis show the factors.
inline constexpr std::array CardFactors{Factor::Ketto, Factor::Inbreed, Factor::Kisyu, Factor::Umaban};

// Writes the best lines of each factor for the race's course as HTML for a web page, to TEXT/KettoAnalyze.txt, and
// tells the user. When no factor has a line, it says so and leaves the file alone. Throws FileError.
void WriteKettoAnalyze(const Services& services, const ReferenceTables& tables, const TRace& race);

}  // namespace sorvane
