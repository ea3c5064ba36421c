// How received records become stored ones. Which of two with the same key stays is Replaces, beside RecordKind.
#pragma once

#include "sorvane/foundation/RecordKind.h"
#include "sorvane/import/LinkKind.h"

namespace sorvane {

// The stored form of an offspring, with a blank pedigree block.
Sjis BuildSKRecord(SjisView received);
// A regional horse in the layout of a central one.
Sjis BuildUMFromNU(SjisView received);

}  // namespace sorvane
