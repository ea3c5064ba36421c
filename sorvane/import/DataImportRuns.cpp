// The runs of a DataImport: at start-up, from the import window, and for real-time data.
#include "platform/Clock.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassMakeIndex.h"
#include "sorvane/foundation/ClassSortFileName.h"
#include "sorvane/foundation/DataPaths.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/import/CodeChanges.h"
#include "sorvane/import/DataImport.h"
#include "sorvane/import/ImportMonitor.h"
#include "sorvane/import/Pedigree.h"
#include "sorvane/import/RealtimeImport.h"
#include "sorvane/import/StoredImport.h"

namespace sorvane {
namespace {

struct StartUpImport {
  LinkKind link;
  const char* dataSpec;
  const char* title;
};

constexpr StartUpImport StartUpImports[]{
    {LinkKind::Central, "RACE", "中央競馬のレースデータインポート"},
    {LinkKind::Central, "DIFN", "中央競馬の蓄積情報データインポート"},
    {LinkKind::Central, PedigreeSpec, "中央競馬の血統情報データインポート"},
    {LinkKind::Regional, "RACE", "地方競馬のレースデータインポート"},
    {LinkKind::Regional, "DIFN", "地方競馬の蓄積情報データインポート"},
    {LinkKind::Regional, CodeChangeSpec, "地方競馬のコード変更データインポート"},
};

bool EndsRun(Result result) { return result == Result::Serious || result == Result::Exception; }

// Merging by key needs sorted files, and runners without the code changes of an unfinished run, so it waits for what a
// set-up or that run has left.
Result FinishWhatIsLeft(const Services& services, ImportMonitor& monitor) {
  const bool leftOver = FileExists(SortRefugePath(services.config.ProgramFolder)) || services.config.CodeChangeUndoFlg;
  return leftOver ? FinishLeftOverWork(services, monitor) : Result::Ok;
}

bool ReadyToMerge(const Services& services, ImportMonitor& monitor) {
  return FinishWhatIsLeft(services, monitor) == Result::Ok;
}

bool WriteBlocks(LinkControl& control, const Services& services, ImportMonitor& monitor) {
  return control.Attempt("WritePedigree5", false, [&] {
    WritePedigree5(services, monitor);
    return true;
  });
}

// Tells whether the store is ready for the run. A stop while it is made ready ends the run as a stop during a read
// does.
bool MadeReady(Result ready, ImportMonitor& monitor) {
  if (ready == Result::Cancelled) {
    monitor.AddLogLine("> ソート・インデックス作成 キャンセル");
    monitor.AddLogLine("処理を中止します");
    monitor.AddLogLine("処理結果コード = " + QString::number(CodeOf(Result::Cancelled)));
  }
  return ready == Result::Ok;
}

// Each of the two tells whether the run reached its end.
bool RunSetup(LinkControl& control, const Services& services, const ImportPlan& plan, ImportMonitor& monitor) {
  // What a set-up of the other link left unsorted is sorted by that link's rule before this one appends to it.
  if (!MadeReady(FinishWhatIsLeft(services, monitor), monitor)) return false;
  StoredImport import(control, services, monitor, plan.filter, true);
  for (const _ImportPara& para : plan.paras) {
    const Result result = import.ImportData(para);
    if (EndsRun(result) || result == Result::Failure) return false;
  }
  if (FinishLeftOverWork(services, monitor) == Result::Failure) return false;
  return control.Kind() == LinkKind::Regional || WriteBlocks(control, services, monitor);
}

bool RunSabun(LinkControl& control, const Services& services, const ImportPlan& plan, ImportMonitor& monitor) {
  const Result ready =
      control.Kind() == LinkKind::Central ? FinishLeftOverWork(services, monitor) : FinishWhatIsLeft(services, monitor);
  if (!MadeReady(ready, monitor)) return false;
  StoredImport import(control, services, monitor, plan.filter);
  for (const _ImportPara& para : plan.paras) {
    if (para.dataSpec == CodeChangeSpec && control.Version() < NVCodeChangeVersion) continue;
    if (EndsRun(import.ImportData(para))) return false;
  }
  const bool pedigrees = std::ranges::count(plan.paras, QString(PedigreeSpec), &_ImportPara::dataSpec) > 0;
  return !pedigrees || WriteBlocks(control, services, monitor);
}

}  // namespace

Result FinishLeftOverWork(const Services& services, ImportMonitor& monitor) {
  const ErrorJob errors(services.log);
  try {
    TSortFileName(services.store, monitor).SortRecordFiles();
    TMakeIndex(services.store, monitor).MakeIndexFiles();
    if (monitor.ShouldStop()) return Result::Cancelled;
    CodeChanges::Undo(services);
    return Result::Ok;
  } catch (const std::exception& error) {
    services.log.LogError(Result::Failure, "ClassSortFileName - ソート・インデックス作成", error.what());
    return Result::Failure;
  }
}

void DataImport::ImportAtStartUp(ImportMonitor& monitor, bool administrator) {
  if (!ReadyToMerge(services_, monitor)) return;
  const ErrorJob errors(services_.log);
  StoredImport stored(control_, services_, monitor);
  for (const auto& [link, dataSpec, title] : StartUpImports) {
    if (link != Kind()) continue;
    control_.Log(title);
    const Result result = stored.ImportData({dataSpec});
    if (EndsRun(result)) {
      control_.Log(title + QString("結果コード：%1").arg(CodeOf(result)));
      continue;
    }
    if (dataSpec == QString(PedigreeSpec)) WriteBlocks(control_, services_, monitor);
    services_.config.SaveConfig();
  }

  const QDate today = services_.clock.Today();
  RealtimeImport realtime(control_, services_, monitor);
  std::ignore = realtime.RequestSokuhoInfoRace(today);
  std::ignore = realtime.RequestSokuhoInfoKaisai(today);
  if (Kind() == LinkKind::Central) return;
  std::ignore = realtime.RequestSokuhoInfoRace(today.addDays(2));
  if (administrator) std::ignore = realtime.RequestSokuhoInfoRace(today.addDays(3));
}

void DataImport::RunImport(const ImportPlan& plan, ImportMonitor& monitor) {
  monitor.ClearStop();
  const ErrorJob errors(services_.log);
  monitor.AddLogLine(control_.Traits().runStart);
  const auto run = plan.mode == ImportMode::Setup ? RunSetup : RunSabun;
  if (!run(control_, services_, plan, monitor)) return;
  monitor.AddLogLine({});
  monitor.AddLogLine(control_.Traits().runEnd);
  services_.config.SaveConfig();
}

Result DataImport::ImportRTData(const QString& dataSpec, SjisView key) {
  ImportMonitor unseen;
  if (!ReadyToMerge(services_, unseen)) return Result::Failure;
  return RealtimeImport(control_, services_, unseen).ImportRTData(dataSpec, key);
}

Result DataImport::RequestSokuhoInfoKaisai(QDate date) {
  ImportMonitor unseen;
  if (!ReadyToMerge(services_, unseen)) return Result::Failure;
  return RealtimeImport(control_, services_, unseen).RequestSokuhoInfoKaisai(date);
}

}  // namespace sorvane
