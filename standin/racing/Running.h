#pragma once

#include "standin/racing/Racing.h"
#include "standin/racing/Random.h"

namespace standin {

// Lets the day take its course for a race whose runners are entered: scratches, the public's money, the finish and
// the times. `strengths` goes by horse number; a horse with 1 more is about 2.7 times as likely to win.
void RunRace(Race& race, const std::vector<double>& strengths, int mishapFactor, Random& random);

}  // namespace standin
