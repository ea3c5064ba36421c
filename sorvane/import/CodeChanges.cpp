#include "sorvane/import/CodeChanges.h"

#include <unordered_map>
#include <utility>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/Disk.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/foundation/Services.h"

namespace sorvane {
namespace {

// The file groups that can hold regional runners: the decades from 1980 on, and horses without a year in their ID.
constexpr int FirstGroup = 198;
constexpr int LastGroup = 209;
constexpr SjisView YearlessGroup = "000";

// From a stored code to the one that takes its place.
using Replacements = std::unordered_map<Sjis, Sjis, SjisHash, std::equal_to<>>;

template <class Holders>
Replacements ReplacementsOf(const Holders& holders) {
  Replacements replacements;
  for (const auto& [code, storedCodes] : holders) {
    for (const Sjis& stored : storedCodes) {
      if (stored != code) replacements.emplace(stored, code);
    }
  }
  return replacements;
}

// A line of Temp/CodeChanges.dat: the runner's kind, index key and codes as they were. A change that the run stored has
// a line of "CD", its creation date and key, and the record that it replaced without its CR LF, if there was one.
namespace UndoLine {
inline constexpr Field Kind{1, 2};
inline constexpr Field Key{3, 24};  // as long for SE and SD
inline constexpr Field KisyuCode{27, SE::KisyuCode.length};
inline constexpr Field TrainerCode{KisyuCode.End() + 1, SE::TrainerCode.length};
inline constexpr int Length = TrainerCode.End();
inline constexpr Field ChangeKey{3, RaceHead::Date.length + CD::Key.length};
inline constexpr Field Replaced{ChangeKey.End() + 1, CD::Length - 2};
}  // namespace UndoLine

QString UndoPath(const Services& services) { return FindFile(services.config.ProgramFolder + "/Temp/CodeChanges.dat"); }

// Data/CD/Order.txt: a line for each change when it is first stored, the head of its record up to the old code. On one
// day a code can be given up and handed out again, so the order of the changes counts; the day files keep them by code.
namespace OrderLine {
inline constexpr Field Head{1, CD::OldCode.End()};
}  // namespace OrderLine

QString OrderPath(const Services& services) { return FindFile(services.config.ProgramFolder + "/Data/CD/Order.txt"); }

// The creation date "yyyymmdd" of the changes in the day file ".../yyyy/mmdd.DAT".
QString DateOfDayFile(const QString& path) {
  const QFileInfo file(path);
  return file.dir().dirName() + file.completeBaseName();
}

// The day files of the changes.
QStringList DayFilesBelow(const QString& folder) {
  QStringList paths;
  for (QDirIterator files(folder, {"*.DAT"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
    paths << files.next();
  return paths;
}

}  // namespace

// Takes the codes of runners before they change, and the changes before they are stored. Each line reaches the system
// before the change does, so that a kill leaves every change in the file.
class CodeChanges::UndoFile {
 public:
  explicit UndoFile(const Services& services) : services_(services), file_(UndoPath(services)) {}

  void Add(RecordKind kind, SjisView runner) {
    const RecordFormat& format = FormatOf(kind);
    Write(SjisView(format.name) + KeyOf(runner, format.indexKey) + runner[SE::KisyuCode] + runner[SE::TrainerCode] +
          CrLf);
  }

  void AddChange(SjisView change, SjisView stored) {
    const SjisView replaced = stored.empty() ? stored : stored.Left(stored.size() - CrLf.size());
    Write(SjisView("CD") + change[CD::MakeDate] + change[CD::Key] + replaced + CrLf);
  }

  // Before the rewritten runners are flushed.
  void Flush() {
    if (file_.isOpen() && !platform::FlushFile(file_)) throw FileError(file_);
  }

 private:
  void Write(const Sjis& line) {
    if (!file_.isOpen()) Open();
    if (file_.write(line.data(), line.size()) != line.size()) throw FileError(file_);
  }

  void Open() {
    EnsureFile(file_.fileName());
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) throw FileError(file_);
    // Without the setting on, the next start would not take the changes back.
    services_.config.CodeChangeUndoFlg = true;
    if (!services_.config.SaveConfig()) throw FileError(file_.fileName(), "設定ファイル書込エラー");
  }

  const Services& services_;
  QFile file_;
};

namespace {

// From a stored code to what the changes of a creation date and of all later ones make of it, by date, latest first.
using Outcomes = std::unordered_map<Sjis, std::vector<std::pair<Sjis, Sjis>>, SjisHash, std::equal_to<>>;

template <class Days, class HoldersOf>
Outcomes OutcomesOf(const Days& days, HoldersOf holdersOf) {
  Outcomes outcomes;
  Replacements later;  // the changes of the dates after the one at hand, one after the other
  for (auto day = days.rbegin(); day != days.rend(); ++day) {
    std::vector<std::pair<Sjis, Sjis>> composed;
    for (const auto& [from, to] : ReplacementsOf(holdersOf(day->second))) {
      const auto onward = later.find(to);
      composed.emplace_back(from, onward == later.end() ? to : onward->second);
    }
    for (const auto& [from, to] : composed) {
      later.insert_or_assign(from, to);
      outcomes[from].emplace_back(day->first, to);
    }
  }
  return outcomes;
}

void Replace(SjisView runner, Field field, const Outcomes& outcomes, std::optional<Sjis>& changed) {
  const auto found = outcomes.find(runner[field]);
  if (found == outcomes.end()) return;
  // The outcome of the changes from the earliest date on which the runner was made already.
  const SjisView made = runner[SE::MakeDate];
  const Sjis* outcome = nullptr;
  for (const auto& [date, to] : found->second) {
    if (date.View() < made) break;
    outcome = &to;
  }
  if (!outcome || *outcome == runner[field]) return;
  if (!changed) changed.emplace(runner);
  changed->Put(field, *outcome);
}

}  // namespace

struct CodeChanges::Rewrites {
  Outcomes jockeys;
  Outcomes trainers;
};

CodeChanges::CodeChanges() = default;
CodeChanges::~CodeChanges() = default;

void CodeChanges::Add(const Services& services, SjisView record, SjisView stored) {
  if (!undo_) undo_ = std::make_unique<UndoFile>(services);
  undo_->AddChange(record, stored);
  orderLines_ += record[OrderLine::Head] + CrLf;
  Hold(record);
}

void CodeChanges::Hold(SjisView record) {
  if (record[CD::CodeKind] == "BN") return;
  DayOfChanges& day = days_[Sjis(record[CD::MakeDate])];
  Holders& holders = record[CD::CodeKind] == "KS" ? day.jockeys : day.trainers;
  const auto holdersOf = [&holders](const Sjis& code) -> std::vector<Sjis>& {
    return holders.try_emplace(code, 1, code).first->second;
  };

  Sjis newCode;
  newCode.Put({1, SE::KisyuCode.length}, record[CD::NewCode].Trimmed());
  const std::vector<Sjis> moved = std::exchange(holdersOf(Sjis(record[CD::OldCode].Trimmed())), {});
  std::ranges::copy(moved, std::back_inserter(holdersOf(newCode)));
}

void CodeChanges::KeepOrder(const Services& services) {
  if (orderLines_.empty()) return;
  AppendToFile(OrderPath(services), orderLines_);
  orderLines_ = Sjis();
}

void CodeChanges::LoadStored(const Services& services) {
  const QString folder = services.config.ProgramFolder + "/Data/CD";
  if (!QFileInfo::exists(folder)) return;
  orderPath_ = OrderPath(services);
  for (const QString& path : DayFilesBelow(folder)) unread_.emplace_back(DateOfDayFile(path), path);
  std::ranges::sort(unread_);
}

void CodeChanges::ReadFrom(SjisView made) {
  const QString from = made.ToText();
  const auto first = std::ranges::lower_bound(unread_, from, {}, &std::pair<QString, QString>::first);
  if (first == unread_.end()) return;
  // Each stored change by its head, with its place in the order.
  std::map<Sjis, std::pair<std::size_t, Sjis>, std::less<>> changes;
  for (auto day = first; day != unread_.end(); ++day) {
    const Sjis records = ReadFile(day->second);
    for (int offset = 0; offset + CD::Length <= records.size(); offset += CD::Length) {
      const SjisView record = records.View().Drop(offset).Left(CD::Length);
      if (record[CD::DataKubun].ToInt() != 0)
        changes.try_emplace(Sjis(record[OrderLine::Head]), SIZE_MAX, Sjis(record));
    }
  }
  if (!changes.empty() && !places_) {
    std::map<Sjis, std::size_t, std::less<>> places;
    if (FileExists(orderPath_)) {
      std::size_t place = 0;
      for (Sjis& line : ReadLines(orderPath_)) places.try_emplace(std::move(line), place++);
    }
    places_ = std::move(places);
  }
  for (auto& [head, change] : changes) {
    const auto found = places_->find(head);
    if (found != places_->end()) change.first = found->second;
  }
  // By day, and on a day in the order in which they came; those that the order does not know, after, by code.
  std::vector<std::pair<std::size_t, const Sjis*>> ordered;
  ordered.reserve(changes.size());
  for (const auto& [head, change] : changes) ordered.emplace_back(change.first, &change.second);
  std::ranges::stable_sort(ordered, [](const auto& a, const auto& b) {
    return std::pair((*a.second)[CD::MakeDate], a.first) < std::pair((*b.second)[CD::MakeDate], b.first);
  });
  for (const auto& [place, record] : ordered) Hold(*record);
  unread_.erase(first, unread_.end());
  rewrites_.reset();
}

std::optional<Sjis> CodeChanges::Rewritten(SjisView runner) {
  if (runner.size() != SE::Length) return std::nullopt;
  ReadFrom(runner[SE::MakeDate]);
  if (days_.empty()) return std::nullopt;
  if (!rewrites_) {
    rewrites_ = std::make_unique<Rewrites>();
    rewrites_->jockeys = OutcomesOf(days_, [](const DayOfChanges& day) -> const Holders& { return day.jockeys; });
    rewrites_->trainers = OutcomesOf(days_, [](const DayOfChanges& day) -> const Holders& { return day.trainers; });
  }
  std::optional<Sjis> changed;
  Replace(runner, SE::KisyuCode, rewrites_->jockeys, changed);
  Replace(runner, SE::TrainerCode, rewrites_->trainers, changed);
  return changed;
}

void CodeChanges::Apply(const Services& services, Monitor& monitor) {
  const auto days = std::exchange(days_, {});
  const Outcomes jockeys = OutcomesOf(days, [](const DayOfChanges& day) -> const Holders& { return day.jockeys; });
  const Outcomes trainers = OutcomesOf(days, [](const DayOfChanges& day) -> const Holders& { return day.trainers; });
  if (!undo_) undo_ = std::make_unique<UndoFile>(services);
  UndoFile& undo = *undo_;
  if (jockeys.empty() && trainers.empty()) return undo.Flush();

  const auto update = [&](RecordKind kind, SjisView group) {
    services.store.UpdateRecords(kind, group, [&](SjisView runner) {
      std::ignore = monitor.ShouldStop();
      std::optional<Sjis> changed;
      Replace(runner, SE::KisyuCode, jockeys, changed);
      Replace(runner, SE::TrainerCode, trainers, changed);
      if (changed) undo.Add(kind, runner);
      return changed;
    });
  };
  update(RecordKind::SE, YearlessGroup);
  for (int group = FirstGroup; group <= LastGroup; ++group) {
    for (const RecordKind kind : {RecordKind::SE, RecordKind::SD}) update(kind, Sjis::FromNumber(group));
  }
  undo.Flush();
}

namespace {

// Takes a stored change out of its day file, and puts back the record that it replaced.
void UndoChange(const Services& services, SjisView line) {
  // A line cut short by a kill stands for a change that was not stored yet.
  const bool replaced = line.size() == UndoLine::Replaced.End();
  if (!replaced && line.size() != UndoLine::ChangeKey.End()) return;
  services.store.Remove(RecordKind::CD, line[UndoLine::ChangeKey]);
  if (replaced) {
    std::ignore = services.store.Merge(RecordKind::CD, Sjis(line[UndoLine::Replaced]) + CrLf,
                                       [](SjisView, SjisView) { return true; });
  }
}

}  // namespace

void CodeChanges::Keep(const Services& services) {
  services.config.CodeChangeUndoFlg = false;
  // Else the next start takes the changes back, as the time stamp was not saved either.
  if (!services.config.SaveConfig()) return;
  QFile file(UndoPath(services));
  if (file.exists() && !file.remove()) throw FileError(file);
}

void CodeChanges::Undo(const Services& services) {
  const QString path = UndoPath(services);
  if (services.config.CodeChangeUndoFlg && FileExists(path)) {
    for (const Sjis& line : ReadLines(path)) {
      if (line[UndoLine::Kind] == "CD") {
        UndoChange(services, line);
        continue;
      }
      // A kill may have cut the last line short; its runner had not changed yet.
      if (line.size() != UndoLine::Length) continue;
      const RecordKind kind = line[UndoLine::Kind] == "SD" ? RecordKind::SD : RecordKind::SE;
      Sjis runner(services.store.Find(kind, line[UndoLine::Key]));
      if (runner.empty()) continue;
      runner.Put(SE::KisyuCode, line[UndoLine::KisyuCode]);
      runner.Put(SE::TrainerCode, line[UndoLine::TrainerCode]);
      services.store.Overwrite(kind, runner);
    }
    services.store.Flush();
  }
  if (services.config.CodeChangeUndoFlg || FileExists(path)) Keep(services);
}

}  // namespace sorvane
