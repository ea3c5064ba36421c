#pragma once

#include <QDateTime>

#include "sorvane/foundation/Sjis.h"
#include "sorvane/race/Combinations.h"

// The raw bet logs: one line for each bet line that was bought, from which the bet history is built.
namespace sorvane {

class TConfig;

// The fields of a log line, which is a comma list, by their index. Types, methods and legs are always the central ones.
namespace BetLogField {
enum Index {
  Tag,
  BetDate,  // yyyymmdd
  ReceiptNo,
  BetTime,  // hh:nn
  SerialNo,
  RaceDate,  // yyyymmdd
  JoCode,
  RaceNo,
  Type,
  Method,
  LegFlags,  // three legs of 18 flags
  Multi,
  Units,  // on each combination
  MaskedAccount,
  AccountNo,
  Count
};
}  // namespace BetLogField

// How the log files of one route are named, and how their lines begin.
struct BetLogKind {
  const char* filePrefix;
  SjisView tag;
};
inline constexpr BetLogKind CentralBetLog{"ipat", "BETGATELOG001"};
inline constexpr BetLogKind RegionalBetLog{"nar", "XRAKULOG001"};

QString BetLogFolder(const TConfig& config);
// The file that takes the lines bought at `now`.
QString BetLogPath(const TConfig& config, const BetLogKind& kind, const QDateTime& now);

// The log line, without its end, of a bet line as it was sent. It names the account by three characters only.
Sjis CentralLogLine(SjisView line, QDate raceDate, const QDateTime& now, const TConfig& config);
Sjis RegionalLogLine(SjisView line, QDate raceDate, const QDateTime& now, const TConfig& config);

// The legs that the field `LegFlags` selects.
Legs LegsOfFlags(SjisView flags);
Legs LegsOfFlags(QStringView flags);

}  // namespace sorvane
