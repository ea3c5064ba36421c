#pragma once

#include <functional>

#include "standin/racing/Racing.h"

namespace standin {

// Runs the world day by day from its first day to `lastDay` and hands over each day on which a circuit meets, the
// central circuit first. Each circuit has horses, people and random numbers of its own, so leaving one out changes
// nothing in the others.
void RunCircuits(const WorldOptions& options, QDate lastDay, const std::function<void(RaceDay)>& take);

}  // namespace standin
