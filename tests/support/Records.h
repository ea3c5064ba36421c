// Hand-made records for a sandbox's store:
//
//     PutRecord(box.store, RaceRecord(RecordKind::RA, "202406010511", {{RA::Kyori, "1600"}}));
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/RecordLayouts.h"

namespace sorvane {

// Fields with their texts, in UTF-8. A text is cut, or filled with blanks, to its field.
using FieldTexts = std::initializer_list<std::pair<Field, std::string>>;

// `record` with these fields overwritten.
Sjis With(Sjis record, FieldTexts fields);

// A record as the store keeps it: its type, data kind "7", a creation date of 2024-01-01, `fields`, and else blanks.
Sjis NewRecord(RecordKind kind, FieldTexts fields = {});
// The same for an RA, HR, SE or odds record about the race "yyyymmdd" + venue code + race number.
Sjis RaceRecord(RecordKind kind, const std::string& raceKey, FieldTexts fields = {});
Sjis RunnerRecord(const std::string& raceKey, int umaban, const std::string& horseId, FieldTexts fields = {});
// A stored pedigree record whose birth year is the head of the horse ID.
Sjis PedigreeRecord(const std::string& horseId, FieldTexts fields = {});

// Stores the record in place of any with its key; a runner both as SE and as SD. It can be read at once.
void PutRecord(TReadStructure& store, SjisView record);

}  // namespace sorvane
