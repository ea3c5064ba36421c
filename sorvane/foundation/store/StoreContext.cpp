#include "sorvane/foundation/store/StoreContext.h"

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"

namespace sorvane {

StoreContext::StoreContext(TConfig& config, TErrorLog& log)
    : config(config), log(log), programFolder(config.ProgramFolder), refuge(programFolder, unflushed) {}

std::unique_ptr<RecordFile> StoreContext::OpenDataFile(RecordKind kind, const QString& path) {
  auto file = std::make_unique<RecordFile>(path, FormatOf(kind).length, addressSpace);
  if (const int bytes = file->TrailingBytes()) {
    file->DropTrailingBytes();
    Report(QString("末尾の不完全なレコード（%1バイト）を破棄しました").arg(bytes), path);
  }
  return file;
}

void StoreContext::SaveFlags() {
  // The flag must be on the disk before the kind's files change; without it a kill would leave them unrepaired.
  if (!config.SaveConfig()) throw FileError(config.SettingsFileName(), "設定ファイルを保存できません");
}

void StoreContext::Report(const QString& text, const QString& path) {
  log.AddTagged("ReadStructure", text + "：" + path);
}

}  // namespace sorvane
