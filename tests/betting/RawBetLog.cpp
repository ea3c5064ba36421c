/*
 * Spells a bet as one raw log line, with fixed values for the fields that a bet does not carry,
 * and writes such lines to a file.
 */
#include "tests/betting/RawBetLog.h"

#include "sorvane/foundation/CommaList.h"
#include "sorvane/foundation/Files.h"

namespace sorvane {

QString Flags(const Legs& legs) {
  QString flags;
  for (const NumberSet& leg : legs)
    for (int number = 1; number <= MaxCentralRunners; ++number) flags += leg.Has(number) ? '1' : '0';
  return flags;
}

QString RawLine(const RawBet& bet) {
  // The key is cut from its end, so 20246010511 gives 2024601, 05 and 11, and a malformed date
  // passes through unchanged.
  return JoinCommaList({bet.tag, "20240601", "0000", "10:05", "00", bet.raceKey.chopped(4),
                        bet.raceKey.right(4).left(2), bet.raceKey.right(2), QString::number(static_cast<int>(bet.type)),
                        bet.method, Flags(bet.legs), bet.multi ? "1" : "0", QString::number(bet.units), "ABC*****",
                        "1"});
}

void WriteRawLog(const QString& path, const QStringList& lines) {
  std::vector<Sjis> bytes;
  for (const QString& line : lines) bytes.push_back(Sjis::FromText(line));
  RewriteFile(path, JoinLines(bytes));
}

}  // namespace sorvane
