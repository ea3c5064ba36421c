#pragma once

#include "sorvane/foundation/DateRange.h"
#include "sorvane/foundation/Services.h"

namespace sorvane {

class ReferenceTables;

// Saves and loads tables of all four factors from the races of `range`, with bloodlines by the dam's line as far as
// 母父父父, so that every index of a runner can be computed.
void MakeFactorTables(const Services& services, ReferenceTables& tables, DateRange range);

}  // namespace sorvane
