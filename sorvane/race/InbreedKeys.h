#pragma once

#include "sorvane/foundation/Sjis.h"

// An inbred ancestor as the inbreeding table spells it, for the table's writer and its readers alike.
namespace sorvane {

struct _CIInfo;

// What stands for the ancestor and the share of blood in the line of runners without inbreeding.
inline constexpr SjisView NoInbreedKey = "          00.000";

// The share of blood, such as "06.250".
Sjis BloodKey(const _CIInfo& entry);
// As many whole characters of the mating pattern as a line has room for.
Sjis PatternKey(const _CIInfo& entry);

}  // namespace sorvane
