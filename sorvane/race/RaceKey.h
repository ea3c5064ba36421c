#pragma once

#include <QDate>

#include "sorvane/foundation/Sjis.h"

namespace sorvane {

// Names one race.
struct RaceKey {
  QDate date;
  int joCode = 0;
  int raceNum = 0;

  // The race that the first 12 bytes of `key` name, such as an index line or a line of the meeting list.
  static RaceKey Parse(SjisView key);
  // "yyyymmdd", venue and race number in 12 bytes, as the store and the data links spell it.
  Sjis Bytes() const;
  // The three lines that name the race in an error entry.
  QString Detail() const;

  bool operator==(const RaceKey&) const = default;
};

}  // namespace sorvane
