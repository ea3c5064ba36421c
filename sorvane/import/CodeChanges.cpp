#include "sorvane/import/CodeChanges.h"

#include <unordered_map>
#include <utility>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/foundation/RecordLayouts.h"

namespace sorvane {
namespace {

// The file groups that can hold regional runners: the decades from 1980 on, and horses without a year in their ID.
constexpr int FirstGroup = 198;
constexpr int LastGroup = 209;
constexpr SjisView YearlessGroup = "000";

// From a stored code to the one that takes its place.
using Replacements = std::unordered_map<Sjis, Sjis, SjisHash, std::equal_to<>>;

template <class Holders>
Replacements ReplacementsOf(const Holders& holders) {
  Replacements replacements;
  for (const auto& [code, storedCodes] : holders) {
    for (const Sjis& stored : storedCodes) {
      if (stored != code) replacements.emplace(stored, code);
    }
  }
  return replacements;
}

void Replace(SjisView runner, Field field, const Replacements& replacements, std::optional<Sjis>& changed) {
  const auto found = replacements.find(runner[field]);
  if (found == replacements.end()) return;
  if (!changed) changed.emplace(runner);
  changed->Put(field, found->second);
}

}  // namespace

void CodeChanges::Add(SjisView record) {
  if (record[CD::CodeKind] == "BN") return;
  Holders& holders = record[CD::CodeKind] == "KS" ? jockeys_ : trainers_;
  const auto holdersOf = [&holders](const Sjis& code) -> std::vector<Sjis>& {
    return holders.try_emplace(code, 1, code).first->second;
  };

  Sjis newCode;
  newCode.Put({1, SE::KisyuCode.length}, record[CD::NewCode].Trimmed());
  const std::vector<Sjis> moved = std::exchange(holdersOf(Sjis(record[CD::OldCode].Trimmed())), {});
  std::ranges::copy(moved, std::back_inserter(holdersOf(newCode)));
}

void CodeChanges::Apply(TReadStructure& store, Monitor& monitor) {
  const Replacements jockeys = ReplacementsOf(std::exchange(jockeys_, {}));
  const Replacements trainers = ReplacementsOf(std::exchange(trainers_, {}));
  if (jockeys.empty() && trainers.empty()) return;

  const auto change = [&](SjisView runner) {
    std::ignore = monitor.ShouldStop();
    std::optional<Sjis> changed;
    Replace(runner, SE::KisyuCode, jockeys, changed);
    Replace(runner, SE::TrainerCode, trainers, changed);
    return changed;
  };
  store.UpdateRecords(RecordKind::SE, YearlessGroup, change);
  for (int group = FirstGroup; group <= LastGroup; ++group) {
    for (const RecordKind kind : {RecordKind::SE, RecordKind::SD})
      store.UpdateRecords(kind, Sjis::FromNumber(group), change);
  }
}

}  // namespace sorvane
