#include "sorvane/foundation/CourseImages.h"

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/jString.h"

namespace sorvane {

QString CourseImageFileName(SjisView name) {
  const SjisView trimmed = JTrim(name);
  return 'f' + QString::fromLatin1(QByteArray(trimmed.data(), trimmed.size()).toHex().toUpper()) + ".bmp";
}

QString CourseImagePath(const QString& programFolder, const QString& path) {
  const qsizetype separator = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
  return programFolder + "/CourseImage/" + path.mid(separator + 1);
}

QString FindCourseImage(const QString& programFolder, int joCode, int kyori, int trackCode, SjisView raceDate) {
  const QString head = Format("%.2d%d%d", joCode, kyori, trackCode);
  QString latest;
  // Names with one head are sorted by their dates.
  for (const QString& name : ListFiles(CourseImagePath(programFolder, {}))) {
    if (!name.startsWith(head) || !name.endsWith(".gif", Qt::CaseInsensitive)) continue;
    const Sjis date = Sjis::FromText(name.mid(head.size(), 8));
    if (date.size() == 8 && date.ToInt(-1) >= 0 && date <= raceDate) latest = name;
  }
  return latest.isEmpty() ? latest : CourseImagePath(programFolder, latest);
}

}  // namespace sorvane
