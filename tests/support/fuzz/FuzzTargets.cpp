/*
 * Keeps the fixed table of targets and finds one by its exact name.
 */
#include "tests/support/fuzz/FuzzTargets.h"

#include <algorithm>
#include <array>

namespace sorvane::fuzz {

std::span<const Target> Targets() {
  // Static, because the span handed out here and the pointer from `FindTarget` both refer to this
  // array after the call.
  static constexpr std::array targets{
      Target{"link-records", LinkRecords},       Target{"flash-files", FlashFiles},
      Target{"reference-files", ReferenceFiles}, Target{"ini-files", IniFiles},
      Target{"ipat-replies", IpatReplies},       Target{"bet-logs", BetLogs},
      Target{"condition-files", ConditionFiles},
  };
  return targets;
}

const Target* FindTarget(std::string_view name) {
  const auto targets = Targets();
  const auto found = std::ranges::find(targets, name, &Target::name);
  return found == targets.end() ? nullptr : &*found;
}

}  // namespace sorvane::fuzz
