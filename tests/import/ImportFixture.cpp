/*
 * Drives whole imports for tests. Hand-made records go into a link's folder as a time-stamped
 * file, an import run fetches them, and the store is read back as one map that two sandboxes can
 * be compared by. Set-up and differential runs report to the sandbox's one monitor, whose lines
 * add up until a test clears them.
 */
#include "tests/import/ImportFixture.h"

#include <filesystem>

#include <QDirIterator>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/DataPaths.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RecordLayouts.h"

namespace sorvane {

void ScriptedMonitor::StopAt(const QString& line, int polls, std::function<void()> act) {
  trigger_ = line;
  pollsLeft_ = polls;
  act_ = std::move(act);
}

void ScriptedMonitor::AddLogLine(const QString& line) {
  lines << line;
  if (!trigger_.isEmpty() && line == trigger_) triggered_ = true;
}

bool ScriptedMonitor::ShouldStop() {
  // Questions asked before the trigger line or after the stop are not counted. ClearStop() leaves
  // `stopped` set, so an import that goes on after it is not stopped a second time.
  if (triggered_ && !stopped && --pollsLeft_ == 0) {
    stopped = stopping_ = true;
    if (act_) act_();
  }
  return stopping_;
}

std::string FirstDifference(const StoreContents& a, const StoreContents& b) {
  // Both maps are sorted, so the walk ends at the first pair unlike in key or value; if `a` ends
  // sooner, the next key of `b` is the answer.
  const auto [inA, inB] = std::ranges::mismatch(a, b);
  if (inA != a.end()) return inA->first;
  return inB == b.end() ? std::string() : inB->first;
}

void ImportSandbox::RunSetup(LinkKind link) {
  const QString dataSpecs = link == LinkKind::Central ? "RACEDIFNBLDN" : "RACEDIFN";
  Link(link).RunImport({ImportMode::Setup, {{dataSpecs, "20050101000000", platform::DataLink::Option::Setup}}},
                       monitor);
}

void ImportSandbox::RunDifferential(LinkKind link) {
  Link(link).RunImport({ImportMode::Differential, SabunParams(link)}, monitor);
}

void ImportSandbox::SetTimestamps(const QString& stamp) {
  for (const char* dataSpec : {"RACE", "DIFN", "BLDN", "CHAN"}) {
    config.SetLastFileTimestampJV(dataSpec, stamp);
    config.SetLastFileTimestampNV(dataSpec, stamp);
  }
}

QString ImportSandbox::Deliver(LinkKind link, const QString& dataSpec, SjisView records) {
  // The count adds one second more per delivery, so files sent at one clock reading still get
  // rising stamps: now + 1 s, then now + 2 s.
  QString stamp = TimeStamp(clock.Now().addSecs(++deliveries_));
  FolderOf(link).WriteStored(dataSpec, records.Left(2).ToText() + "VM20240699" + stamp, records);
  return stamp;
}

void ImportSandbox::Import(LinkKind link, const QString& dataSpec, SjisView records) {
  Deliver(link, dataSpec, records);
  RunDifferential(link);
}

Sjis ImportSandbox::Stored(RecordKind kind, SjisView key) { return Sjis(store.Find(kind, key)); }

StoreContents ImportSandbox::Contents() {
  StoreContents contents;
  for (const RecordKind kind : IndexedKinds) {
    for (const IndexLine& line : store.ListIndex(kind, {})) {
      const Record record = store.Read(line);
      // Appends, so a key that the index lists twice shows as a longer value instead of hiding
      // behind the last record.
      contents[FormatOf(kind).name + std::string(KeyOf(record, FormatOf(kind).indexKey).Bytes())] += record.Bytes();
    }
  }
  for (QDirIterator files(Path("Data"), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const std::optional<DataFile> file = DataFileOfPath(files.next());
    if (!file || IsIndexed(file->kind)) continue;
    contents[FormatOf(file->kind).name + std::string(file->group.Bytes())] = ReadFile(files.filePath()).Bytes();
  }
  return contents;
}

void CopySandbox(const ImportSandbox& from, ImportSandbox& to) {
  namespace fs = std::filesystem;
  const fs::path target = to.Path(".").toStdString();
  for (const fs::directory_entry& entry : fs::directory_iterator(target)) fs::remove_all(entry.path());
  fs::copy(from.Path(".").toStdString(), target, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  to.clock.now = from.clock.now;
  to.world = from.world;
  // Has to follow the copy, or `to` would keep the settings it had before.
  to.config.LoadConfig();
}

Sjis MakeRecord(SjisView head, int length, char fill) {
  // `length` includes the CR LF, so the head may take at most `length` - 2 bytes.
  return head + Sjis(length - head.size() - CrLf.size(), fill) + CrLf;
}

Sjis RaceHeadOf(SjisView type, SjisView dataKubun, SjisView makeDate) {
  return type + dataKubun + makeDate + TheRace.Left(10) + "0301" + TheRace.Drop(10);
}

Sjis MakeRunner(int umaban, SjisView horseId, SjisView dataKubun, SjisView makeDate) {
  return MakeRecord(RaceHeadOf("SE", dataKubun, makeDate) + "1" + Sjis::FromNumber(umaban, 2) + horseId, SE::Length);
}

Sjis CodeChange(SjisView kind, int oldCode, int newCode) {
  // The new code stands before the old one in the record, the reverse of the parameters.
  return MakeRecord(
      SjisView("CD120240601") + kind + Sjis::FromNumber(newCode, 5) + " " + Sjis::FromNumber(oldCode, 5) + " ",
      CD::Length);
}

}  // namespace sorvane
