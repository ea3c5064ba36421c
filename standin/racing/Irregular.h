// What real racing has besides the rules that the rest of the world follows (see WorldOptions::irregular).
#pragma once

#include "standin/racing/Racing.h"

namespace standin {

// Marks a race, by its key alone, as one that leaves a bet type out of sale or one whose race record is lost. About
// one race in three leaves out one bet type, each but the win in turn, so that the win odds still tell what was sold;
// about one in twenty from the second race of a meeting on loses its record, so that its runners' later past runs
// name a race that the store does not hold.
void MakeIrregular(Race& race);

}  // namespace standin
