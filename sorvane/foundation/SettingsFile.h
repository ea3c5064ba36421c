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

}  // namespace sorvane
