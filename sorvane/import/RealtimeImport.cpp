/*
 * Fetches real-time data one request at a time: open the link, read its records into fresh tables,
 * finish them, close the link. The requests for a day first clear the gathered flash lines and
 * make sure the day's folder exists, then call the import for one or more data specs. Flash lines
 * pile up in a member across those calls, and for the three-part request they are written out
 * together at the end. Exceptions become log entries and a Failure.
 */
#include "sorvane/import/RealtimeImport.h"

#include <QScopeGuard>

#include "platform/Clock.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/import/ClassTables.h"
#include "sorvane/import/FlashFiles.h"
#include "sorvane/import/ImportPlan.h"
#include "sorvane/import/LinkControl.h"
#include "sorvane/import/ReadLoop.h"

namespace sorvane {
namespace {

struct FlashRequest {
  const char* dataSpec;
  const char* failure;
};

constexpr FlashRequest FlashRequests[]{
    {"0B12", "速報レース情報(成績確定後）取得エラー"},
    {"0B11", "速報馬体重取得エラー"},
    {"0B14", "速報開催情報(一括)取得エラー"},
};

constexpr char RaceInfoSpec[] = "0B15";

}  // namespace

Result RealtimeImport::ImportRTData(const QString& dataSpec, SjisView key) {
  try {
    // Set before the open, so the link is closed after a failed open and after an exception too.
    // Being declared first, it runs last, when the tables are already gone.
    const auto close = qScopeGuard([this] { control_.CloseLink(); });
    const int opened = OpenRealtime(dataSpec, key);
    // NoData counts as success, which lets a series of requests go on to its next data spec.
    if (opened != platform::LinkCode::Ok) return opened == platform::LinkCode::NoData ? Result::Ok : Result::Failure;

    TTables tables(control_.Kind(), services_, monitor_, false);
    tables.RefuseQuietly();
    const auto takes = [this](SjisView type) { return RecordFilter().FilterRecordType(control_.Kind(), type); };
    const bool complete = ReadLoop(control_.Get(), tables, monitor_, takes).ReadData() == 0;
    // The lines are added to those of earlier requests, even when the read broke off. The result
    // below then tells the caller not to use them.
    std::ranges::copy(tables.FlashLines(), std::back_inserter(flashLines_));
    return tables.Finish(complete, true) == Result::Ok && complete ? Result::Ok : Result::Failure;
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Exception, control_.Named("FormDownload%1 - Import%1RTData"), error.what(),
                           "開催日 = " + key.ToText());
    return Result::Failure;
  }
}

Result RealtimeImport::RequestSokuhoInfoKaisai(QDate date) {
  const Sjis key = DateKey(date);
  control_.Log("速報開催情報取得メソッド");
  try {
    PrepareSokuho(key);
    // The first failure ends the series, so the flash files are not rewritten from part of the
    // lines.
    for (const FlashRequest& request : FlashRequests) {
      if (ImportRTData(request.dataSpec, key) == Result::Ok) continue;
      control_.Log(request.failure);
      return Result::Failure;
    }
    // All three requests can succeed with no data. There is then nothing to write, and the
    // existing files stay as they are.
    if (flashLines_.empty()) return Result::Failure;
    FlushSokuhoFiles(services_.config.ProgramFolder, control_.Kind(), key, flashLines_);
    return Result::Ok;
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Exception, control_.Named("Form%1Link - 速報データ取得"), error.what(),
                           "開催日 = " + key.ToText());
    return Result::Failure;
  }
}

Result RealtimeImport::RequestSokuhoInfoRace(QDate date) {
  const QString area = control_.Traits().area;
  control_.Log(area + "速報レース情報取得メソッド");
  try {
    PrepareSokuho(DateKey(date));
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Exception, control_.Named("Form%1Link - 速報データ取得（RequestSokuhoInfoRace）"),
                           error.what(), "開催日 = " + ShortDateText(date));
    return Result::Failure;
  }
  if (ImportRTData(RaceInfoSpec, DateKey(date)) != Result::Ok) {
    control_.Log(area + "速報レース情報(出走馬名表～）取得エラー");
    return Result::Failure;
  }
  // The day noted is the clock's today, not the date that was asked for, and it is set only after
  // a successful import.
  TConfig& config = services_.config;
  (control_.Kind() == LinkKind::Central ? config.Date0B15JV : config.Date0B15NV) =
      DateKey(services_.clock.Today()).ToText();
  return Result::Ok;
}

// An exception from the control ends here and comes back as a code, which the caller turns into
// Failure. Only the central control is initialised again after it.
int RealtimeImport::OpenRealtime(const QString& dataSpec, SjisView key) {
  control_.Log("速報系ダウンロード実行（" + dataSpec + "," + key.ToText() + "）");
  try {
    control_.Init();
    return control_->RTOpen(dataSpec, key.ToText());
  } catch (const std::exception&) {
    const bool central = control_.Kind() == LinkKind::Central;
    control_.Log(central ? "速報系ダウンロード 例外発生" : "速報系ダウンロード　例外発生：リターンコード：0");
    if (central) control_.InitAgain();
    return CodeOf(Result::Exception);
  }
}

// The import only appends to the flash lines, so those of an earlier request have to go first.
void RealtimeImport::PrepareSokuho(SjisView date) {
  flashLines_.clear();
  EnsureFolder(FlashFolder(services_.config.ProgramFolder, date));
}

}  // namespace sorvane
