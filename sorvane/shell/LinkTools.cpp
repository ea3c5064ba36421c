#include "sorvane/shell/LinkTools.h"

#include <QDir>

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/ui/FormProgress.h"
#include "sorvane/shell/Workspace.h"

namespace sorvane {
namespace {

// What the Tools menu says about one control.
struct ToolTexts {
  const char* propertiesWindow;
  const char* cacheQuestion;
  const char* noSavePath;
  const char* cacheDeleted;
  const char* cacheNotDeleted;
};

const ToolTexts& ToolTextsOf(LinkKind kind) {
  static constexpr ToolTexts central{
      "JV-Linkプロパティ", "JV-Linkのキャッシュファイルを全て削除します。\r\nよろしいですか？",
      "JV-Linkキャッシュファイル保存場所が見つかりません", "JV-Linkキャッシュファイルの削除完了",
      "JV-Linkキャッシュファイルの削除に失敗しました"};
  static constexpr ToolTexts regional{
      "UmaConnプロパティ", "UmaConnのキャッシュファイルを全て削除します。\r\nよろしいですか？",
      "UmaConnキャッシュファイル保存場所が見つかりません", "UmaConnキャッシュファイルの削除完了",
      "UmaConnキャッシュファイルの削除に失敗しました"};
  return kind == LinkKind::Central ? central : regional;
}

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
  workspace.LogOpening(ToolTextsOf(link.Kind()).propertiesWindow);
  link.SetUIProperties();
}

void DeleteLinkCache(QWidget* parent, DataImport& link) {
  const ToolTexts& texts = ToolTextsOf(link.Kind());
  if (!Confirm(parent, texts.cacheQuestion, Buttons::YesNo)) return;
  const QString savePath = link.GetSavePath();
  if (savePath.isEmpty()) return ShowWarning(parent, texts.noSavePath);
  bool cleared = false;
  try {
    cleared = ClearCacheFolders(parent, savePath);
  } catch (const std::exception&) {
    // A file that could not go is told as a failure, as one that stayed would be.
  }
  if (cleared)
    ShowInformation(parent, texts.cacheDeleted);
  else
    ShowWarning(parent, texts.cacheNotDeleted);
}

}  // namespace sorvane
