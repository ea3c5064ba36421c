/*
 * Turns received records into stored ones of fixed length, by copying whole blocks of fields into
 * a filled record that already ends in CrLf.
 */
#include "sorvane/import/MergeRules.h"

#include "sorvane/foundation/RecordLayouts.h"

namespace sorvane {
namespace {

Sjis FilledRecord(int length, char fill) { return Sjis(length - CrLf.size(), fill) + CrLf; }

}  // namespace

Sjis BuildSKRecord(SjisView received) {
  Sjis stored = FilledRecord(StoredSK::Length, ' ');
  stored.Put(StoredSK::HorseId, received[SK::HorseId]);
  stored.Put(StoredSK::Received, received[SK::Kept]);
  return stored;
}

Sjis BuildUMFromNU(SjisView received) {
  // Whatever the received record does not supply stays '0'.
  Sjis stored = FilledRecord(UM::Length, '0');
  stored.Put(UM::Type, "UM");
  stored.Put(UM::FromNUBody, received[NU::Body]);
  stored.Put(UM::FromNUTotals, received[NU::Totals]);
  return stored;
}

}  // namespace sorvane
