/*
 * Builds the records about horses apart from any race: the horse itself with its pedigree, its
 * entry as offspring, breeding horses and code changes. Parents are given by breeding number
 * throughout, so a horse, its offspring record and the breeding records of its ancestors fit
 * together.
 */
#include "sorvane/foundation/RecordLayouts.h"
#include "standin/racing/Names.h"
#include "standin/racing/Records.h"

namespace standin {

Sjis HorseRecord(const Horse& horse, CircuitKind circuit, const Stud& stud, QDate made) {
  namespace UM = sorvane::UM;
  namespace NU = sorvane::NU;
  const bool central = circuit == CircuitKind::Central;
  Sjis record = central ? BlankRecord("UM", UM::Length, "1", made)
                        : BlankRecord("NU", NU::MinLength + sorvane::CrLf.size(), "1", made);
  // The horse's id and its ancestors go by UM's positions in both record types.
  record.Put(UM::HorseId, horse.id);
  if (!central) record.PutNumber(NU::Totals, 0);

  // The list grows while it is read: each ancestor adds its own sire and dam at the end, which
  // gives the pedigree generation by generation. Entry 0 is the sire and 1 the dam, entry 0 adds 2
  // and 3, entry 1 adds 4 and 5. Two are added for each one read, so the list does not run out.
  std::vector<int> ancestors{horse.sire, horse.dam};
  for (int k = 0; k < UM::Ancestor.count; ++k) {
    const BreedingHorse ancestor = stud.Find(ancestors[k]);
    record.PutNumber(UM::Ancestor[k][sorvane::AncestorSlot::Id], ancestor.number);
    record.Put(UM::Ancestor[k][sorvane::AncestorSlot::Name], HorseName(ancestor.nameNumber));
    ancestors.insert(ancestors.end(), {ancestor.sire, ancestor.dam});
  }
  return record;
}

Sjis OffspringRecord(const Horse& horse, QDate made) {
  namespace SK = sorvane::SK;
  Sjis record = BlankRecord("SK", SK::Length, "1", made);
  record.Put(SK::HorseId, horse.id);
  record.PutNumber(SK::BirthYear, horse.birthYear);
  record.PutNumber(SK::FatherId, horse.sire);
  record.PutNumber(SK::MotherId, horse.dam);
  return record;
}

Sjis BreedingRecord(const BreedingHorse& horse, QDate made) {
  namespace HN = sorvane::HN;
  Sjis record = BlankRecord("HN", HN::Length, "1", made);
  record.PutNumber(HN::BreedingId, horse.number);
  record.Put(HN::Name, HorseName(horse.nameNumber));
  // Both spellings come from one name number, which also gives the name in the pedigrees, so they
  // agree.
  record.Put(HN::LatinName, LatinHorseName(horse.nameNumber));
  record.PutNumber(HN::BirthYear, horse.birthYear);
  record.PutNumber(HN::CoatColorCode, horse.coatColor);
  record.PutNumber(HN::OriginKubun, horse.imported ? 3 : 0);
  record.Put(HN::ProductionArea, horse.productionArea);
  record.PutNumber(HN::FatherId, horse.sire);
  record.PutNumber(HN::MotherId, horse.dam);
  return record;
}

Sjis CodeChangeRecord(const CodeChange& change, QDate made) {
  namespace CD = sorvane::CD;
  Sjis record = BlankRecord("CD", CD::Length, "1", made);
  record.Put(CD::CodeKind, change.kind);
  // Codes take five digits, so 123 becomes 00123.
  record.Put(CD::NewCode, Sjis::FromNumber(change.newCode, 5));
  record.Put(CD::OldCode, Sjis::FromNumber(change.oldCode, 5));
  return record;
}

}  // namespace standin
