/*
 * Turns analysed races into fixed-width Shift-JIS lines, saves them in the program folder and
 * uploads the file by FTP. The remembered file name links the two steps: Save sets it, and Upload
 * falls back to today's name when there is none.
 */
#include "sorvane/shell/PredictionFile.h"

#include <QDir>

#include "platform/Clock.h"
#include "platform/Ftp.h"
#include "platform/Secrets.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/race/ClassRace.h"

namespace sorvane {
namespace {

constexpr const char* ConnectFailure = "ＦＴＰサーバ接続で例外発生";
constexpr const char* UploadFailure = "ＦＴＰアップロードで例外発生";

QString FileNameOf(QDate date) { return "SORVA" + DateKey(date).ToText() + ".txt"; }

// Blanks take the place of a missing number, so the columns after it do not shift.
Sjis NumberOrBlanks(int number, bool present) { return present ? Sjis::FromNumber(number, 2) : Sjis("  "); }

}  // namespace

// A horse takes 2 + 6 * (2 + 2) = 26 bytes, so 18 take 468 and the key fills the other 12 of the
// 480. Numbers above the field size are written too, with a blank number, to keep the length.
Sjis PredictionLine(const TRace& race) {
  Sjis line = race.Key().Bytes();
  for (int umaban = 1; umaban <= MaxCentralRunners; ++umaban) {
    line += NumberOrBlanks(umaban, umaban <= race.Tosu());
    for (const RankedShisu& shisu : race.Member(umaban).shisu) {
      // The full-width space is two bytes in Shift-JIS, as wide as a mark.
      line += Sjis::FromText(shisu.mark == Mark::None ? "　" : MarkText(shisu.mark));
      line += NumberOrBlanks(shisu.rank, shisu.rank != NoRank);
    }
  }
  return line;
}

void PredictionFile::Save(QDate raceDate, const std::vector<Sjis>& lines) {
  // Set first, because Path() is built from it.
  fileName_ = FileNameOf(raceDate);
  RewriteFile(Path(), JoinLines(lines));
}

void PredictionFile::Upload() {
  const TConfig& config = services_.config;
  if (fileName_.isEmpty()) fileName_ = FileNameOf(services_.clock.Today());
  if (!FileExists(Path())) {
    return services_.messenger.Warn("予想ファイルがありません（" + QDir::toNativeSeparators(Path()) +
                                    "）\r\n先に予想を出力してください。");
  }
  if (config.UploadHost.isEmpty()) {
    return services_.messenger.Warn(
        "アップロード先が設定されていません。\r\nsorvane.ini の [Admin] UploadHost を設定してください。");
  }
  const std::optional<QString> password = platform::UnprotectSecret(config.UploadPassword);
  if (!password) return ReportFailure(ConnectFailure, "sorvane.ini の [Admin] UploadPassword を読み取れません");

  platform::FtpClient client(config.UploadHost, config.UploadUser, *password);
  if (const auto reason = client.Connect()) ReportFailure(ConnectFailure, *reason);
  try {
    // Reading the file can throw FileError, which is reported below as an upload failure.
    if (const auto reason = client.Upload('/' + fileName_, ReadFile(Path()).Bytes()))
      ReportFailure(UploadFailure, *reason);
  } catch (const FileError& error) {
    ReportFailure(UploadFailure, error.what());
  }
}

QString PredictionFile::Path() const { return services_.config.ProgramFolder + '/' + fileName_; }

// The reason goes to the log only; the user sees just the operation that failed.
void PredictionFile::ReportFailure(const QString& operation, const QString& reason) {
  services_.log.LogError(Result::Exception, operation, reason);
  services_.messenger.Error(operation);
}

}  // namespace sorvane
