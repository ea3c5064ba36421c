#pragma once

#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/import/ImportPlan.h"

namespace sorvane {

class ImportMonitor;
class LinkControl;

// The import of stored data, as opposed to real-time data: download, read and time stamp, one data spec at a time.
class StoredImport {
 public:
  StoredImport(LinkControl& control, const Services& services, ImportMonitor& monitor, RecordFilter filter = {},
               bool setupMode = false)
      : control_(control), services_(services), monitor_(monitor), filter_(filter), setupMode_(setupMode) {}

  // Ok: all is stored, or there is nothing new. Cancelled: the read was stopped or failed. Failure: the download was
  // stopped or failed. Serious and Exception: no further data spec should be tried. The spec's time stamp advances
  // only when all its records are on disk.
  Result ImportData(_ImportPara para);

 private:
  Result Fetch(const _ImportPara& para);
  Result OpenData(const _ImportPara& para);
  int WaitDownload();
  int ReadData(const _ImportPara& para);
  Result Conclude(const _ImportPara& para, Result download, int read);

  LinkControl& control_;
  const Services services_;
  ImportMonitor& monitor_;
  const RecordFilter filter_;
  const bool setupMode_;
  platform::DataLink::Opened opened_;
  bool racesBehind_ = false;
  std::int64_t refused_ = 0;  // records of the last read
};

// The time stamp of the last file imported of a data spec; empty for one that the settings do not keep.
QString LastFileTimestamp(const TConfig& config, LinkKind link, const QString& dataSpec);

}  // namespace sorvane
