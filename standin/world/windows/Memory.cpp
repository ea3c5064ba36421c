#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>

#include "standin/world/Years.h"

namespace standin {

// The larger of the peak working set and the peak of committed private memory, so that neither pages that are
// mapped from files nor those that are not yet touched escape the count.
std::int64_t PeakMemory() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
  return static_cast<std::int64_t>(std::max(counters.PeakWorkingSetSize, counters.PeakPagefileUsage));
}

}  // namespace standin
