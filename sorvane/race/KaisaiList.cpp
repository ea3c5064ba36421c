/*
 * Keeps the list of coming race meetings, by download over HTTP when it can and otherwise from the
 * copy on disk. A reply is checked for its layout, written to the file and only then taken over as
 * the list in memory. When a download fails, control goes back to the disk copy, so the last reply
 * that was stored still serves.
 */
#include "sorvane/race/KaisaiList.h"

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassDownload.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/race/ReferenceFile.h"
#include "sorvane/race/ReferenceLayouts.h"

namespace sorvane {
namespace {

constexpr ReferenceFile KaisaiFile{"SpeedKaisaiInfo.DAT", "LoadKaisaiFile", "開催ファイルがありません"};

// No real meeting list comes near this.
constexpr std::size_t MaxKaisaiBytes = std::size_t{4} << 20;

}  // namespace

void KaisaiList::GetKaisaiList(bool online, Monitor* monitor) {
  if (online && !services_.config.PartnerHost.isEmpty()) {
    // A failure has been reported, and the list is the one on disk.
    static_cast<void>(DownloadKaisaiFile(monitor));
  } else {
    LoadKaisaiFile();
  }
}

Result KaisaiList::DownloadKaisaiFile(Monitor* monitor) {
  lines_.clear();
  QString failure;
  const Result result = Fetch(monitor, failure);
  if (result == Result::Ok) return result;
  services_.log.AddTagged("DownloadKaisaiFile",
                          "開催ファイルを取得できないため前回のファイルを使います（" + failure + "）");
  LoadKaisaiFile();
  return result;
}

// The handler covers the whole body, so an exception also ends as a result and DownloadKaisaiFile
// can still fall back to the file.
Result KaisaiList::Fetch(Monitor* monitor, QString& failure) try {
  const QString url = WebAddress(services_.config.PartnerHost, "/NAR-VAN/speedKaisaiInfo.txt");
  Sjis reply;
  if (THttpEx(services_.log, monitor).Get(url, reply, MaxKaisaiBytes, &failure) != Result::Ok) {
    return Result::Failure;
  }
  failure = LayoutFault(reply, KaisaiLine::Tosu.End(), KaisaiLine::Tosu.End() + 2);
  if (!failure.isEmpty()) return Result::Failure;
  std::vector<Sjis> lines = CopyLines(reply);
  // The file comes first: if writing it throws, lines_ is still empty and DownloadKaisaiFile fills
  // it from disk.
  RewriteFile(KaisaiFile.Path(services_.config), JoinLines(lines));
  lines_ = std::move(lines);
  return Result::Ok;
} catch (const std::exception& error) {
  failure = QString::fromLocal8Bit(error.what());
  services_.log.LogErrorQuiet(Result::Exception, "DownloadKaisaiFile", error.what());
  return Result::Exception;
}

void KaisaiList::LoadKaisaiFile() { lines_ = CopyLines(KaisaiFile.Read(services_)); }

}  // namespace sorvane
