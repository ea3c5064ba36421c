/*
 * Settles for the central and the regional link whether it is set up, declined or still to be
 * asked about, and writes the answer straight into the settings. One path tests the links already
 * set up; the other asks about those still NotSetUp. The validity check relies on the installed
 * flags, so the probes must run before it, whereas the first set-up probes each link itself. A
 * step that returns Course::End asks the caller to stop the program.
 */
#include "sorvane/shell/LinkSetup.h"

#include "sorvane/betting/ui/FormIpatNinshoCode.h"
#include "sorvane/foundation/ui/FormProgress.h"
#include "sorvane/import/ui/FormAlarmDialog.h"
#include "sorvane/shell/LinkTools.h"
#include "sorvane/shell/WebPages.h"
#include "sorvane/shell/Workspace.h"

namespace sorvane {
namespace {

namespace LinkCode = platform::LinkCode;

constexpr const char* CentralCaption = "中央競馬のセットアップ";
constexpr const char* RegionalCaption = "地方競馬のセットアップ";

}  // namespace

// One link is enough; a declined one counts as not set up.
bool IsAnyLinkSetUp(const TConfig& config) {
  return config.SetupKubunJRA == SetupState::SetUp || config.SetupKubunNAR == SetupState::SetUp;
}

// Copies both states as they stand now, for RunFirstSetup to compare with later. The object must
// therefore be made before anything changes them.
LinkSetup::LinkSetup(Workspace& workspace, QWidget* owner)
    : workspace_(workspace),
      config_(workspace.config),
      owner_(owner),
      loadedCentral_(config_.SetupKubunJRA),
      loadedRegional_(config_.SetupKubunNAR) {}

void LinkSetup::CheckJVLinkInstalled() {
  config_.JVLinkInstalled = IsLinkInstalled(LinkKind::Central, config_.ProgramFolder);
}

void LinkSetup::CheckNVLinkInstalled() {
  // Usable starts out equal to installed. A failed service test later clears only the usable flag,
  // so the two can differ.
  config_.NVLinkInstalled = config_.NVLinkUsable = IsLinkInstalled(LinkKind::Regional, config_.ProgramFolder);
}

Course LinkSetup::CheckDataLinkValidity() {
  config_.JVMaintenance = false;
  if (config_.SetupKubunJRA == SetupState::SetUp && CheckCentralLink() == Course::End) return Course::End;
  if (config_.SetupKubunNAR == SetupState::SetUp) CheckRegionalLink();
  // RunFirstSetup passes over a declined link. If central has just failed and regional was
  // declined earlier, both go back to NotSetUp and are asked about again.
  if (!IsAnyLinkSetUp(config_)) config_.SetupKubunJRA = config_.SetupKubunNAR = SetupState::NotSetUp;
  return Course::GoOn;
}

Course LinkSetup::CheckCentralLink() {
  DataImport& link = workspace_.imports.central;
  if (!config_.JVLinkInstalled) {
    config_.SetupKubunJRA = SetupState::Declined;
    ShowError(owner_, "JVLinkが見つかりませんでした。");
    return Course::GoOn;
  }
  // Looked at before the service test, because a control in this state ends the start-up instead
  // of merely being declined.
  if (link.GetStatusCode() == CodeOf(Result::Exception)) {
    ShowInformation(
        owner_, "エラーを特定できません。\r\nJV-Linkの最新バージョンをインストール後に\r\nソフトを起動してください。");
    return Course::End;
  }
  const int code = TestService(link);
  // Maintenance is noted but does not cost the link its set-up state; other codes than Ok do.
  config_.JVMaintenance = code == LinkCode::Maintenance;
  if (code != LinkCode::Ok && code != LinkCode::Maintenance) {
    config_.SetupKubunJRA = SetupState::Declined;
    ShowServiceFailure(link, code);
  }
  return Course::GoOn;
}

void LinkSetup::CheckRegionalLink() {
  DataImport& link = workspace_.imports.regional;
  if (!config_.NVLinkUsable) {
    config_.SetupKubunNAR = SetupState::Declined;
    ShowError(owner_, "UmaConnが見つかりませんでした。");
  } else if (const int code = TestService(link); code != LinkCode::Ok && code != LinkCode::Maintenance) {
    // The set-up state stays SetUp here, unlike for the central link, so a later validity check
    // tests the service again.
    config_.NVLinkUsable = false;
    ShowServiceFailure(link, code);
  }
}

Course LinkSetup::RunFirstSetup() {
  SetupState& central = config_.SetupKubunJRA;
  SetupState& regional = config_.SetupKubunNAR;
  // The opening question comes only when neither link has an answer yet. Refusing it ends the
  // program with both states untouched.
  if (central == SetupState::NotSetUp && regional == SetupState::NotSetUp &&
      !Agrees("初回セットアップ", "これから血統ソルヴァーン Xの初期セットアップを行います", {}, "キャンセル")) {
    return Course::End;
  }
  if (central == SetupState::NotSetUp && SetUp(LinkKind::Central) == Course::End) return Course::End;
  if (regional == SetupState::NotSetUp && SetUp(LinkKind::Regional) == Course::End) {
    // The regional step ends with its own state still NotSetUp. Reopening a declined central link
    // puts both back at the start, so the next set-up asks about both.
    if (central == SetupState::Declined) central = SetupState::NotSetUp;
    return Course::End;
  }
  if (!IsAnyLinkSetUp(config_)) {
    central = regional = SetupState::NotSetUp;
    ShowWarning(owner_, "セットアップが完了していませんのでこのソフトを終了します");
    return Course::End;
  }
  if (central != loadedCentral_ || regional != loadedRegional_) {
    // At least one link is set up at this point, so equal states mean both are. Central SetUp with
    // regional Declined gives 中央.
    config_.RaceBrowseDispArea = central == regional ? "中央・地方" : central == SetupState::SetUp ? "中央" : "地方";
  }
  return Course::GoOn;
}

Course LinkSetup::SetUp(LinkKind kind) {
  if (kind == LinkKind::Central) {
    CheckJVLinkInstalled();
    return SetupJRA();
  }
  CheckNVLinkInstalled();
  return SetupNAR();
}

Course LinkSetup::SetupJRA() {
  // Without the control the service is not tested at all. Only Ok passes here; maintenance leads
  // to the question too.
  if (!config_.JVLinkInstalled || TestService(workspace_.imports.central) != LinkCode::Ok) return AskJRASubscription();
  SetSetupDoneJRA();
  return Course::GoOn;
}

Course LinkSetup::AskJRASubscription() {
  if (!Agrees(CentralCaption, "中央競馬やりますか？", {}, "いいえ")) {
    config_.SetupKubunJRA = SetupState::Declined;
    return Course::GoOn;
  }
  const QString line1 = "JRA-VANに加入していません";
  const QString line2 = "JRA-VAN Data Lab.の申込を行ってください";
  const QString signUp = "JRA-VANの申込ページを開く";
  AlarmAnswer answer;
  // A key can be entered only in the control's own window, so that button is offered only when the
  // control is installed.
  if (config_.JVLinkInstalled) {
    TfrmAlarmDialog3Button dialog(owner_);
    dialog.SetLayout(590, {{20, 210}, {250, 150}, {420, 150}});
    dialog.SetTexts(CentralCaption, line1, line2, signUp, "利用キーを入力する", "キャンセル");
    answer = dialog.Ask();
  } else {
    TfrmAlarmDialog dialog(owner_);
    dialog.SetLayout(420, {{20, 210}, {250, 150}});
    dialog.SetTexts(CentralCaption, line1, line2, signUp, "キャンセル");
    answer = dialog.Ask();
  }

  // The state stays NotSetUp while the user signs up, so the question comes again. Cancel leaves
  // it so too, but lets the set-up go on.
  if (answer == AlarmAnswer::Ok) {
    OpenWebPage(owner_, config_, WebPage::CentralSignUp);
    return Course::End;
  }
  if (answer == AlarmAnswer::Retry) {
    // Declined is the outcome unless the new key passes the test, in which case SetSetupDoneJRA
    // overwrites it.
    config_.SetupKubunJRA = SetupState::Declined;
    if (TestServiceWithNewKey(workspace_.imports.central)) SetSetupDoneJRA();
  }
  return Course::GoOn;
}

void LinkSetup::SetSetupDoneJRA() {
  config_.SetupKubunJRA = SetupState::SetUp;
  // The link already counts as set up; refusing to enter the IPAT code does not undo that.
  if (Agrees(CentralCaption, "中央競馬初期セットアップを行います", "IPAT認証コードを設定してください", "キャンセル")) {
    TfrmIpatNinshoCode(config_, owner_).exec();
  }
}

Course LinkSetup::SetupNAR() {
  if (config_.NVLinkInstalled && TestService(workspace_.imports.regional) == LinkCode::Ok) {
    config_.SetupKubunNAR = SetupState::SetUp;
    return Course::GoOn;
  }
  // Reached when the control is absent or its service did not answer Ok. The installed flag below
  // tells the two apart: membership for the one, the installer for the other.
  config_.NVLinkUsable = false;
  if (!Agrees(RegionalCaption, "地方競馬やりますか？", {}, "いいえ")) {
    config_.SetupKubunNAR = SetupState::Declined;
    return Course::GoOn;
  }
  if (config_.NVLinkInstalled) {
    AskNARMembership();
    return Course::GoOn;
  }
  TfrmAlarmDialog dialog(owner_);
  dialog.SetLayout(470, {{30, 250}, {300, 150}});
  dialog.SetTexts(RegionalCaption, "UmaConnがインストールされていません", {}, "UmaConnをインストールする",
                  "キャンセル");
  // Either answer ends the program, with the regional state left at NotSetUp.
  if (dialog.Ask() == AlarmAnswer::Ok) OpenWebPage(owner_, config_, WebPage::RegionalInstaller);
  return Course::End;
}

void LinkSetup::AskNARMembership() {
  TfrmAlarmDialog3Button dialog(owner_);
  dialog.SetLayout(580, {{20, 200}, {240, 150}, {410, 150}});
  dialog.SetTexts(RegionalCaption, "出馬表で馬名、騎手、調教師、オッズ、成績などを表示するには、",
                  "地方競馬ＤＡＴＡの会員登録が必要です", "地方競馬ＤＡＴＡに登録する", "利用キーを入力する",
                  "あとで登録する");
  const AlarmAnswer answer = dialog.Ask();
  // Putting it off leaves the state as it was, so a later set-up asks again.
  if (answer == AlarmAnswer::Cancel) return;
  if (answer == AlarmAnswer::Ok) {
    OpenWebPage(owner_, config_, WebPage::RegionalSignUp);
  } else {
    TestServiceWithNewKey(workspace_.imports.regional);
  }
  // Also after a refusal: a new membership takes a while to work, and every start tests it again.
  config_.SetupKubunNAR = SetupState::SetUp;
}

int LinkSetup::TestService(DataImport& link) {
  // Lives until the function returns, which keeps the message up for the whole call.
  const LongJob job(owner_, "しばらくお待ち下さい", LongJob::MessageOnly);
  return link.CheckOpen();
}

bool LinkSetup::TestServiceWithNewKey(DataImport& link) {
  ShowLinkProperties(workspace_, link);
  const int code = TestService(link);
  if (code != LinkCode::Ok) ShowServiceFailure(link, code);
  return code == LinkCode::Ok;
}

void LinkSetup::ShowServiceFailure(const DataImport& link, int code) {
  ShowError(owner_, TraitsOf(link.Kind()).area + ("競馬のデータ取得に失敗しました。\r\n" + link.GetErrorText(code)));
}

bool LinkSetup::Agrees(const QString& caption, const QString& line1, const QString& line2, const QString& refusal) {
  TfrmAlarmDialog dialog(owner_);
  dialog.SetTexts(caption, line1, line2, "はい", refusal);
  return dialog.Ask() == AlarmAnswer::Ok;
}

}  // namespace sorvane
