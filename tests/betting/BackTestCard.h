#pragma once

#include <QString>

namespace sorvane {

class TRace;

// The line of a runner as the back-test log must show it: its number and overall rank, and its six indices as the
// race card holds them.
QString CardLine(const TRace& card, int umaban);

}  // namespace sorvane
