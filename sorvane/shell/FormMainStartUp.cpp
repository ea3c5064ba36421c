/*
 * Takes the program from the check of the folder rights to a filled race list and finished menus.
 * FormCreate runs the steps in order, and a step that returns Course::End stops the start after
 * telling the user why. Work wrapped in Attempt may fail without stopping it. One HostWaits is
 * shared by the downloads, so time lost on the first is missing for the later one, and
 * StartupTiming measures the stages for the administrator's report.
 */
#include <QDir>

#include "platform/System.h"
#include "sorvane/betting/PendingBets.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/import/ui/FormSplash.h"
#include "sorvane/race/ui/FrameRaceBrowse.h"
#include "sorvane/shell/FormMain.h"
#include "sorvane/shell/HostWaits.h"
#include "sorvane/shell/Product.h"
#include "sorvane/shell/StartupTiming.h"
#include "sorvane/shell/Workspace.h"

namespace sorvane {
namespace {

// Counts the first download too, so there are at most two repeats.
constexpr int KijunAttempts = 3;

// The least version is text, compared character by character with the link's own. This matches the
// order of the numbers as long as both have the same width and leading zeros: "0489" comes before
// "0490".
struct VersionDemand {
  const char* least;
  const char* message;
};

VersionDemand VersionDemandOf(LinkKind kind) {
  if (kind == LinkKind::Central) return {"0490", "JV-Linkをバージョン4.9.0以上に更新してください。"};
  return {"0330", "UmaConnをバージョン3.3.0以上に更新してください。"};
}

}  // namespace

// The rights are checked before the workspace is made, so a refusal there leaves workspace_ null
// and ShutDown has nothing to do. A later End leaves a workspace behind, which the destructor
// shuts down.
Course TfrmMain::FormCreate() {
  StartupTiming timing(surroundings_.clock);
  if (!platform::HasAdministratorRights(surroundings_.programFolder)) {
    ShowWarning(this, platform::RightsAreAdministrators()
                          ? QString("血統ソルヴァーン Xを右クリックして「管理者として実行」で起動し直してください")
                          : "プログラムフォルダ " + QDir::toNativeSeparators(surroundings_.programFolder) +
                                " に書き込めません。\r\nこのフォルダに書き込めるユーザーで起動し直すか、フォルダの"
                                "書き込み権限を設定してください");
    return Course::End;
  }
  workspace_ = std::make_unique<Workspace>(surroundings_.programFolder, surroundings_.clock);
  TConfig& config = workspace_->config;
  // Must be set before the frames, the imports and the menus, which all read it.
  config.AdminMode = !surroundings_.startParam.isEmpty() && surroundings_.startParam == config.AdminCode;
  // Before anything else: bets that a run which died may have bought, which the user must check before voting again.
  TellLeftPending(workspace_->services);
  if (CheckInternetConnection() == Course::End) return Course::End;

  // The splash is up before the first download, so that a slow host is never waited for on an empty screen. The main
  // window takes no input until the splash has gone.
  splash_ = new TfrmSplash;
  // Being disabled also blocks closing: closeEvent ignores the request until the splash's Closed
  // signal enables the window again.
  setEnabled(false);
  connect(splash_, &TfrmSplash::Closed, this, [this] { setEnabled(true); });
  splash_->ShowSplash({}, {}, ProductVersion);
  timing.StartTiming(StartupTiming::Kaisai);
  splash_->SetStatusText("開催ファイルダウンロード中");
  HostWaits hostWaits(*splash_, StartUpHostWait);
  workspace_->kaisaiList.GetKaisaiList(workspace_->online, &hostWaits);
  timing.StopTiming();
  if (SetUpLinks(timing) == Course::End) return Course::End;
  // Makes fraRaceBrowse1_, which is null until now and is needed for the race list below.
  MakeFrames();

  if (LoadData(timing, *splash_, hostWaits) == Course::End) return Course::End;
  splash_->SetStatusText("レースリスト設定中");
  Attempt("レースリスト設定", [this] { fraRaceBrowse1_->RefreshRaceList(); });
  // The menus look at the link settings once, so they come after SetUpLinks has checked the links.
  MakeMenus();
  splash_->SetStartUpDone();

  // The report comes last, when the stages have been timed. A failed write becomes an error entry
  // and the start still succeeds.
  if (config.AdminMode)
    Attempt("WriteStartupReport", [&] { RewriteFile(surroundings_.programFolder + "/report.txt", timing.Report()); });
  return Course::GoOn;
}

Course TfrmMain::CheckInternetConnection() {
  const TConfig& config = workspace_->config;
  // The answer is kept in the workspace, where later steps use it to skip what needs a connection.
  // Being offline ends the start only if no link has been set up yet.
  workspace_->online = surroundings_.isOnline({config.MakerHost, config.PartnerHost});
  if (workspace_->online || IsAnyLinkSetUp(config)) return Course::GoOn;
  ShowError(this,
            "インターネットに接続されていません。\r\nセットアップ完了前は必ずインターネットに接続してください。\r\nソフ"
            "トを終了します。");
  return Course::End;
}

Course TfrmMain::SetUpLinks(StartupTiming& timing) {
  // winId makes Qt create the native window now, although it is not shown yet, so the links have a
  // parent for their own dialogs.
  workspace_->imports.central.SetParentWindow(winId());
  workspace_->imports.regional.SetParentWindow(winId());
  LinkSetup setup(*workspace_, this);
  setup.CheckJVLinkInstalled();
  setup.CheckNVLinkInstalled();

  timing.StartTiming(StartupTiming::LinkTests);
  // The links are tested only when online. RunFirstSetup follows in both cases, and its answer
  // decides whether the start goes on.
  if (workspace_->online && setup.CheckDataLinkValidity() == Course::End) return Course::End;
  timing.StopTiming();
  return setup.RunFirstSetup();
}

Course TfrmMain::LoadData(StartupTiming& timing, TfrmSplash& splash, HostWaits& hostWaits) {
  Workspace& workspace = *workspace_;
  const TConfig& config = workspace.config;

  timing.StartTiming(StartupTiming::Store);
  // If Open throws, the left-over work is skipped and the start goes on to the next stage.
  Attempt("OpenDatabaseFiles", [&] {
    workspace.store.Open();
    std::ignore = FinishLeftOverWork(workspace.services, splash);  // it reports for itself
  });
  timing.StopTiming();

  if (workspace.online && config.SetupKubunJRA == SetupState::SetUp && config.JVLinkInstalled &&
      !config.JVMaintenance) {
    timing.StartTiming(StartupTiming::CentralImports);
    if (ImportAtStartUp(workspace.imports.central, splash) == Course::End) return Course::End;
    timing.StopTiming();
  }
  if (workspace.online && config.SetupKubunNAR == SetupState::SetUp && config.NVLinkUsable) {
    timing.StartTiming(StartupTiming::RegionalImports);
    if (ImportAtStartUp(workspace.imports.regional, splash) == Course::End) return Course::End;
    timing.StopTiming();
  }

  // All folders share one Attempt, so an exception at one of them also skips those after it.
  Attempt("フォルダ作成", [this] {
    for (const char* folder : {"Log", "Sokuho", "Temp", "FukuImage", "CourseImage", "Data"}) {
      EnsureFolder(surroundings_.programFolder + '/' + folder);
    }
  });

  timing.StartTiming(StartupTiming::KijunDownload);
  // The download comes before LoadAll, so that a new file is read in this same run. Offline, or
  // after failed downloads, LoadAll runs all the same.
  if (workspace.online) DownloadKijunTime(splash, hostWaits);
  timing.StopTiming();
  timing.StartTiming(StartupTiming::ReferenceFiles);
  workspace.tables.LoadAll();
  timing.StopTiming();
  return Course::GoOn;
}

// The version is checked here and not at the beginning, so an outdated link that is not going to
// import does not stop the program.
Course TfrmMain::ImportAtStartUp(DataImport& link, TfrmSplash& splash) {
  if (const VersionDemand demand = VersionDemandOf(link.Kind()); link.Version() < demand.least) {
    ShowError(&splash, demand.message);
    return Course::End;
  }
  link.ImportAtStartUp(splash, workspace_->config.AdminMode);
  return Course::GoOn;
}

void TfrmMain::DownloadKijunTime(TfrmSplash& splash, HostWaits& hostWaits) {
  for (int attempt = 1; attempt <= KijunAttempts; ++attempt) {
    // Tested before the first attempt as well, because the download of the kaisai list may have
    // used up the shared time.
    if (hostWaits.IsSpent()) {
      return workspace_->log.AddTagged(
          "DownloadKijunTime",
          Format("起動時にサーバを待つ時間（合わせて%d秒）を使い切ったため、前回のファイルを使います",
                 static_cast<int>(StartUpHostWait.count())));
    }
    splash.SetStatusText("基準タイムファイルロード中");
    if (workspace_->tables.DownloadKijunTime(&hostWaits) == Result::Ok) return;
    const QString failure = Format("基準タイムファイルダウンロード失敗リトライ%d回目", attempt);
    splash.SetStatusText(failure);
    workspace_->log.AddLine(failure);
    // A host that has just trickled for the whole wait would do so again; the file on disk serves.
    if (workspace_->tables.LastDownloadFailure() == DownloadFailure::TooSlow && !hostWaits.IsSpent()) {
      // When the shared time is spent too, this branch is passed over, and the test at the top of
      // a following attempt logs that reason instead.
      workspace_->log.AddTagged("DownloadKijunTime", "サーバの応答が遅いため再試行しません");
      return;
    }
  }
}

}  // namespace sorvane
