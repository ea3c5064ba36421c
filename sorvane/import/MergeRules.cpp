#include "sorvane/import/MergeRules.h"

#include <compare>

#include "sorvane/foundation/RecordLayouts.h"

namespace sorvane {
namespace {

Sjis FilledRecord(int length, char fill) { return Sjis(length - CrLf.size(), fill) + CrLf; }

// Data kind "A" is the central link's sketch of a regional race, which the regional link's own record outranks.
bool IsSketch(SjisView record) { return record[RecordHead::DataKubun] == "A"; }

}  // namespace

Sjis BuildSKRecord(SjisView received) {
  Sjis stored = FilledRecord(StoredSK::Length, ' ');
  stored.Put(StoredSK::HorseId, received[SK::HorseId]);
  stored.Put(StoredSK::Received, received[SK::Kept]);
  return stored;
}

Sjis BuildUMFromNU(SjisView received) {
  Sjis stored = FilledRecord(UM::Length, '0');
  stored.Put(UM::Type, "UM");
  stored.Put(UM::FromNUBody, received[NU::Body]);
  stored.Put(UM::FromNUTotals, received[NU::Totals]);
  return stored;
}

bool Replaces(LinkKind link, RecordKind kind, SjisView stored, SjisView received) {
  const Field makeDate = FormatOf(kind).makeDate;
  const auto age = received[makeDate] <=> stored[makeDate];
  if (kind >= RecordKind::O1 && kind <= RecordKind::O6)
    return std::is_gt(age) || (std::is_eq(age) && received[OddsRecord::HappyoTime] > stored[OddsRecord::HappyoTime]);
  if (kind != RecordKind::RA && kind != RecordKind::SE && kind != RecordKind::SD) return std::is_gteq(age);
  if (link == LinkKind::Regional) return std::is_gteq(age) || IsSketch(stored);
  return std::is_gteq(age) && (IsSketch(stored) || !IsSketch(received));
}

}  // namespace sorvane
