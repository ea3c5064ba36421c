#include "sorvane/foundation/RecordKind.h"

#include <compare>

#include "sorvane/foundation/EnumTable.h"
#include "sorvane/foundation/RecordLayouts.h"

namespace sorvane {
namespace {

constexpr Field None{1, 0};
constexpr KeyFields RaceKey{RaceHead::DateAndJo, RaceHead::RaceNum};

constexpr RecordFormat OneFile(const char* name, const char* folder, int length, KeyFields key) {
  return {name, folder, length, None, key, key, None, RecordHead::DataKubun, RecordHead::MakeDate};
}

constexpr RecordFormat Runners(const char* name, Field group, KeyFields key, KeyFields indexKey, Field umaban) {
  return {name, name, SE::Length, group, key, indexKey, umaban, SE::DataKubun, SE::MakeDate};
}

constexpr RecordFormat Pedigrees() {
  RecordFormat format = OneFile("SK", "SK1", StoredSK::Length, {StoredSK::HorseId});
  format.group = StoredSK::BirthYear;
  format.dataKubun = StoredSK::DataKubun;
  format.makeDate = StoredSK::MakeDate;
  return format;
}

constexpr RecordFormat ByDay(const char* name, int length, Field date = RaceHead::Date, KeyFields key = RaceKey) {
  RecordFormat format = OneFile(name, name, length, key);
  format.group = date;
  return format;
}

constexpr std::array Formats = EnumTable<RecordKind, RecordFormat, RecordKindCount>({
    {RecordKind::UM, OneFile("UM", "UM1", UM::Length, {UM::HorseId})},
    {RecordKind::RA, OneFile("RA", "RA", RA::Length, RaceKey)},
    {RecordKind::SE, Runners("SE", SE::HorseGroup, {SE::HorseId, SE::DateAndJo, SE::RaceNum},
                             {SE::HorseId, SE::DateAndJo, SE::RaceNum, SE::Umaban}, SELine::Umaban)},
    {RecordKind::SD, Runners("SD", SE::Decade, {SE::DateAndJo, SE::RaceNum, SE::HorseId},
                             {SE::DateAndJo, SE::RaceNum, SE::Umaban, SE::HorseId}, SDLine::Umaban)},
    {RecordKind::HR, OneFile("HR", "HR", HR::Length, RaceKey)},
    {RecordKind::HN, OneFile("HN", "HN1", HN::Length, {HN::BreedingId})},
    {RecordKind::SK, Pedigrees()},
    {RecordKind::O1, ByDay("O1", OddsRecord::Lengths[0])},
    {RecordKind::O2, ByDay("O2", OddsRecord::Lengths[1])},
    {RecordKind::O3, ByDay("O3", OddsRecord::Lengths[2])},
    {RecordKind::O4, ByDay("O4", OddsRecord::Lengths[3])},
    {RecordKind::O5, ByDay("O5", OddsRecord::Lengths[4])},
    {RecordKind::O6, ByDay("O6", OddsRecord::Lengths[5])},
    {RecordKind::CD, ByDay("CD", CD::Length, CD::MakeDate, {CD::Key})},
});

}  // namespace

const RecordFormat& FormatOf(RecordKind kind) { return Formats[static_cast<std::size_t>(kind)]; }

std::optional<RecordKind> RecordKindOfType(SjisView type) {
  if (type == "NU") return RecordKind::UM;
  if (type == "TC") return RecordKind::RA;
  if (type == "SD") return std::nullopt;
  const auto found = std::ranges::find(Formats, type.Bytes(), &RecordFormat::name);
  if (found == Formats.end()) return std::nullopt;
  return static_cast<RecordKind>(found - Formats.begin());
}

int KeyLength(const KeyFields& fields) {
  int length = 0;
  for (const Field field : fields) length += field.length;
  return length;
}

Sjis KeyOf(SjisView record, const KeyFields& fields) {
  Sjis key;
  for (const Field field : fields) key += record[field];
  return key;
}

Sjis RaceKeyOf(SjisView record) { return KeyOf(record, RaceKey); }

bool Replaces(LinkKind link, RecordKind kind, SjisView stored, SjisView received) {
  const RecordFormat& format = FormatOf(kind);
  const auto age = received[format.makeDate] <=> stored[format.makeDate];
  if (kind >= RecordKind::O1 && kind <= RecordKind::O6)
    return std::is_gt(age) || (std::is_eq(age) && received[OddsRecord::HappyoTime] > stored[OddsRecord::HappyoTime]);
  if (kind != RecordKind::RA && kind != RecordKind::SE && kind != RecordKind::SD) return std::is_gteq(age);
  const auto isSketch = [&](SjisView record) { return record[format.dataKubun] == "A"; };
  if (link == LinkKind::Regional) return std::is_gteq(age) || isSketch(stored);
  return std::is_gteq(age) && (isSketch(stored) || !isSketch(received));
}

}  // namespace sorvane
