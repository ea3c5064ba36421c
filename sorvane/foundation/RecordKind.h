#pragma once

#include <array>
#include <optional>

#include "sorvane/foundation/Sjis.h"

namespace sorvane {

// The kinds of record that the store keeps. Runners are kept twice: by horse as SE, and by race as SD. An SK record
// is the stored form (StoredSK), and a regional horse is kept as UM.
enum class RecordKind { UM, RA, SE, SD, HR, HN, SK, O1, O2, O3, O4, O5, O6, CD };

inline constexpr int RecordKindCount = static_cast<int>(RecordKind::CD) + 1;

// The kinds that have an index file, in the order in which they are opened and rebuilt. The others lie in day files.
inline constexpr std::array IndexedKinds{RecordKind::UM, RecordKind::RA, RecordKind::SE, RecordKind::SD,
                                         RecordKind::HR, RecordKind::HN, RecordKind::SK};

constexpr bool IsIndexed(RecordKind kind) { return kind < RecordKind::O1; }

// The kind of the odds records O1 to O6, for `number` 1 to 6.
constexpr RecordKind OddsKind(int number) {
  return static_cast<RecordKind>(static_cast<int>(RecordKind::O1) + number - 1);
}

// The kind whose files take a received record of this type ("RA", "NU", "TC", ...); nothing for a type that is not
// stored. "SE" gives SE; its SD copy is the caller's to add.
std::optional<RecordKind> RecordKindOfType(SjisView type);

// The fields of a record that, joined in this order, spell a key. Those not needed are empty.
using KeyFields = std::array<Field, 4>;

int KeyLength(const KeyFields& fields);
Sjis KeyOf(SjisView record, const KeyFields& fields);

// The two data links: JV-Link brings central racing, NV-Link regional racing. Which of two records wins depends on the
// link that sent the later one.
enum class LinkKind { Central, Regional };

// All that the store knows about one kind of record.
struct RecordFormat {
  const char* name;
  const char* folder;  // below Data
  int length;
  Field group;             // names the record's data file; empty when the kind has only one
  KeyFields key;           // what makes a record unique, and the order of a sorted data file
  KeyFields indexKey;      // the head of an index line; the file group and the record number follow
  Field umabanInIndexKey;  // the one part of an index key that can change in a stored record
  Field dataKubun;
  Field makeDate;
};

const RecordFormat& FormatOf(RecordKind kind);

// Whether `received`, sent by `link` after `stored`, which has the same key, takes its place. This is the one rule of
// which record wins: the merge, the sort and the reader of a day file all ask it, in the order in which the records
// came, so that a store does not depend on whether its records came by a set-up or day by day. On equal creation dates
// the later record wins; odds on an equal date go by their announcement time. For races and runners, a record of data
// kind "A" (the central link's sketch of a regional race) never replaces another kind from the central link, while a
// regional record always replaces a stored sketch. Records that a merge passes over (see TReadStructure::Skips) never
// get here.
bool Replaces(LinkKind link, RecordKind kind, SjisView stored, SjisView received);

// The key "yyyymmdd" + venue code + race number of the race that an RA, SE, HR, odds or flash record is about.
Sjis RaceKeyOf(SjisView record);

// The keys at the head of index lines. Those of UM and SK are a horse ID, those of HN a breeding number.
namespace RaceLine {  // RA.IDX and HR.IDX
inline constexpr Field RaceKey{1, 12};
inline constexpr Field Date{1, 8};
inline constexpr Field JoCode{9, 2};
inline constexpr Field RaceNum{11, 2};
}  // namespace RaceLine

namespace SDLine {
using namespace RaceLine;
inline constexpr Field Umaban{13, 2};
inline constexpr Field HorseId{15, 10};
}  // namespace SDLine

namespace SELine {
inline constexpr Field HorseId{1, 10};
inline constexpr Field RaceKey{11, 12};
inline constexpr Field Date{11, 8};
inline constexpr Field Umaban{23, 2};
}  // namespace SELine

}  // namespace sorvane
