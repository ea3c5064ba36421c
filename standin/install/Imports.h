// Runs Sorvane's own imports with nobody watching, to fill the stores of tests, the demo and the benchmark. Each
// throws std::runtime_error with the run's log unless everything that the link delivered was stored.
#pragma once

#include "sorvane/foundation/Services.h"
#include "sorvane/import/LinkKind.h"

namespace standin {

// A set-up run over all that the link has. Afterwards the link counts as set up.
void RunSetup(sorvane::LinkKind link, const sorvane::Services& services);

// A differential run.
void RunDifferential(sorvane::LinkKind link, const sorvane::Services& services);

// The imports of the start-up, today's real-time data included.
void RunStartUp(sorvane::LinkKind link, const sorvane::Services& services);

}  // namespace standin
