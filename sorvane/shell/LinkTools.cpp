#include "sorvane/shell/LinkTools.h"

#include <QDir>

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/ui/FormProgress.h"
#include "sorvane/shell/Workspace.h"

namespace sorvane {
namespace {

// Whether nothing is left afterwards.
bool ClearCacheFolders(QWidget* parent, const QString& savePath) {
  const LongJob job(parent, "キャッシュファイル削除中", LongJob::MessageOnly);
  bool cleared = true;
  for (const QString& folder : {savePath + "/data", savePath + "/cache"}) {
    ClearFolder(folder);
    cleared &= QDir(folder).isEmpty();
  }
  return cleared;
}

}  // namespace

void ShowLinkProperties(Workspace& workspace, DataImport& link) {
  workspace.LogOpening(TraitsOf(link.Kind()).product + QString("プロパティ"));
  link.SetUIProperties();
}

void DeleteLinkCache(QWidget* parent, const Workspace& workspace, DataImport& link) {
  const QString product = TraitsOf(link.Kind()).product;
  if (!Confirm(parent, product + "のキャッシュファイルを全て削除します。\r\nよろしいですか？", Buttons::YesNo)) return;
  // Asked without a control, the import would report its absence as an error of its own first.
  const bool installed = IsLinkInstalled(link.Kind(), workspace.config.ProgramFolder);
  const QString savePath = installed ? link.GetSavePath() : QString();
  if (savePath.isEmpty()) return ShowWarning(parent, product + "キャッシュファイル保存場所が見つかりません");
  bool cleared = false;
  try {
    cleared = ClearCacheFolders(parent, savePath);
  } catch (const std::exception&) {
    // A file that could not go is told as a failure, as one that stayed would be.
  }
  if (cleared)
    ShowInformation(parent, product + "キャッシュファイルの削除完了");
  else
    ShowWarning(parent, product + "キャッシュファイルの削除に失敗しました");
}

}  // namespace sorvane
