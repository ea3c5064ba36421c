/*
 * Writes the pedigree analysis for one race's course as HTML in a text file. WriteKettoAnalyze
 * fetches the rows of each card factor, Block puts a caption and the course above them, and Table
 * turns them into markup. A heading and fixed closing notes frame the blocks, and the whole text
 * is written in one go at the end.
 */
#include "sorvane/race/KettoAnalyze.h"

#include <algorithm>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/FactorRows.h"
#include "sorvane/race/ReferenceTables.h"

namespace sorvane {
namespace {

constexpr const char* Gap = "<br />";

QString Heading(const TRace& race) {
  const RaceKey& key = race.Key();
  const QString text = LongDateText(key.date) + "(" + WeekdayName(key.date) + ")" + JoCodeToName(key.joCode) +
                       QString::number(key.raceNum) + "R " + race.GetRaceTitle() + "の血統分析";
  return text.toHtmlEscaped();
}

// A column that is empty throughout, such as that of a side of the pedigree that was not totalled, is left out.
QStringList Table(Factor factor, const std::vector<QStringList>& rows, int maxRows) {
  const std::vector<FactorColumn> columns = FactorColumns(factor);
  // One line for the column titles and one for each row shown: a limit of 10 with 3 rows gives 4
  // lines, and a limit of 0 or less leaves the titles alone.
  QStringList lines(std::clamp(maxRows, 0, static_cast<int>(rows.size())) + 1);
  // The course columns come first and are skipped, as Block prints them once above the table.
  for (int column = CourseColumnCount; column < std::ssize(columns); ++column) {
    if (std::ranges::all_of(rows, [column](const QStringList& row) { return row[column].isEmpty(); })) continue;
    lines[0] += "<td align=\"center\">" + columns[column].title + "</td>";
    const QString opening = columns[column].alignment == Qt::AlignRight ? "<td align=\"right\">" : "<td>";
    for (int line = 1; line < lines.size(); ++line) {
      // Escaped before the tags go around it; escaping the finished line would turn the tags into
      // text.
      QString text = rows[line - 1][column].toHtmlEscaped();
      if (factor == Factor::Inbreed) text.replace("　", "  ");
      lines[line] += opening + text + "</td>";
    }
  }
  for (QString& line : lines) line = "<tr>" + line + "</tr>";
  return QStringList("<table border=\"1\">") << lines << "</table>";
}

// Needs at least one row, since the course text is taken from the first. WriteKettoAnalyze skips
// factors without rows.
QStringList Block(const TConfig& config, Factor factor, const std::vector<QStringList>& rows) {
  const QString period = FactorPeriodText(config, factor).toHtmlEscaped();
  return QStringList{"<div>" + FactorName(factor) + "（集計対象期間　" + period + "）</div>",
                     "<div>" + rows.front().first(CourseColumnCount).join("　") + "</div>"}
         << Table(factor, rows, config.OutputTextFileMaxRow);
}

QStringList ClosingLines(const TConfig& config) {
  const QString page = WebAddress(config.BlogHost, "/").toHtmlEscaped();
  const QString product = "血統ソルヴァーン X";
  return {Gap,
          "<Div>※集計着順とは</Div>",
          "<Div>サンプルデータ数を増やすために出走頭数÷6位以上の着順をカウントしています。</Div>",
          "<Div>例えば18頭立てのレースなら</Div>",
          "<Div>18÷6=3で3位以上の着順が集計対象になります</Div>",
          Gap,
          "<Div>※集計率とは</Div>",
          "<Div>集計着順数÷レース数×100 です。</Div>",
          Gap,
          "<p>ほかのレースの分析は、" + (page.isEmpty() ? product : "<a href=\"" + page + "\">" + product + "</a>") +
              "をインストールしてご覧ください。</p>"};
}

}  // namespace

void WriteKettoAnalyze(const Services& services, const ReferenceTables& tables, const TRace& race) {
  const TConfig& config = services.config;
  QStringList blocks;
  for (const Factor factor : CardFactors) {
    const auto rows = FactorRowsOfCourse(config, factor, tables.Table(factor), race.GetCourseKey());
    if (rows.empty()) continue;
    // The gap goes only between blocks, so a factor that is skipped leaves no extra one.
    if (!blocks.isEmpty()) blocks << Gap;
    blocks << Block(config, factor, rows);
  }
  if (blocks.isEmpty()) return services.messenger.Inform("集計データがありません");

  const QStringList lines = QStringList(Heading(race)) << blocks << ClosingLines(config);
  // The join puts line ends only between the lines, so the last line gets its own here.
  RewriteFile(config.ProgramFolder + "/TEXT/KettoAnalyze.txt", Sjis::FromText(lines.join("\r\n")) + CrLf);
  services.messenger.Inform("テキストファイル出力完了");
}

}  // namespace sorvane
