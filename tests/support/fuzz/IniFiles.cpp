/*
 * Loads arbitrary bytes as settings and saves them, then reads the file with a fresh `TConfig`, so
 * that nothing the first one holds in memory stands in for what it wrote.
 */
#include <QTemporaryDir>

#include "sorvane/foundation/ClassConfig.h"
#include "tests/support/Sandbox.h"
#include "tests/support/fuzz/Inputs.h"

namespace sorvane::fuzz {

void IniFiles(Bytes input) {
  const QTemporaryDir folder;
  WriteBytes(folder.filePath("sorvane.ini"), ViewOf(input));
  FixedClock clock;
  RecordingMessenger messenger;
  TConfig config(folder.path(), clock, messenger);
  config.LoadConfig();
  std::ignore = config.SaveConfig();
  TConfig again(folder.path(), clock, messenger);
  again.LoadConfig();
}

}  // namespace sorvane::fuzz
