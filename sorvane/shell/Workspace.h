#pragma once

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/import/DataImport.h"
#include "sorvane/race/KaisaiList.h"
#include "sorvane/race/ReferenceTables.h"

namespace sorvane {

// The objects that the main window owns for a whole run. Making it reads the settings and deletes the copies that saves
// left when the last run was killed between their write and their rename. The main window's ShutDown closes it step
// by step; destroying it then frees the rest in the reverse order of making.
class Workspace {
  struct LoadedConfig : TConfig {
    LoadedConfig(const QString& programFolder, const platform::Clock& clock, Messenger& messenger);
  };

 public:
  Workspace(const QString& programFolder, const platform::Clock& clock);
  ~Workspace();

  // Closes the store's index files and saves its record counts. A failure is an error entry.
  void CloseDatabaseFiles();
  // Writes a day-log line in the main window's name: "「オプション設定」起動" for "オプション設定".
  void LogOpening(const QString& windowName);

  BoxMessenger messenger;
  LoadedConfig config;
  TErrorLog log;
  TReadStructure store;
  const Services services;
  DataImports imports{services};
  ReferenceTables tables{services};
  KaisaiList kaisaiList{services};
  bool online = false;  // as found at start-up

 private:
  // Deletes what killed saves left in the folders where whole files are saved, each with a day-log line.
  void RemoveLeftSaves();
};

}  // namespace sorvane
