#pragma once

#include <vector>

#include <QString>

#include "betgate/Legs.h"

namespace betgate {

inline QString Flags(const std::vector<Leg>& legs, int legCount) {
  QString flags(legCount * 18, u'0');
  for (int leg = 0; leg < std::ssize(legs); ++leg) {
    for (const int horse : legs[leg]) flags[leg * 18 + horse - 1] = u'1';
  }
  return flags;
}

// A bet as a host would write it.
struct TestBet {
  int type = 1;
  char method = '0';
  std::vector<Leg> legs{{3}};
  bool multi = false;
  int units = 1;
  const char* day = "0914";
  const char* venue = "05";
  const char* race = "11";

  QString Line() const {
    return QString::asprintf("0%s%s%s%c%d", day, venue, race, method, type) + Flags(legs, 3) +
           QString::asprintf("%05d0%d", units, multi);
  }
};

inline QString MakeWin5Parameter(const std::vector<Leg>& legs, int units) {
  return Flags(legs, 5) + QString::asprintf("%04d", units);
}

}  // namespace betgate
