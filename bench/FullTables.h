#pragma once

#include "sorvane/foundation/Services.h"

namespace sorvane {
class ReferenceTables;
}

namespace bench {

// Totals the ten years into factor tables at their largest, and loads them with the reference times: a line for
// everything that ever finished, with bloodlines by sire and dam's sire, inbreeding by mating pattern and jockeys by
// trainer.
void LoadFullTables(const sorvane::Services& services, sorvane::ReferenceTables& tables);

}  // namespace bench
