#pragma once

#include <QString>

#include "sorvane/foundation/Sjis.h"

// The names of the pictures kept in the program folder.
namespace sorvane {

// A file name that is safe for any `name`: "f", its trimmed bytes in hexadecimal, ".bmp".
QString CourseImageFileName(SjisView name);

// Where the folder CourseImage keeps a file that has the name of the one at `path`.
QString CourseImagePath(const QString& programFolder, const QString& path);

// The picture of a course as it was on `raceDate`: of those named by venue, distance, track code and the date from
// which they hold, the latest that held by then. Empty when there is none.
QString FindCourseImage(const QString& programFolder, int joCode, int kyori, int trackCode, SjisView raceDate);

}  // namespace sorvane
