// The flash files of a race day: Sokuho/<yyyymmdd>/ holds "WE" + venue + ".dat" for weather and going, and "WH", "AV"
// or "JC" + venue + race + ".dat" for weights, scratches and jockey changes. A line is a record without its CR LF;
// the lines are in text order.
#pragma once

#include <vector>

#include <QString>

#include "sorvane/foundation/Sjis.h"
#include "sorvane/import/LinkKind.h"

namespace sorvane {

// Whether records of `type` go into the day's real-time files.
bool IsFlashType(SjisView type);

// The folder of the day "yyyymmdd".
QString FlashFolder(const QString& programFolder, SjisView date);

// Whether a received flash record is long enough, and its venue and race fit to stand in a file name.
bool NamesFlashFile(SjisView line);

// The file of flash records of `type` that belongs to the race with this key, whether it exists or not.
QString FlashFilePath(const QString& programFolder, SjisView type, SjisView raceKey);

// Replaces the link's flash files of the day by those that `lines` name, and leaves the other link's alone.
// Throws FileError.
void FlushSokuhoFiles(const QString& programFolder, LinkKind link, SjisView date, std::vector<Sjis> lines);

}  // namespace sorvane
