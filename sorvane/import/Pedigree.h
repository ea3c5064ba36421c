#pragma once

#include "sorvane/foundation/Services.h"

namespace sorvane {

class RunMonitor;

// Writes the five-generation blocks of the horses in the KettoRefuge into their stored SK records. A horse goes on
// waiting when its record is not stored yet, when it was born after 1985 and an ancestor is missing, and when a stop
// or a failure comes first. Throws FileError.
void WritePedigree5(const Services& services, RunMonitor& monitor);

}  // namespace sorvane
