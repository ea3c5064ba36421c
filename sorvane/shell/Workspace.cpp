#include "sorvane/shell/Workspace.h"

#include <utility>

#include <QDir>

#include "platform/SafeFile.h"
#include "sorvane/foundation/Files.h"

namespace sorvane {

Workspace::LoadedConfig::LoadedConfig(const QString& programFolder, const platform::Clock& clock, Messenger& messenger)
    : TConfig(programFolder, clock, messenger) {
  LoadConfig();
}

namespace {

// Where whole files are saved, and whether in sub-folders too. Each start walks these, so none is named that no such
// save writes to: the bet history's day files are replaced by their next versions and the pictures are written by the
// links, and those folders would add thousands of files to the walk.
constexpr std::pair<const char*, bool> SavingFolders[] = {
    {"", false}, {"Data", true}, {"Temp", true}, {"Log", false}, {"TEXT", false}, {"Sokuho", true}, {"IpatLog", true},
};

}  // namespace

Workspace::Workspace(const QString& programFolder, const platform::Clock& clock)
    : config(programFolder, clock, messenger),
      log(config, clock, messenger),
      store(config, log),
      services{config, log, store, clock, messenger} {
  // The log is destroyed after everything else that saves the settings, and before the settings themselves.
  config.SetDayLog(&log);
  RemoveLeftSaves();
}

void Workspace::RemoveLeftSaves() {
  for (const auto& [folder, recursive] : SavingFolders) {
    for (const QString& path : platform::RemoveLeftSaves(config.ProgramFolder + '/' + folder, recursive)) {
      log.AddTagged("RemoveLeftSaves", "中断された保存の一時ファイルを削除しました：" + QDir::toNativeSeparators(path));
    }
  }
}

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
