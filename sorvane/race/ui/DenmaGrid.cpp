/*
 * Sets up the race card's columns and fills them from the race model. ResetRunners comes first,
 * since it makes the rows that the other methods address as horse number minus one. ShowRunners
 * then writes one group of columns after another, each through ShowColumns, so that groups fail
 * separately. The odds are the last group and can also be redrawn alone.
 */
#include "sorvane/race/ui/DenmaGrid.h"

#include <algorithm>

#include <QHeaderView>
#include <QScrollBar>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ui/OlePictures.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/ui/DenmaCells.h"

namespace sorvane {
namespace {

constexpr int TitleHeight = 36;
constexpr int InbreedLineHeight = 12;
// Added once for each row: three inbreeding lines need 3 * 12 + 8 = 44 pixels.
constexpr int RowPadding = 8;
constexpr int LeastInbreedLines = 3;
constexpr int PastRunCount = DenmaGrid::ColumnCount - DenmaGrid::FirstPastRun;

// A rule between two runs tells of a long rest, or of a run in the very next week.
constexpr int LongRestDays = 86;
// Eight days still cover a run on a Saturday followed by one on the Sunday of the next week.
constexpr int BackToBackDays = 8;

struct WakuColors {
  QRgb ground;
  Qt::GlobalColor ink;
};
// In the order of the brackets, so bracket 1 is entry 0. The values carry no alpha, which is
// harmless because QColor makes a colour built from a QRgb opaque.
constexpr std::array<WakuColors, WakuCount> Wakus{{{0xFFFFFF, Qt::black},
                                                   {0x000000, Qt::white},
                                                   {0xFF0000, Qt::white},
                                                   {0x0000FF, Qt::white},
                                                   {0xFFFF00, Qt::black},
                                                   {0x009900, Qt::white},
                                                   {0xFF9900, Qt::black},
                                                   {0xFF00FF, Qt::white}}};

// A column's number is its place in this list, so the entries must follow the Column enum exactly.
// The two loops over titles must also agree with AllShisuKinds in number and order, or all later
// columns shift.
std::vector<GridColumn> Columns() {
  std::vector<GridColumn> columns{{"枠", 0},
                                  {"", 18},
                                  {"馬", 22},
                                  {"1着", 0},
                                  {"2着", 0},
                                  {"3着", 0},
                                  {"", 0},
                                  {"", 0},
                                  {"馬　　　名", HorseCellWidth, Qt::AlignLeft},
                                  {"服色", 46},
                                  {"騎手\r斤量", 36},
                                  {"調教\r師", 36}};
  for (const char* title : {"総\r印", "血\r印", "イ\r印", "時\r印", "騎\r印", "馬\r印"}) columns.push_back({title, 22});
  for (const char* title : {"総合", "血統", "インブ\rリード", "時計", "騎手", "馬番"})
    columns.push_back({title, 40, Qt::AlignRight});
  columns.push_back({"単勝\r複勝", 48, Qt::AlignRight});
  columns.push_back({"馬体重\r増減", 40, Qt::AlignRight});
  columns.push_back({"インブリード", InbreedCellWidth, Qt::AlignLeft});
  for (int run = 1; run <= PastRunCount; ++run)
    columns.push_back({(run == 1 ? "" : QString::number(run)) + "前走", PastRunCellWidth, Qt::AlignLeft});
  return columns;
}

// The colour of the line between two runs; an invalid QColor means none. A gap of 86 days gives
// black and 85 gives nothing. A gap of 0 to 8 days gives red, but only if the caller asks for it,
// and a negative gap gives nothing.
QColor RuleFor(int daysBetween, bool marksBackToBack) {
  if (daysBetween >= LongRestDays) return Qt::black;
  return marksBackToBack && daysBetween >= 0 && daysBetween <= BackToBackDays ? Qt::red : QColor();
}

}  // namespace

DenmaGrid::DenmaGrid(const TConfig& config, TErrorLog& log, QWidget* parent)
    : Grid("grdDenmaMain", Columns(), parent), config_(config), log_(log) {
  // The count runs from column 0 to the horse's name, so the bet boxes stay in view along with it.
  FreezeColumns(Horse + 1);
  horizontalHeader()->setMinimumHeight(TitleHeight);
  // The user cannot drag the widths, on which the slots inside the cells depend. Code can still
  // set them.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void DenmaGrid::ResetRunners(int tosu) {
  Cells().ResetRows(tosu);
  verticalScrollBar()->setValue(0);
  for (int row = 0; row < tosu; ++row)
    Cells().SetRichText(row, Umaban, RichText().Add(QString::number(row + 1), {14, true}));
  // Each pass handles one bracket: top is its first row and rows its height. If horses 7 and 8
  // share a bracket, top 6 gets rows 2 and the next pass starts at top 8. The bound on top + rows
  // ends the last bracket with the field.
  for (int top = 0, rows = 0; top < tosu; top += rows) {
    const int wakuban = WakubanOf(top + 1, tosu);
    for (rows = 1; WakubanOf(top + rows + 1, tosu) == wakuban && top + rows < tosu;) ++rows;
    // Horses without a bracket keep blank, unmerged cells. The step to the next group still
    // happens, as it stands in the loop's head.
    if (wakuban == 0) continue;
    const WakuColors& colors = Wakus.at(wakuban - 1);
    // Number and colours go to the top row alone, where the merged cell begins.
    Cells().SetRichText(top, Waku, RichText().Add(QString::number(wakuban), {14, true}));
    Cells().SetColors(top, Waku, QColor(colors.ground), colors.ink);
    for (const int column : {Waku, FirstWakuLeg, LastWakuLeg}) MergeDown(top, column, rows);
  }
}

void DenmaGrid::ShowRunners(const TRace& race) {
  GridModel& cells = Cells();
  ShowColumns(race, "出馬表 - 出馬表グリッド馬情報表示", [&](int umaban) {
    const _MemberInfo& runner = race.Member(umaban);
    cells.SetRichText(umaban - 1, Horse, HorseCell(runner));
    cells.SetRichText(umaban - 1, Kisyu, KisyuCell(runner, race.Info()));
    cells.SetRichText(umaban - 1, Trainer, TrainerCell(runner));
  });
  ShowColumns(race, "出馬表 - 出馬表グリッドインブリード表示", [&](int umaban) { ShowInbreed(race, umaban); });
  ShowColumns(race, "出馬表 - 出馬表グリッド過去成績表示", [&](int umaban) { ShowPastRuns(race, umaban); });
  ShowColumns(race, "出馬表 - 出馬表グリッド指数表示", [&](int umaban) {
    // Entry n of the runner's indices goes to column FirstShisu + n here and its mark to FirstMark
    // + n below, so both groups rely on the same order.
    for (int index = 0; const RankedShisu& shisu : race.Member(umaban).shisu)
      cells.SetRichText(umaban - 1, FirstShisu + index++, ShisuCell(shisu.value));
  });
  ShowColumns(race, "出馬表 - 出馬表グリッド印表示", [&](int umaban) {
    for (int index = 0; const RankedShisu& shisu : race.Member(umaban).shisu)
      cells.SetRichText(umaban - 1, FirstMark + index++, MarkCell(shisu));
  });
  ShowColumns(race, "出馬表 - 出馬表グリッド馬体重表示", [&](int umaban) {
    cells.SetRichText(umaban - 1, Bataiju, BataijuCell(race.Member(umaban), race.Info()));
  });
  ShowGridOdds(race);
}

// Rewrites the whole column, including the reasons for horses that do not start, so a horse
// scratched since the last call changes here too.
void DenmaGrid::ShowGridOdds(const TRace& race) {
  ShowColumns(race, "出馬表 - 出馬表グリッドオッズ情報表示", [&](int umaban) {
    Cells().SetRichText(umaban - 1, Odds,
                        OddsCell(race.Member(umaban), race.OddsCell(Kakeshiki::Tansho, {umaban}),
                                 race.OddsCell(Kakeshiki::Fukusho, {umaban})));
  });
}

void DenmaGrid::ShowColumns(const TRace& race, const char* operation, const std::function<void(int umaban)>& show) {
  log_.Attempt(operation, [&] {
    // The loop runs inside the attempt. An exception at horse 5 leaves horses 1 to 4 written and
    // skips the rest of this group, and the next group begins again at horse 1.
    for (int umaban = 1; umaban <= race.Tosu(); ++umaban) show(umaban);
  });
}

void DenmaGrid::ShowSilks(const QStringList& paths) {
  // Paths go by position, the first to horse 1, so the rows must exist already.
  for (int row = 0; row < paths.size(); ++row) Cells().SetPicture(row, Silks, TOleBITMAP(paths[row]));
}

// The row is as high as the lines of this column.
void DenmaGrid::ShowInbreed(const TRace& race, int umaban) {
  std::vector<_CIInfo> ancestors;
  std::ranges::copy_if(race.InbredAncestors(umaban), std::back_inserter(ancestors), &_CIInfo::kept);
  const int count = static_cast<int>(ancestors.size());
  // All entries take at least the room of three lines; a number of lines from the settings is kept as it is, but for
  // one that no row could show.
  const int lines = config_.AllInbreedRow ? std::clamp(count, LeastInbreedLines, TInbreed::MaxEntries)
                                          : std::clamp(config_.InbreedRowNum, 1, TInbreed::MaxEntries);
  // The smaller number is needed because a span may not be cut longer than it is. With a setting
  // of 2 and 7 kept ancestors, 2 are shown in 32 pixels; with all entries wanted and 2 kept, the
  // row still has room for 3.
  Cells().SetRichText(umaban - 1, Inbreed, InbreedCell(std::span(ancestors).first(std::min(count, lines))));
  setRowHeight(umaban - 1, lines * InbreedLineHeight + RowPadding);
}

void DenmaGrid::ShowPastRuns(const TRace& race, int umaban) {
  const int row = umaban - 1;
  const auto runs = race.PastRuns(umaban);
  // The right edge of this column is the left edge of the latest run, so it shows the gap between
  // that run and the next. Only a long rest is marked here.
  Cells().SetRightEdge(row, Inbreed, runs.empty() ? QColor() : RuleFor(runs[0].daysToNext, false));
  for (int index = 0; index < PastRunCount; ++index) {
    const bool ran = index < std::ssize(runs);
    // The last column has no older run beside it, so it gets no line.
    const bool ruled = ran && index + 1 < PastRunCount;
    // Columns beyond the horse's runs are written too, which clears whatever they held.
    Cells().SetRichText(row, FirstPastRun + index, ran ? PastRunCell(runs[index]) : RichText());
    // The line stands between a run and the older one to its right. A gap of 7 days is red from
    // the second run on, but not after the latest.
    Cells().SetRightEdge(row, FirstPastRun + index,
                         ruled ? RuleFor(runs[index].daysSincePrevious, index > 0) : QColor());
  }
}

}  // namespace sorvane
