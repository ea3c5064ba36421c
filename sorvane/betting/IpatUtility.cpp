#include "sorvane/betting/IpatUtility.h"

#include <map>
#include <set>
#include <span>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include "platform/Disk.h"
#include "platform/SafeFile.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/CommaList.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/store/DiskBatch.h"

namespace sorvane {
namespace {

// A raw log that a move has taken on keeps this mark in its name until it is deleted.
constexpr const char* ClaimMark = ".claim-";

QString NotOnDiskReason() { return platform::IsDiskFull() ? platform::DiskFullReason() : "ディスクに書き込めません"; }

std::optional<DayFileKind> KindOfTag(std::string_view tag) {
  if (tag.starts_with("BETGATELOG")) return DayFileKind::Central;
  if (tag.starts_with("XRAKULOG")) return DayFileKind::Regional;
  if (tag.starts_with("BETGATEWIN5LOG")) return DayFileKind::Win5;
  return std::nullopt;
}

std::optional<DayFileKind> KindOfTag(SjisView tag) { return KindOfTag(tag.Bytes()); }
std::optional<DayFileKind> KindOfTag(const QString& tag) { return KindOfTag(tag.toStdString()); }

// The raw logs, central ones first, each under the name that it is moved by. A name is claimed once, by a rename to a
// name that no later log can have, so that the origins of the lines moved from it stay unique.
//
// The new names are on disk before it returns: the day files name them as the origins of their lines, and a power cut
// that took a claim back would have the log moved again under another name.
QStringList ClaimRawLogs(const QString& folder) {
  QStringList claimed;
  bool renamed = false;
  const QStringList names = ListFiles(folder);
  for (const char* prefix : {"ipat", "nar"}) {
    for (const QString& name : names) {
      if (!name.startsWith(prefix, Qt::CaseInsensitive)) continue;
      QString claim = name;
      if (!name.contains(ClaimMark)) {
        claim += ClaimMark + QUuid::createUuid().toString(QUuid::Id128);
        if (!QFile::rename(folder + '/' + name, folder + '/' + claim))
          throw FileError(folder + '/' + name, "名前を変更できません");
        renamed = true;
      }
      claimed << claim;
    }
  }
  if (renamed && !platform::FlushFolder(folder)) throw FileError(folder, NotOnDiskReason());
  return claimed;
}

QString OriginOf(const QStringList& fields) {
  return fields.size() > DayFileField::Origin ? fields[DayFileField::Origin] : QString();
}

// A line on its way into a day file.
struct MovedLine {
  QString origin;
  Sjis text;
};

QString DayFilePath(const QString& folder, DayFileKind kind, SjisView raceDate) {
  return DayFilePath(folder, kind, raceDate.ToText());
}

// The lines of the raw logs in `folder`, by the day file that they go to. Nearly every line of a log goes where the
// line before it went, so that day file is found without a search.
class DayFileLines {
 public:
  explicit DayFileLines(const QString& folder) : folder_(folder) {}

  std::vector<MovedLine>& Of(DayFileKind kind, SjisView raceDate) {
    if (!last_ || kind != lastKind_ || raceDate != lastDate_) {
      last_ = &files_[DayFilePath(folder_, kind, raceDate)];
      lastKind_ = kind;
      lastDate_ = Sjis(raceDate);
    }
    return *last_;
  }

  const std::map<QString, std::vector<MovedLine>>& All() const { return files_; }

