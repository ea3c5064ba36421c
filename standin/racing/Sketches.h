// What the central link sends of regional races that central horses run in: sketches of data kind "A".
#pragma once

#include "standin/racing/Awkward.h"

namespace standin {

// On an awkward feed, for a regional day: the race record and runners of its last race as the central link sketches
// them, with the creation date of the regional link's final records and sent after them, and the ledger of what they
// leave: the regional records, which a sketch from the central link never replaces. Nothing for other days.
AwkwardDay SketchRecords(const RaceDay& day);

}  // namespace standin
