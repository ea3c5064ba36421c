#include "sorvane/import/ClassTables.h"

#include <QFileInfo>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/DataPaths.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/foundation/jString.h"
#include "sorvane/import/FlashFiles.h"
#include "sorvane/import/ImportMonitor.h"
#include "sorvane/import/ImportPlan.h"
#include "sorvane/import/MergeRules.h"

namespace sorvane {
namespace {

// From this data kind on, a race's results are final.
constexpr int FinalDataKubun = 7;

void RequireLength(SjisView record, bool fits) {
  if (fits && record.Bytes().ends_with(CrLf.Bytes())) return;
  throw RecordError("レコード長が不正です（" + std::to_string(record.size()) + "バイト）");
}

// Odds and code changes count only with a data kind that is a number above 0.
bool HasDataKubun(SjisView record) { return record[RecordHead::DataKubun].ToInt() != 0; }

SjisView WithoutCrLf(SjisView record) {
  return record.Bytes().ends_with(CrLf.Bytes()) ? record.Left(record.size() - CrLf.size()) : record;
}

// As much of a record as the splash or a box has room for.
QString HeadText(SjisView record) { return JCopy(WithoutCrLf(record), 1, 64).ToText(); }

// As much of a record as its error entry quotes.
Sjis DetailOf(SjisView record) {
  const SjisView type = record[RecordHead::Type];
  if (type == "NU") return BuildUMFromNU(record);
  if (type == "TC") return Sjis(record.Left(19));
  return Sjis(type == "RA" || type == "SE" || type == "HR" || type == "SK" ? record.Left(30) : record);
}

// Whether a line could be added to the file, which is left as it was.
bool CanAppendTo(const QString& path) {
  const bool existed = QFileInfo::exists(path);
  try {
    EnsureFolder(QFileInfo(path).path());
  } catch (const FileError&) {
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::Append)) return false;
  file.close();
  return existed || file.remove();
}

// The step of opening a record file at which writing `record` to `path` fails, in the order in which the store takes
// them; null when every step succeeds, so that it was the writing itself that failed.
const char* FailingOpeningStep(const Services& services, RecordKind kind, const QString& path, bool setupMode,
                               bool secondCopy) {
  // A set-up lists a file to be sorted before its first record goes in.
  if (setupMode && !CanAppendTo(SortRefugePath(services.config.ProgramFolder))) return "更新ファイル追加前";
  const QFileInfo file(path);
  if (!QFileInfo(file.path()).isDir()) return "ディレクトリ作成前";
  if (!file.exists()) return "ファイル作成前";
  QFile stream(path);
  if (!stream.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return secondCopy ? "fs2初期化前" : "fs初期化前";
  // Outside a set-up, a day file is merged into in memory, so it is read whole first.
  if (!setupMode && !IsIndexed(kind) && stream.readAll().size() != stream.size()) return "ファイル読込前";
  return nullptr;
}

}  // namespace

TTables::TTables(LinkKind link, const Services& services, ImportMonitor& monitor, bool setupMode)
    : link_(link),
      services_(services),
      monitor_(monitor),
      setupMode_(setupMode),
      refuge_(services.config.ProgramFolder) {}

Result TTables::ReflectRecord(SjisView record) {
  if (monitor_.HasStatusLine()) monitor_.SetStatusText(TraitsOf(link_).area + HeadText(record));
  onSecondCopy_ = false;
  try {
    Dispatch(record[RecordHead::Type], record);
    return Result::Ok;
  } catch (const RecordError& error) {
    // A changed layout spoils every record of its type; one box says enough.
    LogFailure(record, error.what(), !std::exchange(refusedBefore_, true));
    return Result::Ignored;
  } catch (const std::exception& error) {
    // A file that cannot be opened has a box of its own, which comes once the failure is in the day log.
    const QString opening = OpeningFailure(record);
    LogFailure(record, error.what(), opening.isEmpty());
    if (!opening.isEmpty()) services_.messenger.Error(opening);
    return Result::Failure;
  }
}

Result TTables::Finish(bool complete, bool durable) {
  try {
    if (complete) codeChanges_.Apply(services_, monitor_);
    codeChanges_.KeepOrder(services_);
    refuge_.Flush();
    durable ? services_.store.Flush() : services_.store.WriteOut();
    return Result::Ok;
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Failure, Operation("CloseOutFile"), error.what());
    return Result::Failure;
  }
}

void TTables::Dispatch(SjisView type, SjisView record) {
  const RecordRoute* route = RouteOf(type);
  if (!route) return;
  using Reflection = RecordRoute::Reflection;
  switch (route->reflection) {
    case Reflection::Runner: return ReflectSEText(record);
    case Reflection::Pedigree: return ReflectSKText(record);
    case Reflection::RegionalHorse: return ReflectNUText(record);
    case Reflection::CodeChange: return ReflectCDText(record);
    case Reflection::StartTime: return ReflectSokuhoTC(record);
    case Reflection::Flash: return AddSokuhoLine(record);
    case Reflection::CentralStore:
      if (link_ == LinkKind::Regional) return;
      [[fallthrough]];
    case Reflection::Store: return Store(*RecordKindOfType(type), record);
    case Reflection::None: return;
  }
}

