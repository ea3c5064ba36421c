/*
 * Watches the mode buttons of the regional import window and, when code changes are chosen under a
 * control older than NVCodeChangeVersion, asks whether to install the newest one.
 */
#include "sorvane/import/ui/FormNVLink.h"

#include <QDesktopServices>
#include <QUrl>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/import/DataImport.h"
#include "sorvane/import/ui/FormAlarmDialog.h"
#include "sorvane/import/ui/ImportChoices.h"

namespace sorvane {

TfrmNVLink::TfrmNVLink(DataImport& regional, const Services& services, QWidget* parent)
    : TfrmDataLink(regional, services, parent) {
  connect(choices_, &ImportChoices::ModeChanged, this, &TfrmNVLink::rgrShoriKubunClick);
}

void TfrmNVLink::rgrShoriKubunClick() {
  if (choices_->Mode() != ImportMode::CodeChange || import_.Version() >= NVCodeChangeVersion) return;
  TfrmAlarmDialog question(this);
  question.SetLayout(470, {{30, 250}, {300, 150}});
  question.SetTexts("最新UmaConnのインストール", "コード変更データを取得するには最新のUmaConnを",
                    "インストールしてソフトを再起動してください", "最新UmaConnをインストールする", "キャンセル");
  const AlarmAnswer answer = question.Ask();
  // The mode goes back whatever the answer was, since this control cannot deliver code changes.
  // SetMode() emits ModeChanged and so enters this method again, where the first check ends the
  // nested call.
  choices_->SetMode(ImportMode::Differential);
  if (answer != AlarmAnswer::Ok) return;

  const QString installer = WebAddress(services_.config.RegionalProviderHost, NVInstallerPath);
  if (!installer.isEmpty()) QDesktopServices::openUrl(QUrl(installer));
  ShowInformation(this, "ソフトを終了します");
  close();
  Q_EMIT EndRequested();
}

}  // namespace sorvane