 private:
  const QString& folder_;
  std::map<QString, std::vector<MovedLine>> files_;
  std::vector<MovedLine>* last_ = nullptr;
  DayFileKind lastKind_{};
  Sjis lastDate_;
};

// Puts the next version of the day file, with those of `lines` whose origin it does not hold yet after its own, in
// the batch; nothing when it holds them all.
void AddToDayFile(const QString& path, const std::vector<MovedLine>& lines, DiskBatch& batch,
                  const DayFilePreparer& prepare) {
  std::vector<Sjis> kept = FileExists(path) ? ReadLines(path) : std::vector<Sjis>();
  std::set<QString> origins;
  for (const Sjis& line : kept) origins.insert(OriginOf(SplitCommaList(line.ToText())));
  const std::size_t before = kept.size();
  for (const MovedLine& line : lines)
    if (!origins.contains(line.origin)) kept.push_back(line.text);
  if (kept.size() == before) return;
  if (prepare) prepare(path, kept);
  EnsureFolder(QFileInfo(path).path());
  batch.AddReplacement(path, JoinLines(kept));
}

// The folders above a folder of day files that a move is to make: TohyoLog/yyyy and TohyoLog/yyyy/mm hold the names.
QSet<QString> ParentsOfNewFolders(const QString& folder, const std::map<QString, std::vector<MovedLine>>& dayFiles) {
  QSet<QString> parents;
  for (const auto& [dayFile, moved] : dayFiles) {
    for (QString made = QFileInfo(dayFile).path(); made != folder && !QFileInfo(made).isDir();
         made = QFileInfo(made).path()) {
      parents.insert(QFileInfo(made).path());
    }
  }
  return parents;
}

void SkipNoDate(SjisView line, TErrorLog& log) {
  log.AddTagged("投票履歴", "レース日付が日付でない投票ログを除外しました：" + line.ToText());
}

// The day file's line of the fields, which end in the origin, to be set to `origin`.
Sjis JoinedLine(QStringList& fields, const QString& origin) {
  fields[DayFileField::Origin] = origin;
  return Sjis::FromText(JoinCommaList(fields));
}
Sjis JoinedLine(const std::vector<SjisView>& fields, const QString& origin) {
  Sjis text;
  for (const SjisView field : std::span(fields).first(DayFileField::Origin)) {
    text += field;
    text += ',';
  }
  text += Sjis::FromText(origin);
  return text;
}

// Puts the day file's line of a raw log line, whose fields are `fields`, with the lines of its day file: the raw
// fields, "0" in those of the day file that it lacks, and where it came from. The race date may lack the 0 of a month
// of one digit. A line with an unknown tag is dropped; one whose race date is no date goes to the day log instead.
// `Fields` is a QStringList, or for a plain line the views of its bytes, which are what its texts are.
template <typename Fields>
void TakeLine(Fields fields, SjisView line, const QString& origin, TErrorLog& log, DayFileLines& byDayFile) {
  const auto kind = KindOfTag(fields[BetLogField::Tag]);
  if (!kind) return;
  fields.reserve(DayFileField::Origin + 1);
  while (std::ssize(fields) < BetLogField::Count) fields.push_back({});
  auto& raceDate = fields[BetLogField::RaceDate];
  Sjis widened;
  SjisView date;
  if constexpr (std::is_same_v<Fields, QStringList>) {
    if (raceDate.size() == 7) raceDate.insert(4, '0');
    widened = Sjis::FromText(raceDate);
    date = widened;
  } else {
    if (raceDate.size() == 7) raceDate = widened = raceDate.Left(4) + "0" + raceDate.Drop(4);
    date = raceDate;
  }
  if (!DateOfKey(date).isValid()) return SkipNoDate(line, log);
  while (std::ssize(fields) < DayFileField::Count) fields.push_back("0");
  fields.resize(DayFileField::Origin + 1);
  byDayFile.Of(*kind, date).push_back({origin, JoinedLine(fields, origin)});
}

void TakeRawLog(const QString& folder, const QString& name, TErrorLog& log, DayFileLines& byDayFile) {
  const QString path = folder + '/' + name;
  const std::vector<Sjis> lines = ReadLines(path);
  const bool plainName = SplitPlainCommaList(Sjis::FromText(name)).has_value();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QString origin = name + ':' + QString::number(i + 1);
    std::optional<std::vector<SjisView>> plain = plainName ? SplitPlainCommaList(lines[i]) : std::nullopt;
    if (plain) {
      TakeLine(*std::move(plain), lines[i], origin, log, byDayFile);
    } else {
      TakeLine(SplitCommaList(lines[i].ToText()), lines[i], origin, log, byDayFile);
    }
  }
}

}  // namespace

QString DayFilePrefix(DayFileKind kind) {
  constexpr const char* prefixes[] = {"skjra", "sknar", "skwin5"};
  return prefixes[static_cast<int>(kind)];
}

QString DayFilePath(const QString& folder, DayFileKind kind, const QString& raceDate) {
  return folder + '/' + raceDate.left(4) + '/' + raceDate.mid(4, 2) + '/' + DayFilePrefix(kind) + raceDate + ".txt";
}

Result ReorganizeBetLogs(const QString& folder, TErrorLog& log) { return ReorganizeBetLogs(folder, log, {}); }

Result ReorganizeBetLogs(const QString& folder, TErrorLog& log, const DayFilePreparer& prepare) {
  try {
    if (!QDir(folder).exists()) return Result::Ok;
    // All day files go to disk together, one wait for the disk instead of one for each, and only then are the raw
    // logs deleted.
    const QStringList claimed = ClaimRawLogs(folder);
    DayFileLines byDayFile(folder);
    for (const QString& name : claimed) TakeRawLog(folder, name, log, byDayFile);
    const QSet<QString> parents = ParentsOfNewFolders(folder, byDayFile.All());
    DiskBatch batch(DiskBatch::Flush::EachSmallFile);
    for (const auto& [dayFile, moved] : byDayFile.All()) AddToDayFile(dayFile, moved, batch, prepare);
    batch.Commit();
    // A new month's folder must be on disk as well as its day files before the logs that they hold are gone.
    for (const QString& parent : parents) {
      if (!platform::FlushFolder(parent)) throw FileError(parent, NotOnDiskReason());
    }
    for (const QString& name : claimed) {
      if (!QFile::remove(folder + '/' + name)) throw FileError(folder + '/' + name, "削除できません");
    }
    return Result::Ok;
  } catch (const std::exception& error) {
    log.LogError(Result::Exception, "投票履歴 - 投票ログ移動", DescribeException(error),
                 "投票ログは消さずに残してあり、次に投票履歴を開くか検索するときに移します");
    return Result::Exception;
  }
}

QString KaimeTextFromFlags(Kakeshiki type, const Legs& legs) {
  QStringList texts;
  for (int leg = 0; leg < MaxLegs; ++leg) {
    QStringList numbers;
    for (const int number : legs[leg]) numbers << QString::number(number);
    if (leg == 0 || !numbers.isEmpty()) texts << numbers.join(',');
  }
  return texts.join(IsOrdered(type) ? ">" : "-");
}

int CharToNumber(QChar code) { return code.isDigit() ? code.digitValue() : code.unicode() - 55; }

}  // namespace sorvane
