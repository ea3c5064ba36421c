#pragma once

#include <vector>

#include <QDate>
#include <QString>

#include "sorvane/foundation/RecordLayoutsOdds.h"
#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/race/FactorTable.h"

// The database of the other program, Talvenor, into which the factor output writes its estimated win odds as though
// they were the win odds of the central data link.
namespace sorvane {

// The factor figures of one race, as the output hands them to a writer. ASCII.
namespace FactorRecord {
inline constexpr int Length = 158;
inline constexpr Field RaceKey{1, 12};  // date, venue and race number, as in the race index
inline constexpr Field Date{1, 8};
inline constexpr Field Year{1, 4};
inline constexpr Field MonthDay{5, 4};
inline constexpr Field JoCode{9, 2};
inline constexpr Field RaceNum{11, 2};
inline constexpr Repeated Horses{13, 8, 18};  // by horse number - 1
// In a horse's block: a blank value and tail when the number is above the field size, "----" and "--" when the horse
// is scratched.
inline constexpr Field Umaban{1, 2};
inline constexpr Field Value{3, 4};  // estimated win odds in tenths, four digits
inline constexpr Field Tail{7, 2};   // "00"
}  // namespace FactorRecord

// A line of a day file: a win-odds record of data kind 8, without its CR LF.
namespace TalvenorLine {
using namespace OddsRecord;
inline constexpr int Length = 960;
inline constexpr Field Kaisai{22, 4};         // meeting round and day: "0000"
inline constexpr Field Tosu{36, 4};           // registered and starting runners: "0000"
inline constexpr Field SaleFlags{40, 4};      // the sale flags and the place-payout key: "0000"
inline constexpr Repeated Horses{44, 8, 18};  // the blocks of the factor record, win odds in the place of the odds
}  // namespace TalvenorLine

// The share of win stakes paid back at the venue on that day, in percent; 0 for a venue that we know no rate of.
// A venue code that is not a number counts as 0.
double PayoutRate(SjisView joCode, QDate raceDate);

// The database line of a factor record, written on `today`.
Sjis MakeO1Record(SjisView factorRecord, QDate today);

// Whose races a writer keeps: the central venues (codes up to 10) or the regional ones.
enum class TalvenorRegion { Central, Regional };
TalvenorRegion RegionOf(SjisView joCode);

// The path of the day file of that table ("KETTO", "INBREED", "UMABAN" or "KISYU") and race date ("yyyymmdd").
QString TalvenorDayFile(const QString& talvenorFolder, TalvenorRegion region, const QString& table, SjisView date);

// Puts factor records into the day files of one region. It keeps the lines of one day file in hand and writes them
// when a record of another file comes or the run ends, so that each day file is read and written once per run as long
// as the records come in date order. A file is replaced whole, in one step: the other program never sees half of it.
class TalvenorWriter {
 public:
  TalvenorWriter(Services services, QString talvenorFolder, TalvenorRegion region);

  // Replaces the line of the record's race in its day file, or inserts it in key order. Failure after a day-log error
  // entry when the record is malformed or its day file could not be read; only the first of a file shows its box.
  Result ReflectYosoOddsRecord(SjisView factorRecord, const QString& table);
  // Writes the lines in hand, if any. Failure after an error entry with its box.
  Result SaveYosoOddsFile();

 private:
  void TakeFile(const QString& path);
  QString Operation(const char* name) const;

  Services services_;
  const QString folder_;
  const TalvenorRegion region_;
  QString path_;               // of the file in hand
  std::vector<Sjis> lines_;    // of the file in hand, in key order
  QString unreadable_;         // the file in hand could not be read: why
  bool failedInFile_ = false;  // a record of the file in hand has failed
};

}  // namespace sorvane
