#pragma once

#include <cstdint>
#include <memory>

#include <QDate>
#include <QString>

#include "platform/DataLink.h"
#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Sjis.h"
#include "sorvane/import/LinkControl.h"

namespace sorvane {

class ImportMonitor;
struct ImportPlan;

// The real-time data spec of all odds of one race; its key is the race key.
inline constexpr char OddsDataSpec[] = "0B30";

// Whether the link's control can be created.
bool IsLinkInstalled(LinkKind kind, const QString& programFolder);

// Sorts and indexes what a stopped, failed or killed set-up of either link left behind, and takes back the code changes
// of an unfinished run; quick when there is nothing. The start-up does it once the store is open, and no import merges
// before it is done. A failure makes an error entry.
Result FinishLeftOverWork(const Services& services, ImportMonitor& monitor);

// All that Sorvane does through one data link. The control is created on first use. No operation throws: where the
// control is missing or breaks down, it fails in the way that it describes.
class DataImport {
 public:
  // Without `control`, the one installed for `kind` is used.
  DataImport(LinkKind kind, const Services& services, std::unique_ptr<platform::DataLink> control = nullptr);

  LinkKind Kind() const { return control_.Kind(); }
  // The native window that is to own the control's own windows.
  void SetParentWindow(std::uintptr_t handle) { control_.SetParentWindow(handle); }

  // 0 when the control is ready; -999 when it answered "エラーを特定できません", -1 for any other failure.
  [[nodiscard]] int GetStatusCode();
  // The control's version as four digits ("0490") and dotted ("4.9.0"); empty without a control.
  QString Version() { return control_.Version(); }
  QString GetVersionText();
  // The folder in which the control keeps its downloads; empty without a control.
  QString GetSavePath();
  // Shows the control's own settings window.
  void SetUIProperties();
  // "-301 （認証エラー）" for a code of this link's control.
  QString GetErrorText(int code) const { return LinkErrorText(Kind(), code); }

  // Tests the data service: the control's answer to opening recent races, or -999. The regional test also sets
  // `NVLinkUsable`.
  [[nodiscard]] int CheckOpen();

  // The imports of the start-up: races, horses, pedigrees or code changes, then today's race information and flash
  // data. The regional link also asks for the day after tomorrow, and for the day after that for an `administrator`.
  // Failures go to the day log, and the next import is tried all the same.
  void ImportAtStartUp(ImportMonitor& monitor, bool administrator);
  // A manual run of the import window.
  void RunImport(const ImportPlan& plan, ImportMonitor& monitor);

  // Real-time requests, which give Ok or Failure. They handle no events while they run.

  // One request, such as OddsDataSpec with a race key. It is no failure when there is no data.
  Result ImportRTData(const QString& dataSpec, SjisView key);
  // The day's results, weights and changes, written to its flash files. A day without flash records is a failure.
  Result RequestSokuhoInfoKaisai(QDate date);

  // Pictures. Both give the control's code, 0 for success, or -999.

  // Has the silks of a racing-colours text drawn into its file in the folder FukuImage.
  int GetFukuImage(SjisView pattern);
  // Copies the course's picture into the folder CourseImage; `picturePath` names the copy.
  [[nodiscard]] platform::DataLink::Course GetCourseImage(QDate raceDate, int joCode, int distance, int trackCode);

 private:
  friend class RakutenRoute;

  const Services services_;
  LinkControl control_;
};

// Both links. The main window owns them and hands them on by reference.
struct DataImports {
  explicit DataImports(const Services& services)
      : central(LinkKind::Central, services), regional(LinkKind::Regional, services) {}

  // The link that brings the races of a venue.
  DataImport& OfJo(int joCode);

  DataImport central;
  DataImport regional;
};

}  // namespace sorvane
