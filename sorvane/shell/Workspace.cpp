#include "sorvane/shell/Workspace.h"

#include "sorvane/foundation/Files.h"

namespace sorvane {

Workspace::LoadedConfig::LoadedConfig(const QString& programFolder, const platform::Clock& clock, Messenger& messenger)
    : TConfig(programFolder, clock, messenger) {
  LoadConfig();
}

Workspace::Workspace(const QString& programFolder, const platform::Clock& clock)
    : config(programFolder, clock, messenger),
      log(config, clock, messenger),
      store(config, log),
      services{config, log, store, clock, messenger} {}

Workspace::~Workspace() = default;

void Workspace::CloseDatabaseFiles() {
  try {
    store.Close();
  } catch (const FileError& error) {
    log.LogError(Result::Exception, "FormMain - CloseDatabaseFiles", error.what());
  }
}

void Workspace::LogOpening(const QString& windowName) { log.AddTagged("メインフォーム", "「" + windowName + "」起動"); }

}  // namespace sorvane
