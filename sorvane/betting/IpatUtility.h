#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "sorvane/betting/BetLog.h"
#include "sorvane/foundation/Result.h"

// The bet history's day files, which the raw bet logs are moved into, and the small texts of bet lines.
namespace sorvane {

class TErrorLog;

// The fields that a day file adds to those of the raw log line, by their index after BetLogField's.
namespace DayFileField {
enum Index {
  Combinations = BetLogField::Count,
  Purchase,  // yen
  Judged,    // "1" once the line was judged against the race's payouts
  Hits,
  Payout,  // yen
  RefundCount,
  Refund,  // yen
  Reserved1,
  Reserved2,
  Count,
  // Where the line was moved from: the name that its raw log was claimed under, and its line number there. It lets
  // a move that was cut short be finished without taking any line twice.
  Origin = Count,
};
}  // namespace DayFileField

// The three kinds of day file.
enum class DayFileKind { Central, Regional, Win5 };

// TohyoLog/yyyy/mm/<prefix>yyyymmdd.txt under `folder`, the folder TohyoLog itself.
QString DayFilePath(const QString& folder, DayFileKind kind, const QString& raceDate);
// The prefix of the kind's day files: "skjra", "sknar" or "skwin5".
QString DayFilePrefix(DayFileKind kind);

// Moves the raw bet logs ("ipat*", then "nar*") of `folder` into its day files, and deletes them. Each line goes to
// the day file of its race date, after the lines already there. A line with an unknown tag is dropped; one whose
// race date is no date is kept out of the day files and written to the day log.
//
// Whenever it is cut short, the next run finishes the move: every bought line ends up in the day files exactly once,
// and two equal lines that were both bought stay two. Day files are replaced whole, never changed in place.
// Result Ok, or Exception when a file failed: an error entry tells it with the system's reason, the raw logs stay, and
// the next run tries again.
Result ReorganizeBetLogs(const QString& folder, TErrorLog& log);
// The same, but `prepare` may change the lines of each day file that the move writes, the day file's own and the
// moved ones, before they are written. It keeps every line in its place. It is given the day file's path.
using DayFilePreparer = std::function<void(const QString& path, std::vector<Sjis>& lines)>;
Result ReorganizeBetLogs(const QString& folder, TErrorLog& log, const DayFilePreparer& prepare);

// The selected numbers of each leg, joined by ","; the legs joined by ">" for 馬単 and ３連単, else by "-". Empty legs
// after the first are left out: "3>7", "1,3,5", "2-4,6-8,10".
QString KaimeTextFromFlags(Kakeshiki type, const Legs& legs);

// A method code as a log line writes it: a digit gives its value, a letter counts on from 10 ("A" gives 10).
int CharToNumber(QChar code);

}  // namespace sorvane
