#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include <QSet>
#include <QStringList>

#include "sorvane/betting/IpatUtility.h"
#include "sorvane/foundation/DateRange.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Sjis.h"
#include "sorvane/foundation/Yen.h"
#include "sorvane/foundation/store/DiskBatch.h"
#include "sorvane/race/Combinations.h"

// The profit-and-loss book: the bet history's day files, judged against the races' payouts and totalled by race.
namespace sorvane {

// One bet line of a search.
struct _DetailBetInfo {
  QString raceDate;  // yyyymmdd
  QString joCode;
  int raceNo = 0;
  QString receiptNo;
  QString betTime;
  Kakeshiki type = Kakeshiki::None;
  QString method;  // as the line writes it, "A" for 10
  Legs legs;
  bool multi = false;
  Yen unitPrice = 0;  // on each combination
  int combinations = 0;
  bool judged = false;
  Yen purchase = 0;
  Yen payout = 0;
  Yen refund = 0;

  Yen Balance() const { return payout + refund - purchase; }
  bool operator==(const _DetailBetInfo&) const = default;
};

// The bet lines of one race.
struct _RaceBetInfo {
  QString raceDate;
  QString joCode;
  int raceNo = 0;
  bool hit = false;  // some line paid
  int betLines = 0;
  int combinations = 0;
  bool judged = false;  // some line is judged
  Yen purchase = 0;
  Yen refund = 0;
  Yen payout = 0;

  Yen Balance() const { return payout + refund - purchase; }
  bool operator==(const _RaceBetInfo&) const = default;
};

// The totals of a search. Money counts only the races of which some line is judged; the race counts count all.
struct ShushiTotals {
  int races = 0;
  int racesNotRefunded = 0;  // whose purchase was not all refunded
  int racesHit = 0;
  Yen purchase = 0;
  Yen refund = 0;
  Yen payout = 0;

  Yen Balance() const { return payout + refund - purchase; }
  // Races hit per race not wholly refunded, in percent; 0 when there is none.
  double HitRate() const;
  // Payout and refund per purchase, in percent; 0 when either is 0.
  double RecoveryRate() const;
  bool operator==(const ShushiTotals&) const = default;
};

// Which lines a search in detail keeps. A blank item keeps all.
struct DetailCondition {
  enum class Area { All, Central, Regional };
  Area area = Area::All;
  QString joCode;                    // empty for all venues
  Kakeshiki type = Kakeshiki::None;  // None for all types
};

// A search result: the races in race order, and the lines of each race after one another.
struct ShushiResult {
  std::vector<_DetailBetInfo> details;
  std::vector<_RaceBetInfo> races;
  ShushiTotals totals;

  bool operator==(const ShushiResult&) const = default;
};

// The fields of a day file's line, as judging reads and sets them.
class DayFileFields;

// Loads the bet history of a range of race dates, judging each line once, on the first load after its race's payout
// record exists, and writing back the day files it counted or judged.
//
// A book keeps what it read of each day file, so that a later search reads again only the files that changed since,
// or that hold lines still waiting for their payouts.
class ShushiBook {
 public:
  // `folder` is the folder TohyoLog.
  ShushiBook(Services services, QString folder);

  // Moves the raw logs in, loads every day file of the range, central before regional, and builds the result. The
  // condition applies when given. Failures of files are error entries; what could be read is kept.
  ShushiResult Search(const DateRange& range, const std::optional<DetailCondition>& condition);

  // The line of a day file after counting its combinations and, when the race's payouts exist, judging it. A line
  // judged already comes back as it was but for its missing fields; a damaged one (without legs, or with units or sums
  // that no bet has) as it was.
  QString JudgeTohyoLine(const QString& line);

  // The combinations that a logged line buys; none for a method that its type does not have.
  static std::vector<Kumiban> ExpandKaime(Kakeshiki type, const QString& method, bool multi, const Legs& legs);

 private:
  // A sound line of a day file, as a search shows it.
  struct BookLine {
    QString raceTag;  // race date, venue code and race number, which sort the lines by race
    _DetailBetInfo detail;
  };
  // What was read of a day file, as long as the file stays as it was then.
  struct DayFile {
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    bool settled = false;  // every sound line is judged, so that no payout that comes in later changes it
    std::vector<BookLine> lines;
  };

  // What one search has done so far. The day files that judging changed go to disk together: one wait for the disk
  // instead of one for each.
  struct Pass {
    DiskBatch batch{DiskBatch::Flush::EachSmallFile};
    QStringList written;
    QSet<QString> loaded;  // whose lines it has
  };

  void LoadShushiMonth(int year, int month, const DateRange& range, std::vector<const BookLine*>& lines, Pass& pass);
  // The day file's sound lines, judged; what was kept of it when it is as it was then and settled.
  const DayFile& LoadShushiDay(const QString& path, Pass& pass);
  // Judges the line of a day file, and adds it to the day's sound lines. Tells whether judging changed it.
  bool ReadLine(Sjis& line, DayFile& day);
  // The file's time and size; nothing when there is no such file.
  static std::optional<DayFile> StampOf(const QString& path);
  static void Settle(DayFile& day, const DayFile& stamp);
  // JudgeTohyoLine on the fields of a sound line. Tells whether it changed them.
  bool JudgeFields(DayFileFields& fields);
  // The payout record of the race, or empty. The last race's record is kept.
  SjisView PayoutRecord(const QString& raceKey);

  Services services_;
  QString folder_;
  QString cachedKey_;
  std::optional<Sjis> cachedRecord_;
  std::map<QString, DayFile> dayFiles_;  // by path
};

// The fields of the search lines, sorted, as details. Damaged lines, and those that the condition drops, are left out.
std::vector<_DetailBetInfo> BuildDetailWork(std::vector<QStringList> lines,
                                            const std::optional<DetailCondition>& condition);
// The detail of a day file's line; nothing for a damaged one.
std::optional<_DetailBetInfo> DetailOf(QStringList fields);
// Whether a search in detail keeps the line.
bool IsKept(const _DetailBetInfo& detail, const DetailCondition& condition);
// The races of the details, which come by race, and their totals.
void SumRaceWork(ShushiResult& result);
// Whether the bet line was bought for the race.
bool SameRace(const _DetailBetInfo& detail, const _RaceBetInfo& race);

// "馬連 BOX 1,3,5", with " マルチ" for a multi bet.
QString KaimeText(const _DetailBetInfo& detail);
// The method's name for the bet type; empty where the type has no name for it.
QString HoshikiName(Kakeshiki type, const QString& method);

}  // namespace sorvane
