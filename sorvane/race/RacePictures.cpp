/*
 * Works out which picture file shows a race's course or a runner's silks, and asks the central or
 * regional data link to draw what is not on disk yet. For silks the folder FukuImage is the
 * meeting point: the fetching methods ask a link for a file, and SilkPictures then looks whether
 * it is there. The default picture has to be tried first, since regional silks are compared with
 * it.
 */
#include "sorvane/race/RacePictures.h"

#include <algorithm>

#include <QFile>

#include "platform/Clock.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/CourseImages.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/import/DataImport.h"
#include "sorvane/race/ClassRace.h"

namespace sorvane {
namespace {

// The controls' versions from which on they supply pictures.
constexpr const char* CentralSilksVersion = "2.3.0";
constexpr const char* CentralCourseVersion = "3.1.0";
constexpr const char* RegionalCourseVersion = "1.1.5";

Sjis MissingSilksLine(const RaceKey& race, const _MemberInfo& runner) {
  return FormatSjis("%.4d年%.2d月%.2d日%s%2dR%s騎手　服色標示：%s", race.date.year(), race.date.month(),
                    race.date.day(), JoCodeToName(race.joCode), race.raceNum, runner.kisyuName.View(),
                    runner.Fukushoku());
}

}  // namespace

bool RacePictures::IsCentralUsable(const QString& leastVersion) const {
  return services_.config.JVLinkInstalled && !services_.config.JVMaintenance &&
         imports_.central.GetVersionText() >= leastVersion;
}

QString RacePictures::CoursePicture(const RaceKey& race, int trackCode, int kyori) const {
  const bool linkHasCourses =
      IsRegionalJo(race.joCode)
          ? services_.config.NVLinkUsable && imports_.regional.GetVersionText() >= RegionalCourseVersion
          : IsCentralUsable(CentralCourseVersion);
  if (linkHasCourses) {
    const auto course = imports_.OfJo(race.joCode).GetCourseImage(race.date, race.joCode, kyori, trackCode);
    // Code 0 is the link's success; with any other code the picture stored earlier is looked up,
    // just as when no link is usable.
    if (course.code == 0) return course.picturePath;
  }
  return FindCourseImage(services_.config.ProgramFolder, race.joCode, kyori, trackCode, DateKey(race.date));
}

QStringList RacePictures::SilkPictures(const TRace& race) const {
  EnsureDefaultSilks();
  // Looked up after the attempt to fetch it, so a runner without silks gets an empty path rather
  // than the name of a file that is not there.
  const QString defaultPath = QFile::exists(SilkPath({})) ? SilkPath({}) : QString();
  QStringList paths;
  std::vector<Sjis> missing;
  for (int umaban = 1; umaban <= race.Tosu(); ++umaban) {
    const _MemberInfo& runner = race.Member(umaban);
    if (race.IsRegional())
      FetchRegionalSilks(runner.Fukushoku());
    else
      FetchCentralSilks(runner.Fukushoku());
    const QString path = SilkPath(runner.Fukushoku());
    const bool found = QFile::exists(path);
    // A regional file that is still the default picture counts as found here and is not logged.
    if (!found && race.IsRegional()) missing.push_back(MissingSilksLine(race.Key(), runner));
    paths << (found ? path : defaultPath);
  }
  if (!missing.empty()) LogMissingSilks(std::move(missing));
  return paths;
}

// Only we name these files, so the folder with its thousands is never searched for another letter case.
QString RacePictures::SilkPath(SjisView fukushoku) const {
  return services_.config.ProgramFolder + "/FukuImage/" + CourseImageFileName(fukushoku);
}

// The default picture is that of the empty text.
void RacePictures::EnsureDefaultSilks() const {
  if (QFile::exists(SilkPath({}))) return;
  if (IsCentralUsable(CentralSilksVersion))
    imports_.central.GetFukuImage({});
  else if (services_.config.NVLinkUsable)
    imports_.regional.GetFukuImage({});
}

void RacePictures::FetchCentralSilks(SjisView fukushoku) const {
  if (!QFile::exists(SilkPath(fukushoku)) && IsCentralUsable(CentralSilksVersion))
    imports_.central.GetFukuImage(fukushoku);
}

// A link that does not know the silks yet draws the default picture, so such a file is asked for again.
void RacePictures::FetchRegionalSilks(SjisView fukushoku) const {
  const QString path = SilkPath(fukushoku);
  // An existing file settles it only when it differs from the default picture. The empty text
  // stands for the default itself and would always equal it, so it is let off the comparison.
  if (QFile::exists(path) && (fukushoku.empty() || !FilesEqual(path, SilkPath({})))) return;
  // The link's code 0 is not enough: without the file on disk the central link gets its turn.
  const bool drawn =
      services_.config.NVLinkUsable && imports_.regional.GetFukuImage(fukushoku) == 0 && QFile::exists(path);
  if (!drawn && IsCentralUsable(CentralSilksVersion)) imports_.central.GetFukuImage(fukushoku);
}

void RacePictures::LogMissingSilks(std::vector<Sjis> lines) const {
  const QString path =
      services_.config.ProgramFolder + "/Log/FukuNoImageLog" + DateKey(services_.clock.Today()).ToText() + ".txt";
  try {
    const std::vector<Sjis> known = FileExists(path) ? ReadLines(path) : std::vector<Sjis>();
    lines.insert(lines.end(), known.begin(), known.end());
    // unique drops only neighbours that are equal, so the sort has to come first. With A and C
    // known and C and B new, the file is rewritten as A, B, C; a later call with B alone changes
    // nothing and writes nothing.
    std::ranges::sort(lines, {}, &Sjis::View);
    lines.erase(std::ranges::unique(lines, {}, &Sjis::View).begin(), lines.end());
    if (lines != known) RewriteFile(path, JoinLines(lines));
  } catch (const FileError& error) {
    // A log that cannot be written is only reported, so SilkPictures still returns its paths.
    services_.log.LogErrorQuiet(Result::Exception, "出馬表 - 服色ログ出力", error.what());
  }
}

}  // namespace sorvane
