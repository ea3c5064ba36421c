/*
 * Reads the process's peak resident memory from getrusage.
 */
#include <sys/resource.h>

#include "standin/world/Years.h"

namespace standin {

std::int64_t PeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in KiB.
  return std::int64_t{usage.ru_maxrss} * 1024;
}

}  // namespace standin
