/*
 * Turns the fixed-layout lines of a factor table into texts for display, with headings to match.
 * Headings and texts are built apart but in the same order: three for the course, the factor's
 * own, then three for the score. FactorRowsOfCourse takes a course's lines from the table, passes
 * each through FactorRow and sorts the finished rows by the rate as displayed.
 */
#include "sorvane/race/FactorRows.h"

#include <algorithm>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/jString.h"
#include "sorvane/race/ReferenceLayouts.h"

namespace sorvane {
namespace {

// Rate, races and hits end every row.
constexpr int ScoreColumnCount = 3;

// The number and order here must match what OwnTexts gives for the same factor, as a text finds
// its column only by position.
std::vector<FactorColumn> OwnColumns(Factor factor) {
  switch (factor) {
    case Factor::Ketto: return {{"父系", 114, Qt::AlignLeft}, {"母系", 114, Qt::AlignLeft}};
    case Factor::Inbreed:
      return {{"馬名", 114, Qt::AlignLeft}, {"血量", 46, Qt::AlignRight}, {"配合", 68, Qt::AlignLeft}};
    case Factor::Umaban: return {{"馬番", 30, Qt::AlignRight}};
    case Factor::Kisyu: return {{"騎手", 56, Qt::AlignLeft}, {"調教師", 56, Qt::AlignLeft}};
  }
  return {};
}

// The texts of the factor's own columns, and where its line has the score.
std::pair<QStringList, Field> OwnTexts(Factor factor, SjisView line) {
  const auto trimmed = [line](Field field) { return JTrim(line[field]).ToText(); };
  const auto packed = [line](Field field) { return JTrimMode(line[field], TrimMode::Everywhere, true).ToText(); };
  switch (factor) {
    case Factor::Ketto: return {{packed(KettoLine::SireName), packed(KettoLine::DamName)}, KettoLine::Score};
    case Factor::Inbreed:
      return {{trimmed(InbreedLine::AncestorName), Format("%6.3f%%", line[InbreedLine::Blood].ToReal()),
               trimmed(InbreedLine::Pattern)},
              InbreedLine::Score};
    case Factor::Umaban: return {{QString::number(line[UmabanLine::Umaban].ToInt())}, UmabanLine::Score};
    case Factor::Kisyu: return {{trimmed(KisyuLine::KisyuName), trimmed(KisyuLine::TrainerName)}, KisyuLine::Score};
  }
  return {};
}

}  // namespace

QString FactorName(Factor factor) {
  constexpr std::array names{"血統", "インブリード", "馬番", "騎手"};
  // Factor numbers start at 1, so 馬番, number 3, sits at index 2.
  return names.at(static_cast<int>(factor) - 1);
}

std::vector<FactorColumn> FactorColumns(Factor factor) {
  std::vector<FactorColumn> columns{
      {"競馬場", 50, Qt::AlignLeft}, {"トラック", 72, Qt::AlignLeft}, {"距離", 38, Qt::AlignRight}};
  std::ranges::copy(OwnColumns(factor), std::back_inserter(columns));
  for (const char* title : {"集計着順率", "レース数", "集計着順数"}) columns.push_back({title, 70, Qt::AlignRight});
  return columns;
}

QStringList FactorRow(const TConfig& config, Factor factor, SjisView line) {
  const auto [ownTexts, scoreField] = OwnTexts(factor, line);
  // The FactorScore fields are read relative to this part, so the same reads serve every factor,
  // wherever its score lies in the line.
  const SjisView score = line[scoreField];
  QStringList row{JoCodeToName(line[CourseLine::JoCode].ToInt()), TrackCodeToName(line[CourseLine::TrackCode].ToInt()),
                  Format("%4dm", line[CourseLine::Kyori].ToInt())};
  return row << ownTexts
             << config.ShrinkRateText(score[FactorScore::Rate], score[FactorScore::Runs], score[FactorScore::Hits])
             << QString::number(score[FactorScore::Runs].ToInt()) << QString::number(score[FactorScore::Hits].ToInt());
}

std::vector<QStringList> FactorRowsOfCourse(const TConfig& config, Factor factor, const FactorTable& table,
                                            SjisView courseKey) {
  std::vector<QStringList> rows;
  for (const SjisView line : table.LinesOf(courseKey)) rows.push_back(FactorRow(config, factor, line));
  // Counts from the end because the factors have one to three columns of their own: a 血統 row has 3
  // + 2 + 3 = 8 texts and its rate at index 5, a 馬番 row has 7 and its rate at index 4. The text's
  // last character is cut off before the number is read.
  const auto rateOf = [](const QStringList& row) {
    return QStringView(row[row.size() - ScoreColumnCount]).chopped(1).toDouble();
  };
  // Being stable, the sort leaves rows with equal displayed rates in the order of the table's
  // lines.
  std::ranges::stable_sort(rows, std::greater(), rateOf);
  return rows;
}

QString FactorPeriodText(const TConfig& config, Factor factor) {
  const FacterSyukeiSettings& settings = config.FacterSyukei.at(static_cast<int>(factor) - 1);
  // RememberTableConditions clears this flag when it notes a run's days, so while it is set there
  // is no such period to show.
  if (settings.FacterSyukeiDef) return {};
  const auto& [year1, month1, day1, year2, month2, day2] = settings.range;
  return Format("%s年%s月%s日～%s年%s月%s日", year1, month1, day1, year2, month2, day2);
}

}  // namespace sorvane
