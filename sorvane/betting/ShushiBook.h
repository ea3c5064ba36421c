#pragma once

#include <optional>
#include <vector>

#include <QStringList>

#include "sorvane/betting/IpatUtility.h"
#include "sorvane/foundation/DateRange.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Sjis.h"
#include "sorvane/foundation/Yen.h"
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
};

// Loads the bet history of a range of race dates, judging each line once, on the first load after its race's payout
// record exists, and writing back the day files it counted or judged.
class ShushiBook {
 public:
  // `folder` is the folder TohyoLog.
  ShushiBook(Services services, QString folder);

  // Moves the raw logs in, loads every day file of the range, central before regional, and builds the result. The
  // condition applies when given. Failures of files are error entries; what could be read is kept.
  ShushiResult Search(const DateRange& range, const std::optional<DetailCondition>& condition);

  // The fields of each line of one day file of race date `raceDate` (yyyymmdd), judged; nothing when there is none.
  // Each line's tag is replaced by its race key, so that sorting groups the lines by race.
  std::vector<QStringList> LoadShushiDay(const QString& raceDate, DayFileKind kind);

  // The line of a day file after counting its combinations and, when the race's payouts exist, judging it. A line
  // judged already comes back as it was but for its missing fields; a damaged one (without legs, or with units or sums
  // that no bet has) as it was.
  QString JudgeTohyoLine(const QString& line);

  // The combinations that a logged line buys; none for a method that its type does not have.
  static std::vector<Kumiban> ExpandKaime(Kakeshiki type, const QString& method, bool multi, const Legs& legs);

 private:
  void LoadShushiMonth(int year, int month, DayFileKind kind, const DateRange& range, std::vector<QStringList>& lines);
  // JudgeTohyoLine on the fields of a line. Tells whether it changed them.
  bool JudgeFields(QStringList& fields);
  // The payout record of the race, or empty. The last race's record is kept.
  SjisView PayoutRecord(const QString& raceKey);

  Services services_;
  QString folder_;
  QString cachedKey_;
  std::optional<Sjis> cachedRecord_;
};

// The fields of the search lines, sorted, as details. Damaged lines, and those that the condition drops, are left out.
std::vector<_DetailBetInfo> BuildDetailWork(std::vector<QStringList> lines,
                                            const std::optional<DetailCondition>& condition);
// The races of the details, which come by race, and their totals.
void SumRaceWork(ShushiResult& result);
// Whether the bet line was bought for the race.
bool SameRace(const _DetailBetInfo& detail, const _RaceBetInfo& race);

// "馬連 BOX 1,3,5", with " マルチ" for a multi bet.
QString KaimeText(const _DetailBetInfo& detail);
// The method's name for the bet type; empty where the type has no name for it.
QString HoshikiName(Kakeshiki type, const QString& method);

}  // namespace sorvane
