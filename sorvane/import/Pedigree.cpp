#include "sorvane/import/Pedigree.h"

#include <array>
#include <unordered_map>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/foundation/RunMonitor.h"
#include "sorvane/import/KettoRefuge.h"

namespace sorvane {
namespace {

namespace NearSlot = PedigreeBlock::NearSlot;
namespace FarSlot = PedigreeBlock::FarSlot;

// The data service knows the ancestors of horses born up to this year only in part, so they are not waited for.
constexpr int LastYearWithGaps = 1985;
constexpr Field YearOfHorseId{1, 4};

// The blocks written meanwhile go to the disk while the next ones are built.
constexpr std::ptrdiff_t HorsesPerWriteBack = 4096;

// No horse at all, and two whose records are never delivered.
bool MayBeMissing(SjisView breedingId) {
  return breedingId == "0000000000" || breedingId == "1240023396" || breedingId == "1240023994";
}

// A breeding horse with both forms of its slot, which are empty when it is not stored.
struct Ancestor {
  Sjis nearSlot;
  Sjis farSlot;
  bool missed = false;
  std::array<Sjis, 2> parentIds;
  std::array<Ancestor*, 2> parents{};  // found on first use
};

Ancestor AncestorOfRecord(SjisView record) {
  const SjisView originFlag = record[HN::OriginKubun] == "3" ? SjisView("1") : SjisView("0");
  Ancestor ancestor;
  ancestor.parentIds = {Sjis(record[HN::FatherId]), Sjis(record[HN::MotherId])};
  ancestor.farSlot.Put(FarSlot::OriginFlag, originFlag);
  ancestor.nearSlot.Put(NearSlot::OriginFlag, originFlag);
  for (Sjis* slot : {&ancestor.nearSlot, &ancestor.farSlot}) {
    slot->Put(AncestorSlot::Id, record[HN::BreedingId]);
    slot->Put(AncestorSlot::Name, record[HN::Name]);
  }
  ancestor.nearSlot.Put(NearSlot::LatinName, record[HN::LatinName]);
  ancestor.nearSlot.Put(NearSlot::BirthYear, record[HN::BirthYear]);
  ancestor.nearSlot.Put(NearSlot::CoatColorCode, record[HN::CoatColorCode]);
  ancestor.nearSlot.Put(NearSlot::ProductionArea, record[HN::ProductionArea]);
  return ancestor;
}

// Builds blocks. Pedigrees overlap widely, so each breeding horse is looked up once and linked to its parents.
class BlockBuilder {
 public:
  explicit BlockBuilder(TReadStructure& store) : store_(store) {}

  // Fills the block of a stored SK record, and tells whether no ancestor was missed.
  bool BuildPedigreeBlock(Sjis& offspring);

 private:
  Ancestor& Find(SjisView breedingId);

  TReadStructure& store_;
  std::unordered_map<Sjis, Ancestor, SjisHash, std::equal_to<>> known_;
};

Ancestor& BlockBuilder::Find(SjisView breedingId) {
  if (const auto found = known_.find(breedingId); found != known_.end()) return found->second;
  const Record record = breedingId == "0000000000" ? Record() : store_.Find(RecordKind::HN, breedingId);
  Ancestor ancestor = record ? AncestorOfRecord(record) : Ancestor{.missed = !MayBeMissing(breedingId)};
  return known_.emplace(breedingId, std::move(ancestor)).first->second;
}

bool BlockBuilder::BuildPedigreeBlock(Sjis& offspring) {
  std::array<Ancestor*, PedigreeBlock::AncestorCount> tree{&Find(offspring[StoredSK::FatherId]),
                                                           &Find(offspring[StoredSK::MotherId])};
  offspring.Put(StoredSK::Pedigree, {});
  bool complete = true;
  for (int k = 0; k < PedigreeBlock::AncestorCount; ++k) {
    Ancestor* ancestor = tree[k];
    if (ancestor && ancestor->missed) complete = false;
    if (!ancestor || ancestor->farSlot.empty()) continue;

    offspring.Put(StoredSK::Pedigree[PedigreeBlock::Ancestor(k)],
                  k < PedigreeBlock::NearCount ? ancestor->nearSlot : ancestor->farSlot);
    for (int side = 0; side < 2 && 2 * k + 2 + side < PedigreeBlock::AncestorCount; ++side) {
      if (!ancestor->parents[side]) ancestor->parents[side] = &Find(ancestor->parentIds[side]);
      tree[2 * k + 2 + side] = ancestor->parents[side];
    }
  }
  return complete;
}

// Tells whether the horse is done with.
bool WriteBlock(TReadStructure& store, BlockBuilder& builder, SjisView horseId) {
  const Record stored = store.Find(RecordKind::SK, horseId);
  if (!stored) return !store.HasData(RecordKind::SK, horseId);
  Sjis offspring(stored);
  const bool complete = builder.BuildPedigreeBlock(offspring);
  if (offspring != stored) store.Overwrite(RecordKind::SK, offspring);
  return complete || horseId[YearOfHorseId].ToInt() <= LastYearWithGaps;
}

}  // namespace

void WritePedigree5(const Services& services, RunMonitor& monitor) {
  KettoRefuge refuge(services.config.ProgramFolder);
  const std::vector<Sjis> pending = refuge.Load();
  if (pending.empty() || monitor.ShouldStop() || !services.store.HasData(RecordKind::HN)) return;

  monitor.AddLogLine({});
  monitor.AddLogLine("> ５代血統書き込み中");
  monitor.SetStepText("５代血統書き込み中");
  monitor.SetTotalCount(std::ssize(pending));

  BlockBuilder builder(services.store);
  std::vector<Sjis> waiting;
  auto horseId = pending.begin();
  for (; horseId != pending.end() && !monitor.ShouldStop(); ++horseId) {
    monitor.SetReadingCount(horseId - pending.begin() + 1);
    monitor.AddLogLine("> " + horseId->ToText());
    if ((horseId - pending.begin()) % HorsesPerWriteBack == 0) services.store.StartWriting(RecordKind::SK);
    try {
      if (WriteBlock(services.store, builder, *horseId)) continue;
    } catch (const std::exception& error) {
      services.log.LogErrorQuiet(Result::Exception, "FormJVLink - ５代血統書き込み", error.what(), horseId->ToText());
    }
    waiting.push_back(*horseId);
  }
  waiting.insert(waiting.end(), horseId, pending.end());
  services.store.Flush();
  refuge.Keep(waiting);
}

}  // namespace sorvane
