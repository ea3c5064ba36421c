// The search: the raw logs moved into the day files, and what is read of each day file kept while it stays as it was.
#include "sorvane/betting/ShushiBook.h"

#include <algorithm>

#include <QDir>

#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/store/DiskBatch.h"

namespace sorvane {

ShushiBook::ShushiBook(Services services, QString folder) : services_(services), folder_(std::move(folder)) {}

ShushiResult ShushiBook::Search(const DateRange& range, const std::optional<DetailCondition>& condition) {
  // A full disk is told once, however many day files meet it.
  const ErrorJob job(services_.log);
  // The lines that come in are judged on their way into the day files, which are so written once.
  // What is read of them there is kept as what the search would read of them again.
  std::map<QString, DayFile> moved;
  const Result move = ReorganizeBetLogs(folder_, services_.log, [&](const QString& path, std::vector<Sjis>& lines) {
    DayFile& day = moved[path];
    day = {};
    for (Sjis& line : lines) ReadLine(line, day);
  });
  if (move == Result::Ok) {
    for (auto& [path, day] : moved) {
      if (const std::optional<DayFile> stamp = StampOf(path)) {
        Settle(day, *stamp);
        dayFiles_[path] = std::move(day);
      }
    }
  }
  std::vector<const BookLine*> lines;
  Pass pass;
  for (int year = range.first.year(); year <= range.last.year(); ++year) {
    if (!QDir(folder_ + QString::asprintf("/%.4d", year)).exists()) continue;
    const int firstMonth = year == range.first.year() ? range.first.month() : 1;
    const int lastMonth = year == range.last.year() ? range.last.month() : 12;
    for (int month = firstMonth; month <= lastMonth; ++month) LoadShushiMonth(year, month, range, lines, pass);
  }
  try {
    pass.batch.Commit();
    for (const QString& path : pass.written) {
      if (const std::optional<DayFile> stamp = StampOf(path)) Settle(dayFiles_[path], *stamp);
    }
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Exception, "投票履歴 - 投票履歴データ読込", DescribeException(error));
  }

  // By race; the lines of a race keep the order in which they were bought.
  std::ranges::stable_sort(lines, {}, [](const BookLine* line) -> const QString& { return line->raceTag; });
  ShushiResult result;
  result.details.reserve(lines.size());
  for (const BookLine* line : lines) {
    if (!condition || IsKept(line->detail, *condition)) result.details.push_back(line->detail);
  }
  SumRaceWork(result);
  return result;
}

void ShushiBook::LoadShushiMonth(int year, int month, const DateRange& range, std::vector<const BookLine*>& lines,
                                 Pass& pass) {
  const QString folder = folder_ + QString::asprintf("/%.4d/%.2d", year, month);
  const QString first = DateKey(range.first).ToText();
  const QString last = DateKey(range.last).ToText();
  QStringList names;
  try {
    names = ListFiles(folder);
  } catch (const std::exception& error) {
    return services_.log.LogError(Result::Exception, "投票履歴 - 月データ読込", DescribeException(error));
  }
  for (const DayFileKind kind : {DayFileKind::Central, DayFileKind::Regional}) {
    const QString prefix = DayFilePrefix(kind);
    for (const QString& name : names) {
      // Only the day file itself, whose name is its prefix, its race date and ".txt": a copy beside it is no day file.
      const QString raceDate = name.mid(prefix.size(), 8);
      if (name.compare(prefix + raceDate + ".txt", Qt::CaseInsensitive) != 0) continue;
      // The same file under a name in other letters is read once.
      const QString path = DayFilePath(folder_, kind, raceDate);
      if (raceDate < first || last < raceDate || pass.loaded.contains(path)) continue;
      pass.loaded.insert(path);
      for (const BookLine& line : LoadShushiDay(path, pass).lines) lines.push_back(&line);
    }
  }
}

const ShushiBook::DayFile& ShushiBook::LoadShushiDay(const QString& path, Pass& pass) {
  DayFile& day = dayFiles_[path];
  try {
    const std::optional<DayFile> stamp = StampOf(path);
    if (!stamp) {
      day = {};
      return day;
    }
    if (day.settled && day.size == stamp->size && day.modified == stamp->modified) return day;

    day = {};
    std::vector<Sjis> lines = ReadLines(path);
    bool changed = false;
    for (Sjis& line : lines) changed |= ReadLine(line, day);
    if (changed) {
      // Kept once the file is on disk as it was judged; till then the next search reads it again.
      pass.batch.AddReplacement(path, JoinLines(lines));
      pass.written << path;
    } else {
      Settle(day, *stamp);
    }
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Exception, "投票履歴 - 投票履歴データ読込", DescribeException(error));
  }
  return day;
}

std::optional<ShushiBook::DayFile> ShushiBook::StampOf(const QString& path) {
  std::error_code error;
  const std::filesystem::path native(FindFile(path).toStdU16String());
  DayFile stamp;
  stamp.modified = std::filesystem::last_write_time(native, error);
  if (!error) stamp.size = std::filesystem::file_size(native, error);
  if (error) return std::nullopt;
  return stamp;
}

void ShushiBook::Settle(DayFile& day, const DayFile& stamp) {
  day.modified = stamp.modified;
  day.size = stamp.size;
  day.settled = std::ranges::all_of(day.lines, [](const BookLine& line) { return line.detail.judged; });
}

}  // namespace sorvane
