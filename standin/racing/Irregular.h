// What real racing has besides the rules that the rest of the world follows (see WorldOptions::irregular).
#pragma once

#include "standin/racing/Racing.h"

namespace standin {

// Marks races of the day, each by its key alone, as ones that leave a bet type out of sale or whose race record is
// lost. About one race in three leaves out one bet type, each but the win in turn, so that the win odds still tell
// what was sold. About one in ten from the fifth race of the day on loses its record, so that its runners' later past
// runs name a race that the store does not hold; the first four keep theirs, for the awkward records take them.
void MakeIrregular(RaceDay& day);

}  // namespace standin
