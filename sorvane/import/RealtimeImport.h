#pragma once

#include <vector>

#include <QDate>

#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Sjis.h"

namespace sorvane {

class ImportMonitor;
class LinkControl;

// Real-time requests. Each gives Ok or Failure and throws nothing.
class RealtimeImport {
 public:
  RealtimeImport(LinkControl& control, const Services& services, ImportMonitor& monitor)
      : control_(control), services_(services), monitor_(monitor) {}

  // Merges the records of one request and gathers its flash records. It is no failure when there is no data.
  Result ImportRTData(const QString& dataSpec, SjisView key);
  // The day's results, weights and changes. Its flash files are replaced only when all three requests succeed and
  // bring a flash record.
  Result RequestSokuhoInfoKaisai(QDate date);
  // The day's races and entries.
  Result RequestSokuhoInfoRace(QDate date);

 private:
  int OpenRealtime(const QString& dataSpec, SjisView key);
  void PrepareSokuho(SjisView date);

  LinkControl& control_;
  const Services services_;
  ImportMonitor& monitor_;
  std::vector<Sjis> flashLines_;
};

}  // namespace sorvane