void TTables::Store(RecordKind kind, SjisView record) {
  RequireLength(record, record.size() == FormatOf(kind).length);
  if (setupMode_) {
    if (!TReadStructure::Skips(kind, record)) services_.store.Append(kind, record, link_);
  } else if (IsIndexed(kind) || HasDataKubun(record)) {
    Merge(kind, record);
  }
}

void TTables::Merge(RecordKind kind, SjisView record) {
  services_.store.Merge(kind, record, [link = link_, kind](SjisView stored, SjisView received) {
    return Replaces(link, kind, stored, received);
  });
}

void TTables::ReflectSEText(SjisView record) {
  // A runner that comes after stored code changes takes them on, as it would have if it had come before them.
  if (!storedChanges_) storedChanges_.emplace().LoadStored(services_);
  const std::optional<Sjis> rewritten = storedChanges_->Rewritten(record);
  const SjisView runner = rewritten ? SjisView(*rewritten) : record;
  Store(RecordKind::SE, runner);
  onSecondCopy_ = true;
  Store(RecordKind::SD, runner);
}

void TTables::ReflectSKText(SjisView record) {
  RequireLength(record, record.size() == SK::Length);
  refuge_.Add(record[SK::HorseId]);
  Store(RecordKind::SK, BuildSKRecord(record));
}

void TTables::ReflectNUText(SjisView record) {
  RequireLength(record, WithoutCrLf(record).size() >= NU::MinLength);
  Store(RecordKind::UM, BuildUMFromNU(record));
}

void TTables::ReflectCDText(SjisView record) {
  RequireLength(record, record.size() == CD::Length);
  if (!HasDataKubun(record)) return;
  const Record stored = services_.store.Find(RecordKind::CD, record[CD::MakeDate] + record[CD::Key]);
  // A change that is stored with the same old code was applied when it first came: fetched again, it changes no runner.
  const bool applied = !stored.empty() && stored[CD::OldCode] == record[CD::OldCode];
  if (!applied) codeChanges_.Add(services_, record, stored);
  Merge(RecordKind::CD, record);
}

void TTables::ReflectSokuhoTC(SjisView record) {
  RequireLength(record, record.size() == TC::Length);
  Sjis race(services_.store.Find(RecordKind::RA, RaceKeyOf(record)));
  if (race.empty() || race[RA::DataKubun].ToInt() >= FinalDataKubun) return;
  race.Put(RA::HassoTime, record[TC::HassoTime]);
  services_.store.Overwrite(RecordKind::RA, race);
}

void TTables::AddSokuhoLine(SjisView record) {
  const SjisView line = WithoutCrLf(record);
  if (!NamesFlashFile(line)) throw RecordError("場コードまたはレース番号が不正です");
  flashLines_.emplace_back(line);
}

QString TTables::Operation(const QString& step) const {
  return QString("ClassTables") + TraitsOf(link_).letters + " - " + step;
}

void TTables::LogFailure(SjisView record, const QString& message, bool showBox) {
  const SjisView type = record[RecordHead::Type];
  QString step = "Reflect" + (onSecondCopy_ ? "SD" : type == "NU" ? "UM" : type.ToText()) + "Text";
  if (type == "TC") step = "ReflectSokuhoTC";
  if (IsFlashType(type)) step = "AddSokuhoLine";
  const QString detail = WithoutCrLf(DetailOf(record)).ToText();
  if (showBox)
    services_.log.LogError(Result::Failure, Operation(step), message, detail);
  else
    services_.log.LogErrorQuiet(Result::Failure, Operation(step), message, detail);
  services_.log.AddLine(WithoutCrLf(record).ToText());
}

// When the record's file is one that cannot be opened, the text that tells so; else an empty one.
QString TTables::OpeningFailure(SjisView record) {
  const std::optional<RecordKind> kind = onSecondCopy_ ? RecordKind::SD : RecordKindOfType(record[RecordHead::Type]);
  if (!kind) return {};
  const Sjis stored = kind == RecordKind::SK ? BuildSKRecord(record) : Sjis(record);
  const QString path = GetRecordFileName(services_.config.ProgramFolder, *kind, stored);
  const char* step = FailingOpeningStep(services_, *kind, path, setupMode_, onSecondCopy_);
  if (!step) return {};
  return "例外発生\r\n" + Operation(onSecondCopy_ ? "OpenOutFile2" : "OpenOutFile") + "\r\nファイル名 = " + path +
         "\r\n" + step + "\r\n" + HeadText(record);
}

}  // namespace sorvane
