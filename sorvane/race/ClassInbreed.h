#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "sorvane/race/InlineSjis.h"

namespace sorvane {

// An ancestor that occurs more than once in a horse's five generations.
struct _CIInfo {
  static constexpr int Generations = 5;
  // How often the ancestor occurs in generation 1, 2, ... of one side.
  using Occurrences = std::array<std::uint8_t, Generations>;

  InlineSjis<10> id;
  InlineSjis<36> name;  // as stored, with its trailing blanks
  Occurrences sireSide{};
  Occurrences damSide{};
  // False when a closer inbred ancestor explains all occurrences; indices and statistics then pass this one over.
  bool kept = false;

  // The share of the horse's blood in thousandths of a percent, which is exact.
  int BloodThousandths() const;
  double BloodPercent() const { return BloodThousandths() / 1000.0; }
  // The mating pattern, such as "  3×4" or "4+5(父方)".
  Sjis GenerationText() const;
  // Name, share and pattern.
  QString DisplayText() const;

  bool operator==(const _CIInfo&) const = default;
};

// The inbreeding of one horse.
class TInbreed {
 public:
  // As many groups as the offspring of full siblings has. Further ones are ignored.
  static constexpr int MaxEntries = 30;

  // Finds the inbred ancestors in a five-generation pedigree block. Slots that the block is too short for are unknown.
  void Analyze(SjisView pedigreeBlock);
  void Clear() { count_ = 0; }
  // Takes the entries that an analysis of the same block found before; no more than MaxEntries.
  void Assign(std::span<const _CIInfo> entries) {
    count_ = static_cast<int>(std::min<std::size_t>(entries.size(), MaxEntries));
    std::copy_n(entries.begin(), count_, entries_.begin());
  }

  // The inbred ancestors, closest first.
  std::span<const _CIInfo> Entries() const { return std::span(entries_).first(count_); }

 private:
  class BloodTable;

  void FindInbredAncestor(BloodTable& table, int ancestor);
  void PruneInbredAncestors(const BloodTable& table);

  std::array<_CIInfo, MaxEntries> entries_;
  int count_ = 0;
};

}  // namespace sorvane
