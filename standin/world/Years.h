#pragma once

#include <cstdint>
#include <string>

#include <QString>

namespace standin {

// A store of many central years, as a user who has kept the data since the link's first year holds it, for checking a
// build against the address space and memory of its system.

// Invents `years` central years, the last ending on the last Sunday of 2025, into the central link's folder under
// `folder`, and the reference times into its data folder. The same count gives the same files. Throws
// sorvane::FileError.
void PublishYears(const QString& folder, int years);

// Imports all of them as the central link's set-up does (so sorting and re-indexing the store), with the clock at the
// night of the last day, then loads every race of the last day as the race card does. Returns what the cards show,
// one line for each runner, in Shift-JIS; throws std::runtime_error when the import fails or a race does not load.
std::string ImportYears(const QString& folder);

// The most memory that this process has held at once, in bytes, as its system counts it.
std::int64_t PeakMemory();

}  // namespace standin
