#include "sorvanservice/Preload.h"

#include <QCoreApplication>
#include <QThread>

namespace sorvanservice {
namespace {

using platform::DataLink;

constexpr char SoftwareId[] = "SA561092/SD470385/SORVANE/Ver.1.0.0";
constexpr const char* DataSpecs[]{"TOKU", "BLOD", "MING", "SLOP", "YSCH"};
constexpr int PreloadDays = 7;
constexpr int PollMs = 500;

// Tells whether `work` came to its end without an exception.
bool Attempt(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Tells whether the download is still going on.
bool PollDownloadStatus(DataLink& control, int downloadCount) {
  // The control's download may depend on window messages.
  QCoreApplication::processEvents();
  const int downloaded = control.Status();
  return downloaded >= 0 && downloaded < downloadCount;
}

void LoadDataSpec(DataLink& control, const QString& dataSpec, const QString& fromTime) {
  control.Init(SoftwareId);
  const DataLink::Opened opened = control.Open(dataSpec, fromTime, DataLink::Option::Normal);
  if (opened.code != platform::LinkCode::Ok || opened.downloadCount == 0) return;
  while (PollDownloadStatus(control, opened.downloadCount)) QThread::msleep(PollMs);
}

}  // namespace

int RunPreload(const CreateControl& createControl, const QDateTime& now) {
  std::unique_ptr<DataLink> control;
  Attempt([&] { control = createControl(); });
  if (!control) return ExitNoControl;
  if (now.date().dayOfWeek() != Qt::Saturday) return ExitDone;

  // The pre-load initialises the control once it has it, and again before each open.
  Attempt([&] { control->Init(SoftwareId); });
  const QString fromTime = now.addDays(-PreloadDays).toString("yyyyMMddhhmmss");
  for (const char* dataSpec : DataSpecs) {
    if (!Attempt([&] { LoadDataSpec(*control, dataSpec, fromTime); })) Attempt([&] { control->Init(SoftwareId); });
    Attempt([&] { std::ignore = control->Close(); });
  }
  return ExitDone;
}

}  // namespace sorvanservice
