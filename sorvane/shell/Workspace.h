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

// The objects that the main window owns for a whole run. Making it reads the settings. Destroying it is the shut-down:
// the store is closed, the settings are saved and the day log is written, whichever way the program ends.
class Workspace {
  struct LoadedConfig : TConfig {
    LoadedConfig(const QString& programFolder, const platform::Clock& clock, Messenger& messenger);
  };

 public:
  Workspace(const QString& programFolder, const platform::Clock& clock);
  ~Workspace();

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
};

}  // namespace sorvane
