/*
 * Answers the program's questions to a data link control: whether it can be created, its state and
 * version, and the pictures it supplies. Callers get plain codes and values: a few methods catch
 * exceptions themselves, while the others hand their call to the control wrapper's Attempt along
 * with a value to fall back on. Picture requests write into folders below the program folder,
 * which are ensured first.
 */
#include "sorvane/import/DataImport.h"

#include <QFile>
#include <QFileInfo>

#include "platform/Clock.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/CourseImages.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/RacingRules.h"

namespace sorvane {

namespace LinkCode = platform::LinkCode;

// Creating the control is itself the test; the new object is dropped at once. A null result and an
// exception both count as not installed.
bool IsLinkInstalled(LinkKind kind, const QString& programFolder) {
  try {
    return platform::CreateDataLink(TraitsOf(kind).identifier, programFolder) != nullptr;
  } catch (const std::exception&) {
    return false;
  }
}

DataImport::DataImport(LinkKind kind, const Services& services, std::unique_ptr<platform::DataLink> control)
    : services_(services), control_(kind, services, std::move(control)) {}

// Gives 0 when the control can be had and -1 after logging an error. The one message compared here
// gives the Exception code instead, without a log entry.
int DataImport::GetStatusCode() {
  try {
    control_.Get();
    return 0;
  } catch (const std::exception& error) {
    if (QString(error.what()) == "エラーを特定できません") return CodeOf(Result::Exception);
    services_.log.LogError(Result::Exception, control_.Traits().caption, error.what());
    return -1;
  }
}

// Skips the first character and puts dots between the next three, so "0123" gives "1.2.3". An
// empty version stays empty rather than becoming two dots.
QString DataImport::GetVersionText() {
  const QString digits = Version();
  return digits.isEmpty() ? digits : digits.mid(1, 1) + '.' + digits.mid(2, 1) + '.' + digits.mid(3, 1);
}

QString DataImport::GetSavePath() {
  return control_.Attempt("Get%1SavePath", QString(), [this] { return control_->SavePath(); });
}

void DataImport::SetUIProperties() {
  control_.Attempt("%1SetUIProperties", false, [this] {
    control_->SetUIProperties();
    return true;
  });
}

int DataImport::CheckOpen() {
  const QString fromTime = TimeStamp(services_.clock.Now().addDays(-control_.Traits().testDays));
  try {
    control_.Init();
    const int code = control_->Open("RACE", fromTime, platform::DataLink::Option::Normal).code;
    control_.CloseLink();
    // Only the regional link updates this setting. Maintenance counts as usable, and an exception
    // leaves the earlier value in place.
    if (Kind() == LinkKind::Regional)
      services_.config.NVLinkUsable = code == LinkCode::Ok || code == LinkCode::Maintenance;
    return code;
  } catch (const std::exception&) {
    control_.Log(control_.Named("Check%1Open 例外発生"));
    control_.InitAgain();
    return CodeOf(Result::Exception);
  }
}

int DataImport::GetFukuImage(SjisView pattern) {
  const QString folder = services_.config.ProgramFolder + "/FukuImage";
  const QString name = CourseImageFileName(pattern);
  return control_.Attempt("GetFukuImage", CodeOf(Result::Exception), [&] {
    EnsureFolder(folder);
    const int code = control_->FukuFile(pattern.ToText(), folder + '/' + name);
    // For silks that it does not know, the control leaves its blank picture, which only the default file should hold.
    if (code == LinkCode::NoData && name != CourseImageFileName({})) QFile::remove(folder + '/' + name);
    return code;
  });
}

platform::DataLink::Course DataImport::GetCourseImage(QDate raceDate, int joCode, int distance, int trackCode) {
  // Zero padding keeps the key's fields at fixed widths: joCode 5, distance 800 and trackCode 11
  // end it with "05080011".
  const QString key = Format("%s%.2d%.4d%.2d", DateKey(raceDate), joCode, distance, trackCode);
  return control_.Attempt("GetCourseImage", platform::DataLink::Course{CodeOf(Result::Exception)}, [&] {
    platform::DataLink::Course course = control_->CourseFile(key);
    if (course.code != LinkCode::Ok) return course;
    const QString copy = CourseImagePath(services_.config.ProgramFolder, course.picturePath);
    EnsureFolder(QFileInfo(copy).path());
    course.code = control_->CourseFile2(key, copy);
    // If the second call fails, its code is returned while the path still names the control's own
    // picture, so check the code first.
    if (course.code == LinkCode::Ok) course.picturePath = copy;
    return course;
  });
}

DataImport& DataImports::OfJo(int joCode) { return IsRegionalJo(joCode) ? regional : central; }

}  // namespace sorvane
