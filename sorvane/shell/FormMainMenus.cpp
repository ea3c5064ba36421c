/*
 * Builds the main window's menus and carries out their entries. AddAction wraps the work of an
 * entry in Attempt, so an exception becomes an error entry in the log. Windows that stay open
 * beside the main one go through OpenOnce, while dialogs live on the stack and block in exec.
 * Saved or changed figures lead to ReloadRace, and finished imports to a refresh of the race list.
 * The workspace and the frames must exist before the menus are built, because the entries read the
 * settings and act on the frames.
 */
#include <QMenuBar>

#include "sorvane/betting/ui/FormBakenSimulation.h"
#include "sorvane/betting/ui/FormIpatNinshoCode.h"
#include "sorvane/betting/ui/FormShushiKanri.h"
#include "sorvane/betting/ui/IpatBridge.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/ui/ChildWindow.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/FormIndexRemake.h"
#include "sorvane/import/RakutenRoute.h"
#include "sorvane/import/ui/FormJVLink.h"
#include "sorvane/import/ui/FormNVLink.h"
#include "sorvane/race/ui/FormOutputTalvenor.h"
#include "sorvane/race/ui/FormYosoFacterSyukei.h"
#include "sorvane/race/ui/FrameDenma.h"
#include "sorvane/race/ui/FrameRaceBrowse.h"
#include "sorvane/shell/FormAbout.h"
#include "sorvane/shell/FormBlendSetting.h"
#include "sorvane/shell/FormKijunTimeFix.h"
#include "sorvane/shell/FormMain.h"
#include "sorvane/shell/FormOptionSetting.h"
#include "sorvane/shell/FormOutputTextFile.h"
#include "sorvane/shell/LinkTools.h"
#include "sorvane/shell/WebPages.h"
#include "sorvane/shell/Workspace.h"

