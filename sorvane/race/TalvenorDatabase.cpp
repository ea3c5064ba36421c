/*
 * Turns factor records into win-odds lines and merges them into day files, one file per region,
 * table and date. A writer holds the lines of a single file: a record with another path first
 * saves the file in hand and then loads the new one. Since only a change of path triggers that
 * save, the caller must call SaveYosoOddsFile after the last record. Failures end up in the log
 * and in the returned Result, not in an exception for the caller.
 */
#include "sorvane/race/TalvenorDatabase.h"

#include <algorithm>
#include <utility>

#include "platform/Clock.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RacingRules.h"

namespace sorvane {
namespace {

constexpr std::array SouthernKantoAndOthers{30, 33, 35, 36, 42, 43, 45, 46, 47, 48, 50, 54, 55, 58, 83};
constexpr int Kawasaki = 44;

// The day file's order: date, venue and race number of a database line.
Sjis LineKey(SjisView line) {
  // The parts have fixed widths, so comparing two keys as text orders them by date, then venue,
  // then race.
  return line[TalvenorLine::Date] + line[TalvenorLine::JoCode] + line[TalvenorLine::RaceNum];
}

bool IsDigits(SjisView text) {
  return !text.empty() && std::ranges::all_of(text.Bytes(), [](char byte) { return byte >= '0' && byte <= '9'; });
}

}  // namespace

double PayoutRate(SjisView joCode, QDate raceDate) {
  const int code = joCode.ToInt(0);
  // A code that is not a number has become 0 by now and so gets the rate of this branch.
  if (code >= 0 && code <= 10) return raceDate >= QDate(2014, 6, 7) ? 80 : 78.8;
  if (std::ranges::find(SouthernKantoAndOthers, code) != SouthernKantoAndOthers.end()) {
    return raceDate >= QDate(2014, 4, 1) ? 80 : 73.8;
  }
  // This venue has three periods: 73.8 up to 31 March 2014, 75 from 1 to 19 April, and 80 from 20
  // April on.
  if (code == Kawasaki) {
    if (raceDate < QDate(2014, 4, 1)) return 73.8;
    return raceDate < QDate(2014, 4, 20) ? 75 : 80;
  }
  return 0;
}

Sjis MakeO1Record(SjisView factorRecord, QDate today) {
  using namespace TalvenorLine;
  // Starting from blanks keeps the line at its full length, and a field that is not put below
  // stays blank.
  Sjis line(Length, ' ');
  line.Put(Type, "O1");
  line.Put(DataKubun, "8");
  line.Put(MakeDate, DateKey(today));
  line.Put(Year, factorRecord[FactorRecord::Year]);
  line.Put(MonthDay, factorRecord[FactorRecord::MonthDay]);
  line.Put(JoCode, factorRecord[FactorRecord::JoCode]);
  line.Put(Kaisai, "0000");
  line.Put(RaceNum, factorRecord[FactorRecord::RaceNum]);
  line.Put(HappyoTime, "00000000");
  line.Put(Tosu, "0000");
  line.Put(SaleFlags, "0000");
  // Both layouts hold 18 blocks of 8 characters, so all 144 are copied at once, from position 13
  // to position 44.
  line.Put(Horses.All(), factorRecord[FactorRecord::Horses.All()]);
  return line;
}

TalvenorRegion RegionOf(SjisView joCode) {
  return IsRegionalJo(joCode.ToInt(0)) ? TalvenorRegion::Regional : TalvenorRegion::Central;
}

// The date splits into a year folder and a month-day file name: "20240105" of the central KETTO
// table gives db/JRA/KETTO/2024/0105.DAT under the folder.
QString TalvenorDayFile(const QString& talvenorFolder, TalvenorRegion region, const QString& table, SjisView date) {
  const QString regionFolder = region == TalvenorRegion::Central ? "JRA" : "NAR";
  return talvenorFolder + "/db/" + regionFolder + '/' + table + '/' + date.Left(4).ToText() + '/' +
         date[{5, 4}].ToText() + ".DAT";
}

TalvenorWriter::TalvenorWriter(Services services, QString talvenorFolder, TalvenorRegion region)
    : services_(services), folder_(std::move(talvenorFolder)), region_(region) {}

Result TalvenorWriter::ReflectYosoOddsRecord(SjisView factorRecord, const QString& table) {
  const SjisView key = factorRecord[FactorRecord::RaceKey];
  try {
    // The date becomes a path.
    if (!IsDigits(factorRecord[FactorRecord::Date]) || factorRecord.size() != FactorRecord::Length) {
      throw std::runtime_error("レコードの形式が不正です");
    }
    const QString path = TalvenorDayFile(folder_, region_, table, factorRecord[FactorRecord::Date]);
    // path_ starts empty, so the first well-formed record always loads its file.
    if (path != path_) {
      // A file that could not be written has said so in its own entry; this record belongs to the next one.
      static_cast<void>(SaveYosoOddsFile());
      TakeFile(path);
    }
    // The file is not tried again while it stays in hand, so each further record for it fails here
    // with the same reason.
    if (!unreadable_.isEmpty()) throw std::runtime_error(unreadable_.toStdString());

    Sjis line = MakeO1Record(factorRecord, services_.clock.Today());
    const Sjis lineKey = LineKey(line);
    // Finds the first line whose key is not below the new one: an equal key is replaced, otherwise
    // the new line goes in front of it. This keeps the key order only if the file was already in
    // that order.
    const auto place = std::ranges::find_if(lines_, [&](const Sjis& stored) { return LineKey(stored) >= lineKey; });
    if (place != lines_.end() && LineKey(*place) == lineKey) {
      *place = std::move(line);
    } else {
      lines_.insert(place, std::move(line));
    }
    return Result::Ok;
  } catch (const std::exception& error) {
    // One box for each file is enough to tell the user: a broken folder would else raise one for every race.
    const QString operation = Operation("ReflectYosoOddsRecord");
    const QString content = QString::fromUtf8(error.what());
    // The exchange returns the old flag while setting it, so the first failure is logged with a
    // box and later ones quietly, until TakeFile resets the flag.
    if (std::exchange(failedInFile_, true)) {
      services_.log.LogErrorQuiet(Result::Failure, operation, content, key.ToText());
    } else {
      services_.log.LogError(Result::Failure, operation, content, key.ToText());
    }
    services_.log.AddLine(factorRecord.ToText());
    return Result::Failure;
  }
}

Result TalvenorWriter::SaveYosoOddsFile() {
  // An unreadable file keeps what it held: writing our lines alone would lose the rest of its day.
  if (lines_.empty() || !unreadable_.isEmpty()) return Result::Ok;
  try {
    // The lines stay in hand after the write, so another call would write the same content again.
    RewriteFile(path_, JoinLines(lines_));
    return Result::Ok;
  } catch (const FileError& error) {
    services_.log.LogError(Result::Failure, Operation("SaveYosoOddsFile"), QString::fromUtf8(error.what()), path_);
    return Result::Failure;
  }
}

// Everything known of the previous file is reset before reading. A missing file is no error: the
// lines start empty, and the next save writes the file anew.
void TalvenorWriter::TakeFile(const QString& path) {
  path_ = path;
  lines_.clear();
  unreadable_.clear();
  failedInFile_ = false;
  if (!FileExists(path)) return;
  try {
    for (Sjis& line : ReadLines(path)) {
      if (!line.empty()) lines_.push_back(std::move(line));
    }
  } catch (const FileError& error) {
    lines_.clear();
    unreadable_ = QString::fromUtf8(error.what());
  }
}

QString TalvenorWriter::Operation(const char* name) const {
  return QString(region_ == TalvenorRegion::Central ? "ClassTablesJV - " : "ClassTablesNV - ") + name;
}

}  // namespace sorvane
