#pragma once

#include <memory>

#include "sorvane/foundation/store/DiskBatch.h"
#include "sorvane/foundation/store/RecordFile.h"
#include "sorvane/foundation/store/SortRefuge.h"

namespace sorvane {

class TConfig;
class TErrorLog;

// What the files of all kinds share.
struct StoreContext {
  StoreContext(TConfig& config, TErrorLog& log);

  // Opens a data file, and drops a trailing piece that is shorter than a record.
  std::unique_ptr<RecordFile> OpenDataFile(RecordKind kind, const QString& path);
  // Saves the settings, which hold the rebuild flags. Throws FileError.
  void SaveFlags();
  // Tells the day log of damage or of a repair.
  void Report(const QString& text, const QString& path);

  TConfig& config;
  TErrorLog& log;
  const QString programFolder;
  AddressSpace addressSpace;
  DiskBatch unflushed;
  SortRefuge refuge;
  // The file whose failure dropped records that had been accepted, until the writer is told.
  QString lostRecordsOf;
};

}  // namespace sorvane
