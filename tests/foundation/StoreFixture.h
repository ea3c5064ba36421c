#pragma once

#include <gmock/gmock.h>

#include <map>

#include "sorvane/foundation/ClassMakeIndex.h"
#include "sorvane/foundation/ClassSortFileName.h"
#include "sorvane/foundation/DataPaths.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RunMonitor.h"
#include "tests/support/Records.h"
#include "tests/support/Sandbox.h"

namespace sorvane {

inline bool Always(SjisView /*stored*/, SjisView /*received*/) { return true; }
inline bool Never(SjisView /*stored*/, SjisView /*received*/) { return false; }

inline Sjis Horse(const std::string& id, const std::string& date = "20240101") {
  return NewRecord(RecordKind::UM, {{UM::HorseId, id}, {UM::MakeDate, date}});
}

// Keeps what is reported, and asks to stop once a log line ends with `stopAfter`.
class RecordingMonitor : public RunMonitor {
 public:
  bool ShouldStop() override { return stop; }
  void AddLogLine(const QString& line) override {
    lines.append(QString(line).replace('\\', '/'));
    if (!stopAfter.isEmpty() && line.endsWith(stopAfter)) stop = true;
  }
  void SetStepText(const QString& text) override { steps.append(text); }

  QStringList lines;
  QStringList steps;
  QString stopAfter;
  bool stop = false;
};

// A later run of the program in the sandbox's folder, which knows only what is in the files.
struct NextRun {
  explicit NextRun(Sandbox& box) : config(box.config.ProgramFolder, box.clock, box.messenger), store(config, box.log) {
    config.LoadConfig();
  }

  TConfig config;
  TReadStructure store;
};

inline void SortAndIndex(TReadStructure& store, RunMonitor&& monitor = {}) {
  TSortFileName(store, monitor).SortRecordFiles();
  TMakeIndex(store, monitor).MakeIndexFiles();
}

// Every record of the kind, in the order of its index.
inline std::vector<Sjis> AllRecords(TReadStructure& store, RecordKind kind) {
  std::vector<Sjis> records;
  for (const IndexLine& line : store.ListIndex(kind, {})) records.emplace_back(store.Read(line));
  return records;
}

inline Sjis Joined(const std::vector<Sjis>& records) {
  Sjis bytes;
  for (const Sjis& record : records) bytes += record;
  return bytes;
}

}  // namespace sorvane
