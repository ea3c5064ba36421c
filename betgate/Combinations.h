#pragma once

#include <vector>

#include "betgate/IpatCodes.h"
#include "betgate/Legs.h"

namespace betgate {

// How many different combinations a bet with three `legs` buys; 0 for a method that the bet type does not have. IPAT
// counts them too, and refuses a submission whose total is not its own.
int CountCombinations(int kakeshiki, MethodClass methodClass, char16_t hoshiki, const std::vector<Leg>& legs);

}  // namespace betgate