namespace sorvane {

// The name serves both as object name and as the operation in the log. The lambda keeps the bare
// pointer, so pass a string literal or something else that outlives the action. The main window
// owns the action; the holder merely shows it.
QAction* TfrmMain::AddAction(QWidget& holder, const char* name, const QString& caption, std::function<void()> execute) {
  auto* action = Named<QAction>(name, caption, this);
  connect(action, &QAction::triggered, this, [this, name, execute = std::move(execute)] { Attempt(name, execute); });
  holder.addAction(action);
  return action;
}

// The arguments go to the constructor by reference with this window added last, so a window type
// needs its owner as the final parameter. They are unused when such a window is already open. The
// caller gets the window either way and may therefore connect to the same one again.
template <class Window, class... Arguments>
Window* TfrmMain::OpenOnce(const QString& windowName, Arguments&... arguments) {
  workspace_->LogOpening(windowName);
  Window* window = FindOpenWindow<Window>(*this);
  if (!window) window = new Window(arguments..., this);
  BringToFront(*window);
  return window;
}

void TfrmMain::MakeMenus() {
  menuBar()->setObjectName("mnuMain");
  AddAction(*menuBar()->addMenu("ファイル(&F)"), "actTerminate", "終了(&X)", [this] { close(); });
  MakeViewMenu(*menuBar()->addMenu("表示(&S)"));
  MakeDataMenu(*menuBar()->addMenu("データ(&D)"));
  MakeToolsMenu(*menuBar()->addMenu("ツール(&T)"));
  MakeHelpMenu(*menuBar()->addMenu("ヘルプ(&H)"));

  // No menu shows these.
  AddAction(*this, "actSokuPatNyukin", "即PAT入金(&N)", [this] { SokuPatNyukinBridge(workspace_->config, *this); });
  AddAction(*this, "actWebHelp", "操作説明 Webページ(&W)",
            [this] { OpenWebPage(this, workspace_->config, WebPage::Help); });
}

void TfrmMain::MakeViewMenu(QMenu& menu) {
  AddAction(menu, "actKakoRaceShow", "日付選択(&K)", [this] { fraRaceBrowse1_->actKakoRaceShowExecute(); });
  AddAction(menu, "actShushiKanriShow", "投票履歴(&L)",
            [this] { OpenOnce<TfrmShushiKanri>("投票履歴", workspace_->services); });
  AddAction(menu, "actBakenSimulationShow", "馬券シミュレーション(&B)", [this] {
    OpenOnce<TfrmBakenSimulation>("馬券購入シミュレーション", workspace_->services, workspace_->tables);
  })->setVisible(workspace_->config.AdminMode);
}

void TfrmMain::MakeDataMenu(QMenu& menu) {
  // The settings are read while the menu is built, not when it opens, so the enabled state is the
  // one found at start-up.
  const TConfig& config = workspace_->config;
  AddAction(menu, "actJvImport", "中央競馬データのインポート(&J)", [this] {
    actJvImportExecute();
  })->setEnabled(config.JVLinkInstalled);
  AddAction(menu, "actNvImport", "地方競馬データのインポート(&N)", [this] {
    actNvImportExecute();
  })->setEnabled(config.NVLinkInstalled);
  AddAction(menu, "actYosoFacterSyukei", "予想ファクター集計(&F)", [this] {
    auto* window = OpenOnce<TfrmYosoFacterSyukei>("予想ファクター集計", workspace_->services, workspace_->tables);
    // OpenOnce may return a window that is connected already. Without UniqueConnection, picking
    // the entry three times would make one save reload the race three times. Qt can recognise the
    // duplicate because the slot is a member function; a lambda would not work here.
    connect(window, &TfrmYosoFacterSyukei::Saved, this, &TfrmMain::ReloadRace, Qt::UniqueConnection);
  });
  AddAction(menu, "actKijunTimeFix", "基準タイム修正(&K)", [this] { actKijunTimeFixExecute(); });
  AddAction(menu, "actIndexRemake", "インデックス再作成(&I)", [this] { actIndexRemakeExecute(); });
  AddAction(menu, "actOutputTalvenor", "Talvenor出力(&V)", [this] { actOutputTalvenorExecute(); })->setVisible(false);
  AddAction(menu, "actBlendSetting", "指数ブレンド設定", [this] { actBlendSettingExecute(); });
}

void TfrmMain::MakeToolsMenu(QMenu& menu) {
  // The lambdas below capture these references and run long after this method has returned. That
  // holds because they are bound to objects inside the workspace, which lives until the shut-down.
  // A local value captured with [&] in the same way would dangle.
  TConfig& config = workspace_->config;
  DataImport& central = workspace_->imports.central;
  DataImport& regional = workspace_->imports.regional;
  AddAction(menu, "actJvLinkProperties", "JV-Linkのプロパティ(&V)", [&] {
    ShowLinkProperties(*workspace_, central);
  })->setEnabled(config.JVLinkInstalled);
  AddAction(menu, "actNvLinkProperties", "UmaConnのプロパティ(&X)", [&] {
    ShowLinkProperties(*workspace_, regional);
  })->setEnabled(config.NVLinkInstalled);
  menu.addSeparator();
  AddAction(menu, "actJVDeleteCache", "JV-Linkキャッシュ削除(&Y)",
            [&] { DeleteLinkCache(this, *workspace_, central); });
  AddAction(menu, "actNVDeleteCache", "UmaConnキャッシュ削除(&Z)",
            [&] { DeleteLinkCache(this, *workspace_, regional); });
  menu.addSeparator();
  // The version is asked for only when the link is usable. Its first character decides: a text
  // starting with 3 shows the entry, one starting with 2 hides it.
  const bool hasAccountForm = config.NVLinkUsable && ToInt(regional.GetVersionText().left(1)) >= 3;
  AddAction(menu, "actRakutenAccountChange", "楽天アカウント変更(&R)", [&] {
    RakutenRoute(regional).RakutenLoginWith("show", "form");
  })->setVisible(hasAccountForm);
  AddAction(menu, "actRakutenNyukin", "楽天入金(&A)", [&] {
    RakutenRoute(regional).RakutenNyukin();
  })->setEnabled(config.NVLinkInstalled);
  AddAction(menu, "actIpatNinshoCodeShow", "IPAT認証コード設定(&I)", [&] { TfrmIpatNinshoCode(config, this).exec(); });
  AddAction(menu, "actWebOpenInetIDNyuryoku", "INET-ID 入力画面を開く(&N)",
            [&] { OpenWebPage(this, config, WebPage::InetIdEntry); });
  menu.addSeparator();
  // A second way to the dialog that the data menu opens as actBlendSetting. It has its own object
  // name and shows in administrator mode only.
  AddAction(menu, "mnuBlendSetting", "指数ブレンド設定", [this] {
    actBlendSettingExecute();
  })->setVisible(config.AdminMode);
  AddAction(menu, "actOptionSettingShow", "オプション(&O)", [this] { actOptionSettingShowExecute(); });
}

void TfrmMain::MakeHelpMenu(QMenu& menu) {
  AddAction(menu, "actWeblog", "血統ソルヴァーン X ウェブページ(&W)",
            [this] { OpenWebPage(this, workspace_->config, WebPage::Blog); });
  menu.addSeparator();
  AddAction(menu, "actAboutShow", "血統ソルヴァーン Xのバージョン情報(&A)", [this] {
    workspace_->LogOpening("バージョン情報");
    TfrmAbout(workspace_->log, this).exec();
  });
  AddAction(menu, "actOutputTextFile", "テキストファイル出力(&T)", [this] {
    actOutputTextFileExecute();
  })->setVisible(workspace_->config.AdminMode);
}

void TfrmMain::actJvImportExecute() {
  workspace_->LogOpening("JV-Dataインポート");
  TfrmJVLink window(workspace_->imports.central, workspace_->services, this);
  // Connected before exec, which does not return until the dialog is closed. The race list is thus
  // refreshed while the dialog is still open.
  connect(&window, &TfrmDataLink::Imported, this, &TfrmMain::actBroadcastConfigChangeExecute);
  window.exec();
}

void TfrmMain::actNvImportExecute() {
  workspace_->LogOpening("地方競馬ＤＡＴＡデータインポート");
  TfrmNVLink window(workspace_->imports.regional, workspace_->services, this);
  connect(&window, &TfrmDataLink::Imported, this, &TfrmMain::actBroadcastConfigChangeExecute);
  // Queued, so that the main window closes from the event loop and not in the middle of the
  // dialog's own emitting call.
  connect(&window, &TfrmNVLink::EndRequested, this, &QWidget::close, Qt::QueuedConnection);
  window.exec();
}

// Runs as a slot of the import dialogs and brings its own Attempt, because an exception must not
// travel through Qt's signal delivery.
void TfrmMain::actBroadcastConfigChangeExecute() {
  Attempt("設定変更の即時反映", [this] { fraRaceBrowse1_->RefreshRaceList(); });
}

void TfrmMain::actKijunTimeFixExecute() {
  workspace_->LogOpening("基準タイム修正");
  TfrmKijunTimeFix editor(workspace_->services, workspace_->tables, this);
  // The race behind the editor is loaded again on each save, without waiting for the editor to
  // close.
  connect(&editor, &TfrmKijunTimeFix::Saved, this, &TfrmMain::ReloadRace);
  editor.exec();
}

void TfrmMain::actIndexRemakeExecute() {
  workspace_->LogOpening("インデックス再作成");
  TfrmIndexRemake(workspace_->services, this).exec();
}

void TfrmMain::actOutputTalvenorExecute() {
  workspace_->LogOpening("Talvenor出力");
  TConfig& config = workspace_->config;
  // A search is made only when no folder is stored. What it finds stays in the settings, which
  // ShutDown saves at the latest; if nothing is found, the user is told and no dialog opens.
  if (config.TalvenorFolder.isEmpty()) config.TalvenorFolder = config.FindTalvenorFolder();
  if (config.TalvenorFolder.isEmpty()) {
    return ShowInformation(this,
                           "Talvenorのインストールフォルダが見つかりません。\r\nTalvenorをインストールしてください。");
  }
  TfrmOutputTalvenor window(workspace_->services, workspace_->tables, this);
  window.InitDialog();
  window.exec();
}

void TfrmMain::actBlendSettingExecute() {
  workspace_->LogOpening("指数ブレンド設定");
  TfrmBlendSetting(workspace_->services, this).exec();
}

void TfrmMain::actOptionSettingShowExecute() {
  workspace_->LogOpening("オプション設定");
  // The dialog needs a name here because Changed is asked after exec has returned. The way it was
  // closed does not matter, just whether something changed.
  TfrmOptionSetting dialog(workspace_->config, this);
  dialog.exec();
  if (dialog.Changed()) ReloadRace();
}

void TfrmMain::actOutputTextFileExecute() {
  // The temporary dialog is destroyed at the end of this statement, before the output starts. The
  // wait cursor then lasts until the method returns, also when Attempt has caught an exception.
  if (TfrmOutputTextFile(workspace_->config, this).exec() != QDialog::Accepted) return;
  const WaitCursor cursor;
  Attempt("テキストファイル出力", [this] { fraDenma1_->OutputKettoAnalyze(); });
}

}  // namespace sorvane
