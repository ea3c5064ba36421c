// How received records become stored ones, and which of two with the same key stays.
#pragma once

#include "sorvane/foundation/RecordKind.h"
#include "sorvane/import/LinkKind.h"

namespace sorvane {

// The stored form of an offspring, with a blank pedigree block.
Sjis BuildSKRecord(SjisView received);
// A regional horse in the layout of a central one.
Sjis BuildUMFromNU(SjisView received);

// Whether `received` takes the place of the `stored` record of that kind.
bool Replaces(LinkKind link, RecordKind kind, SjisView stored, SjisView received);

}  // namespace sorvane
