#include "sorvane/race/KaisaiList.h"

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassDownload.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/race/ReferenceFile.h"

namespace sorvane {
namespace {

constexpr ReferenceFile KaisaiFile{"SpeedKaisaiInfo.DAT", "LoadKaisaiFile", "開催ファイルがありません"};

}  // namespace

void KaisaiList::GetKaisaiList(bool online) {
  if (online && !services_.config.PartnerHost.isEmpty()) {
    // A failure has been reported, and shows as an empty list.
    static_cast<void>(DownloadKaisaiFile());
  } else {
    LoadKaisaiFile();
  }
}

Result KaisaiList::DownloadKaisaiFile() try {
  lines_.clear();
  const QString url = WebAddress(services_.config.PartnerHost, "/NAR-VAN/speedKaisaiInfo.txt");
  Sjis reply;
  if (THttpEx(services_.messenger).Get(url, reply) != Result::Ok) return Result::Failure;
  std::vector<Sjis> lines = CopyLines(reply);
  RewriteFile(KaisaiFile.Path(services_.config), JoinLines(lines));
  lines_ = std::move(lines);
  return Result::Ok;
} catch (const std::exception& error) {
  services_.log.LogErrorQuiet(Result::Exception, "DownloadKaisaiFile", error.what());
  return Result::Exception;
}

void KaisaiList::LoadKaisaiFile() { lines_ = CopyLines(KaisaiFile.Read(services_)); }

}  // namespace sorvane
