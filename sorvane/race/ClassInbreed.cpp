#include "sorvane/race/ClassInbreed.h"

#include <bit>
#include <cstring>
#include <utility>

#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/RecordLayouts.h"

namespace sorvane {
namespace {

// Ancestors are numbered as in the pedigree block: 0 is the sire, 1 the dam, and 2k + 2 and 2k + 3 are the parents of
// k. So a lower number is never a farther generation.
constexpr int AncestorCount = PedigreeBlock::AncestorCount;
constexpr int FirstGrandparent = 2;
constexpr int Nobody = -1;

constexpr int GenerationOf(int ancestor) { return std::bit_width(ancestor + 2U) - 1; }
constexpr bool IsOnDamSide(int ancestor) { return ((ancestor + 2) >> (GenerationOf(ancestor) - 1)) & 1; }
constexpr int ChildOf(int ancestor) { return ancestor / 2 - 1; }

bool NamesHorse(SjisView id) {
  return id.size() == AncestorSlot::Id.length && id.Bytes().front() != ' ' && id != "0000000000";
}

// Such as "  4" or "4+5"; empty without an occurrence.
Sjis SideText(const _CIInfo::Occurrences& side, int width) {
  Sjis text;
  for (int generation = 1; generation <= _CIInfo::Generations; ++generation) {
    for (int i = 0; i < side[generation - 1]; ++i) {
      if (!text.empty()) text += '+';
      text += static_cast<char>('0' + generation);
    }
  }
  return Sjis(width - text.size(), ' ') + text;
}

}  // namespace

int _CIInfo::BloodThousandths() const {
  int blood = 0;
  for (int i = 0; i < Generations; ++i) blood += (sireSide[i] + damSide[i]) * (50'000 >> i);
  return blood;
}

Sjis _CIInfo::GenerationText() const {
  static const Sjis cross = Sjis::FromText("×");
  static const Sjis sireOnly = Sjis::FromText("(父方)");
  static const Sjis damOnly = Sjis::FromText("(母方)");
  constexpr int Width = 3;
  if (damSide == Occurrences{}) return SideText(sireSide, Width) + sireOnly;
  if (sireSide == Occurrences{}) return SideText(damSide, Width) + damOnly;
  return SideText(sireSide, Width) + cross + SideText(damSide, 0);
}

QString _CIInfo::DisplayText() const {
  return Format("%s%.7s  %s", name.View(), QString::number(BloodPercent()) + '%', GenerationText());
}

// The 62 slots of a pedigree, with those of the same horse chained together.
class TInbreed::BloodTable {
 public:
  struct _BloodInfo {
    int nextOccurrence = Nobody;
    int group = 0;       // from 1, the entry of the inbred ancestor that stands here
    int childGroup = 0;  // the group that this slot's child had when this one got its own
  };

  explicit BloodTable(SjisView block) : block_(block) {
    std::array<SjisView, AncestorCount> ids;
    for (int ancestor = 0; ancestor < AncestorCount; ++ancestor) ids[ancestor] = Slot(ancestor)[AncestorSlot::Id];

    // An open hash table of the closest occurrence so far, filled from the farthest ancestor on.
    std::array<std::int8_t, 256> closest;
    closest.fill(Nobody);
    for (int ancestor = AncestorCount - 1; ancestor >= 0; --ancestor) {
      if (!NamesHorse(ids[ancestor])) continue;
      std::uint8_t place = Hash(ids[ancestor]);
      while (closest[place] != Nobody && ids[closest[place]] != ids[ancestor]) ++place;
      // NOLINTNEXTLINE(bugprone-signed-char-misuse): the table holds ancestor numbers, never characters.
      slots_[ancestor].nextOccurrence = std::exchange(closest[place], ancestor);
    }
  }

  SjisView Slot(int ancestor) const { return block_[PedigreeBlock::Ancestor(ancestor)]; }
  _BloodInfo& operator[](int ancestor) { return slots_[ancestor]; }
  const _BloodInfo& operator[](int ancestor) const { return slots_[ancestor]; }

 private:
  static std::uint8_t Hash(SjisView id) {
    std::uint64_t tail;
    std::memcpy(&tail, id.data() + id.size() - sizeof tail, sizeof tail);
    return (tail * 0x9E3779B97F4A7C15) >> 56;
  }

  SjisView block_;
  std::array<_BloodInfo, AncestorCount> slots_;
};

void TInbreed::Analyze(SjisView pedigreeBlock) {
  Clear();
  BloodTable table(pedigreeBlock);
  for (int ancestor = 0; ancestor < AncestorCount && count_ < MaxEntries; ++ancestor) {
    FindInbredAncestor(table, ancestor);
  }
  PruneInbredAncestors(table);
}

// Makes the next entry when `ancestor` is the closest of several occurrences.
void TInbreed::FindInbredAncestor(BloodTable& table, int ancestor) {
  if (table[ancestor].group != 0 || table[ancestor].nextOccurrence == Nobody) return;
  _CIInfo& entry = entries_[count_++] = {};
  entry.id = table.Slot(ancestor)[AncestorSlot::Id];
  entry.name = table.Slot(ancestor)[AncestorSlot::Name];
  for (int at = ancestor; at != Nobody; at = table[at].nextOccurrence) {
    table[at].group = count_;
    if (at >= FirstGrandparent) table[at].childGroup = table[ChildOf(at)].group;
    ++(IsOnDamSide(at) ? entry.damSide : entry.sireSide)[GenerationOf(at) - 1];
  }
}

// An ancestor is kept unless all its occurrences are parents of one and the same inbred ancestor.
void TInbreed::PruneInbredAncestors(const BloodTable& table) {
  std::array<int, MaxEntries + 1> childGroupSoFar{};
  for (int ancestor = FirstGrandparent; ancestor < AncestorCount; ++ancestor) {
    const auto& slot = table[ancestor];
    if (slot.group == 0) continue;
    const int other = std::exchange(childGroupSoFar[slot.group], slot.childGroup);
    if (slot.childGroup == 0 || (other != 0 && other != slot.childGroup)) entries_[slot.group - 1].kept = true;
  }
}

}  // namespace sorvane
