/*
 * Collects cases as they are constructed and hands them out as a sorted copy.
 */
#include "bench/Case.h"

namespace bench {
namespace {

// A function-local static is made on first call, whatever order the files' globals start in.
std::vector<const Case*>& Registered() {
  static std::vector<const Case*> cases;
  return cases;
}

}  // namespace

Case::Case(const char* name, double limit, std::function<Figures(Decade&)> measure)
    : name(name), limit(limit), measure(std::move(measure)) {
  Registered().push_back(this);
}

std::vector<const Case*> Case::All() {
  std::vector<const Case*> cases = Registered();
  std::ranges::sort(cases, {}, [](const Case* each) { return std::string_view(each->name); });
  return cases;
}

}  // namespace bench
