#pragma once

#include <QDateTime>

#include "sorvane/foundation/Settings.h"

namespace platform {
class IniFile;
}

// The keys of the settings file. One table drives both directions; some defaults depend on the time, `now`.
namespace sorvane {

// A key that is missing or unreadable gives its default; a narrow member holds the value modulo its range.
Settings ReadSettings(const platform::IniFile& file, const QDateTime& now);

// Sets every key in `file`. Keys that the program only keeps get the value that `file` has for them, or their default.
void WriteSettings(Settings settings, const QDateTime& now, platform::IniFile& file);

// The settings file and the condition files of the back-test name the area's key apart.
enum class SimulationAreaKey { Settings, ConditionFile };

// The back-test's conditions in `section`, in the same way as the rest of the settings.
_SimulationJokenRec ReadSimulationJoken(const platform::IniFile& file, const char* section, SimulationAreaKey areaKey);
void WriteSimulationJoken(_SimulationJokenRec joken, const char* section, SimulationAreaKey areaKey,
                          platform::IniFile& file);

}  // namespace sorvane
