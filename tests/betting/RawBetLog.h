#pragma once

#include <QStringList>

#include "sorvane/foundation/RacingRules.h"
#include "sorvane/race/Combinations.h"

// Raw bet-log lines made by hand, as the bet history finds them.
namespace sorvane {

struct RawBet {
  QString raceKey = "202406010511";  // date, venue, race; the date may be wrong
  Kakeshiki type = Kakeshiki::Umaren;
  QString method = "0";
  Legs legs;
  int units = 1;
  bool multi = false;
  QString tag = "BETGATELOG001";
};

// The 54 flags of three legs.
QString Flags(const Legs& legs);
QString RawLine(const RawBet& bet);
void WriteRawLog(const QString& path, const QStringList& lines);

}  // namespace sorvane
