/*
 * Edits the table of reference times by course: loads it into rows, changes them in memory and
 * writes them back together. Load comes before editing, since it also records which courses were
 * there; Save compares the rows with that record to find the deleted ones. Save writes the user's
 * own entries and the full table to separate files, then has the tables read anew. Each change
 * sets modified_, Load and a finished Save clear it, and ConfirmClose asks only while it is set.
 */
#include "sorvane/race/KijunTimeEditor.h"

#include <algorithm>

#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/race/ReferenceLayouts.h"
#include "sorvane/race/ReferenceTables.h"

namespace sorvane {
namespace {

constexpr int Largest4Digits = 9999;

// The last three digits are seconds and tenths: 1345 is 1:34.5 and passes with 345, while 1612
// leaves 612 and is refused. Exactly 600 still passes.
bool HasValidTime(const KijunRow& row) {
  constexpr int SixtySeconds = 600;
  const int time = ToInt(row.time);
  return time >= 0 && time <= Largest4Digits && time % 1000 <= SixtySeconds;
}

}  // namespace

QString KijunRow::JoText() const { return JoCodeToName(course[KijunLine::JoCode].ToInt()); }

QString KijunRow::TrackText() const { return TrackCodeToName(course[KijunLine::TrackCode].ToInt()); }

QString KijunRow::KyoriText() const { return Format("%4dm", course[KijunLine::Kyori].ToInt()); }

QStringList KijunTimeEditor::JoNames() {
  return {"札幌", "函館",   "福島", "新潟", "東京", "中山",   "中京", "京都", "阪神",    "小倉", "門別",
          "北見", "岩見沢", "旭川", "盛岡", "水沢", "宇都宮", "浦和", "船橋", "大井",    "川崎", "金沢",
          "笠松", "名古屋", "園田", "姫路", "福山", "高知",   "佐賀", "荒尾", "札幌(地)"};
}

QStringList KijunTimeEditor::TrackNames() {
  QStringList names;
  for (int code = 10; code <= 59; ++code) names.append(TrackCodeToName(code));
  // Codes without a name give an empty text, which would show as a blank choice.
  names.removeAll(QString());
  return names;
}

void KijunTimeEditor::Load() {
  tables_.LoadKijunTime();
  std::vector<Sjis> lines = tables_.KijunList();
  std::erase_if(lines, [](const Sjis& line) { return IsBaneiJo(line[KijunLine::JoCode].ToInt()); });

  rows_.clear();
  for (const Sjis& line : lines) {
    const SjisView course = line[KijunLine::Course];
    rows_.push_back({Sjis(course), QString::number(line[KijunLine::Time].ToInt()), tables_.IsUserKijun(course)});
  }
  // Of two lines of one course the first counts, so it must stay first.
  std::ranges::stable_sort(rows_, {}, [](const KijunRow& row) { return row.course.View(); });
  loadedCourses_.clear();
  // Kept apart from rows_, which Delete shortens, so that Save can tell which courses have gone.
  for (const KijunRow& row : rows_) loadedCourses_.push_back(row.course);
  tables_.SetKijunList(std::move(lines));
  modified_ = false;
  if (rows_.empty()) services_.messenger.Inform("基準タイムデータがありません");
}

Result KijunTimeEditor::Add(const QString& joName, const QString& trackName, const QString& kyori) {
  // The fallback of -1 makes a missing or unreadable distance fail the range check below.
  const int metres = ToInt(kyori, -1);
  if (metres < 0 || metres > Largest4Digits) {
    services_.messenger.Inform("距離を入力してください");
    return Result::NoData;
  }
  const Sjis course = CourseKey(JoNameToCode(joName), TrackNameToCode(trackName), metres);
  if (std::ranges::any_of(rows_, [&](const KijunRow& row) { return row.course == course; })) {
    services_.messenger.Inform("既に同じコースが存在します");
    return Result::Ignored;
  }
  // The new row goes to the end; the rows are sorted again only by the next Load.
  rows_.push_back({course, {}, true});
  modified_ = true;
  return Result::Ok;
}

bool KijunTimeEditor::Delete(int row) {
  // The range is checked first, so a row that does not exist raises no question.
  if (row < 0 || row >= std::ssize(rows_) || !Confirm("選択している行を削除します。\r\nよろしいですか？")) return false;
  rows_.erase(rows_.begin() + row);
  modified_ = true;
  return true;
}

void KijunTimeEditor::SetTime(int row, const QString& time) {
  rows_.at(row).time = time;
  rows_.at(row).own = true;
  modified_ = true;
}

KijunTimeEditor::SaveOutcome KijunTimeEditor::Save() try {
  if (!Confirm("基準タイムを登録します。\r\nよろしいですか？")) return {};
  // All rows are checked before anything is written, so a refused time leaves both files as they
  // were.
  if (const auto bad = std::ranges::find_if_not(rows_, HasValidTime); bad != rows_.end()) {
    services_.messenger.Warn("タイムの秒の位は60秒を超えない範囲で入力してください");
    return {.badRow = bad - rows_.begin()};
  }
  std::vector<Sjis> lines;
  std::vector<Sjis> own;
  for (const KijunRow& row : rows_) {
    lines.push_back(row.course);
    lines.back().PutNumber(KijunLine::Time, ToInt(row.time));
    if (row.own) own.push_back(lines.back());
  }
  // A deleted course is kept as the course alone, or the next download would bring it back.
  std::vector<Sjis> deleted = tables_.DeletedKijunCourses();
  // With A, B and C loaded, D deleted earlier and B deleted now, the union is A to D, and B and D
  // have no row, so they are kept as deleted. Adding D again gives it a row and takes it off.
  deleted.insert(deleted.end(), loadedCourses_.begin(), loadedCourses_.end());
  std::ranges::sort(deleted);
  // This merges only neighbours, hence the sort before it.
  const auto [first, last] = std::ranges::unique(deleted);
  deleted.erase(first, last);
  for (const Sjis& course : deleted) {
    if (std::ranges::none_of(rows_, [&course](const KijunRow& row) { return row.course == course; }))
      own.push_back(course);
  }
  // The user's own first: should the second write fail, the next load still puts them in force.
  RewriteFile(tables_.UserKijunPath(), JoinLines(own));
  RewriteFile(tables_.KijunPath(), JoinLines(lines));
  services_.messenger.Inform("登録しました。");
  tables_.LoadKijunTime();
  // Reached only after both writes; if one throws, the changes still count as unsaved.
  modified_ = false;
  return {.saved = true};
} catch (const FileError& error) {
  services_.log.LogError(Result::Failure, "基準タイム修正 - 登録", error.what());
  return {};
}

bool KijunTimeEditor::ConfirmClose() {
  return !modified_ || Confirm("変更した基準タイムが登録されていません。\r\n登録せずに閉じますか？");
}

bool KijunTimeEditor::Confirm(const QString& question) {
  return services_.messenger.Show(MessageKind::Confirmation, question, Buttons::YesNo) == Answer::Yes;
}

}  // namespace sorvane
