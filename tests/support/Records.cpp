/*
 * Builds records in layers, each overwriting fields of the one before: blanks, then the head, then
 * keys, then the caller's fields, which therefore win. `PutRecord` brings the result into a store.
 */
#include "tests/support/Records.h"

namespace sorvane {

Sjis With(Sjis record, FieldTexts fields) {
  for (const auto& [field, text] : fields) record.Put(field, Sjis::FromText(QString::fromStdString(text)));
  return record;
}

Sjis NewRecord(RecordKind kind, FieldTexts fields) {
  const RecordFormat& format = FormatOf(kind);
  // A stored SK record keeps its type inside the received part, not at its own head.
  const Field type = kind == RecordKind::SK ? StoredSK::Received[RecordHead::Type] : RecordHead::Type;
  // The blanks leave room for CR LF, so the record has exactly the length of its format. SD takes
  // the type "SE" because it holds a runner record too.
  const Sjis head = With(
      Sjis(format.length - CrLf.size(), ' ') + CrLf,
      {{type, kind == RecordKind::SD ? "SE" : format.name}, {format.dataKubun, "7"}, {format.makeDate, "20240101"}});
  return With(head, fields);
}

Sjis RaceRecord(RecordKind kind, const std::string& raceKey, FieldTexts fields) {
  // The whole key also goes into `DateAndJo`, which cuts it: "202406010511" gives "2024060105"
  // there and "11" here.
  const std::string raceNum = raceKey.substr(RaceLine::RaceNum.Offset());
  return With(NewRecord(kind, {{RaceHead::DateAndJo, raceKey}, {RaceHead::RaceNum, raceNum}}), fields);
}

Sjis RunnerRecord(const std::string& raceKey, int umaban, const std::string& horseId, FieldTexts fields) {
  Sjis record = RaceRecord(RecordKind::SE, raceKey, {{SE::HorseId, horseId}});
  record.PutNumber(SE::Umaban, umaban);
  return With(record, fields);
}

Sjis PedigreeRecord(const std::string& horseId, FieldTexts fields) {
  return With(NewRecord(RecordKind::SK, {{StoredSK::HorseId, horseId},
                                         {StoredSK::Received[SK::HorseId], horseId},
                                         {StoredSK::BirthYear, horseId}}),
              fields);
}

void PutRecord(TReadStructure& store, SjisView record) {
  const auto put = [&](RecordKind kind) {
    // What a merge skips, such as a runner without a horse number, comes into a store through a set-up.
    const MergeOutcome outcome = store.Merge(kind, record, [](SjisView, SjisView) { return true; });
    if (outcome == MergeOutcome::Skipped) store.Append(kind, record);
  };
  // A stored SK record has no known type at its head, so whatever is not recognised is taken for
  // SK.
  const RecordKind kind = RecordKindOfType(record[RecordHead::Type]).value_or(RecordKind::SK);
  put(kind);
  if (kind == RecordKind::SE) put(RecordKind::SD);
}

}  // namespace sorvane
