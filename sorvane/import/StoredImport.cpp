/*
 * Imports one data spec in three steps: open the link and wait for the download, read the records
 * into the tables, then judge both results and advance the time stamp. The steps share what the
 * control gave at opening, above all the last file's time stamp, and the count of refused records.
 * One more flag outlives the call: whether the last race import fell short, which decides if code
 * changes may be marked as done. It works only when the same object imports the races before the
 * code changes.
 */
#include "sorvane/import/StoredImport.h"

#include <QScopeGuard>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/import/ClassTables.h"
#include "sorvane/import/CodeChanges.h"
#include "sorvane/import/ImportMonitor.h"
#include "sorvane/import/LinkControl.h"
#include "sorvane/import/ReadLoop.h"

namespace sorvane {
namespace {

namespace LinkCode = platform::LinkCode;
using Bar = ImportMonitor::Bar;

constexpr int PollMs = 500;
constexpr int CodeChangeNoticeMs = 8000;

}  // namespace

QString LastFileTimestamp(const TConfig& config, LinkKind link, const QString& dataSpec) {
  return link == LinkKind::Central ? config.GetLastFileTimestampJV(dataSpec) : config.GetLastFileTimestampNV(dataSpec);
}

Result StoredImport::ImportData(_ImportPara para) {
  // An empty start time means going on from the last file imported. The copy in para is filled in,
  // so the later steps see the time that was really used.
  if (para.fromTime.isEmpty()) para.fromTime = LastFileTimestamp(services_.config, control_.Kind(), para.dataSpec);
  monitor_.SetStepText("データ種別：" + para.dataSpec + "を処理中");
  monitor_.AddLogLine({});
  monitor_.AddLogLine("データ種別：" + para.dataSpec);
  monitor_.SetStatusText(control_.Traits().area + para.dataSpec + "データ ダウンロード中");
  const Result result = Fetch(para);
  // Other data specs leave the flag alone, so it still holds when the code changes come.
  if (para.dataSpec == "RACE") racesBehind_ = result != Result::Ok;
  return result;
}

Result StoredImport::Fetch(const _ImportPara& para) {
  refused_ = 0;
  try {
    // The link is closed on every way out, but only after the result has been concluded and the
    // time stamp saved.
    const auto close = qScopeGuard([this] { control_.CloseLink(); });
    const Result download = OpenData(para);
    // Reading happens only after a complete download. The 0 in the other case is never looked at,
    // since Conclude returns on the download result first.
    return Conclude(para, download, download == Result::Ok ? ReadData(para) : 0);
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Exception, control_.Named("Form%1Link - Import%1Data"), error.what(), "Exception");
    monitor_.AddLogLine("DBに反映されなかったデータがあります");
    return Result::Failure;
  }
}

Result StoredImport::OpenData(const _ImportPara& para) {
  const bool regional = control_.Kind() == LinkKind::Regional;
  control_.Log(control_.Named("%1Link - %1Open実行(") + para.dataSpec + ")");
  // A stop asked for during an earlier data spec would otherwise cancel this download at once.
  monitor_.ClearStop();
  monitor_.AddLogLine({});
  monitor_.AddLogLine("> ダウンロード開始");
  try {
    control_.Init();
    opened_ = control_->Open(para.dataSpec, para.fromTime, para.option);
  } catch (const std::exception&) {
    control_.Log(regional ? "蓄積系ダウンロード　例外発生：リターンコード：0" : "蓄積系ダウンロード 例外発生");
    if (regional) monitor_.AddLogLine("> 蓄積系ダウンロード　例外発生：0");
    control_.InitAgain();
    return Result::Exception;
  }
  if (regional && opened_.code != LinkCode::Ok) {
    control_.Log("NVLink - NVOpen実行結果(" + para.dataSpec + ")：" + LinkErrorText(control_.Kind(), opened_.code) +
                 "／FromTime：" + para.fromTime + "／Option：" + QString::number(static_cast<int>(para.option)));
  }
  monitor_.SetBar(Bar::Download, 0, opened_.downloadCount);
  monitor_.SetBar(Bar::Read, 0, opened_.readCount);

  // When the open itself failed there is nothing to wait for, and its code is judged in the same
  // way as one from the wait.
  const int code = opened_.code == LinkCode::Ok ? WaitDownload() : opened_.code;
  if (IsErrorSerious(code)) monitor_.AddLogLine("> ダウンロード・エラー：" + LinkErrorText(control_.Kind(), code));
  monitor_.AddLogLine("> ダウンロード終了");
  if (code == LinkCode::Ok) return Result::Ok;
  if (code == LinkCode::NoData) return Result::NoData;
  return IsErrorSerious(code) ? Result::Serious : Result::Failure;
}

// 0 once every file is there; else the control's error, or the code of Cancelled or Failure.
int StoredImport::WaitDownload() {
  // With nothing to download the loop is passed over. With 12 files, a status of 5 shows 5 of 12
  // and waits half a second, 12 ends the wait, 13 gives Failure, and a negative status is returned
  // as the control's error.
  while (opened_.downloadCount > 0) {
    if (monitor_.ShouldStop()) {
      control_->Cancel();
      monitor_.AddLogLine("> ダウンロード キャンセル");
      return CodeOf(Result::Cancelled);
    }
    const int downloaded = control_->Status();
    if (downloaded < 0) return downloaded;
    if (downloaded > opened_.downloadCount) return CodeOf(Result::Failure);
    if (downloaded == opened_.downloadCount) break;
    monitor_.SetBar(Bar::Download, downloaded, opened_.downloadCount);
    monitor_.Wait(PollMs);
  }
  monitor_.SetBar(Bar::Download, 1, 1);
  return LinkCode::Ok;
}

int StoredImport::ReadData(const _ImportPara& para) {
  const LinkKind link = control_.Kind();
  const bool codeChanges = para.dataSpec == CodeChangeSpec;
  // An older control reads nothing, yet this counts as success, so that Conclude stores the first
  // code change time as the stamp.
  if (codeChanges && control_.Version() < NVCodeChangeVersion) {
    // A newer control is then asked for all of them.
    opened_.lastFileTimestamp = FirstCodeChangeTime;
    return 0;
  }
  // The notice stays up for eight seconds, and only when the read starts from the very first code
  // change.
  if (codeChanges && monitor_.HasStatusLine() && para.fromTime == FirstCodeChangeTime) {
    monitor_.SetStatusText("全コード変更対応で数分かかります（通常今回のみ）");
    monitor_.Wait(CodeChangeNoticeMs);
  }

  TTables tables(link, services_, monitor_, setupMode_);
  const auto takes = [&](SjisView type) { return codeChanges ? type == "CD" : filter_.FilterRecordType(link, type); };
  ReadLoop loop(control_.Get(), tables, monitor_, takes);
  const int read = loop.ReadData();
  refused_ = loop.Refused();
  // Finish gets false as its second argument only in setup mode, and there only for a data spec
  // without a kept time stamp.
  const bool keepsTimestamp = !LastFileTimestamp(services_.config, link, para.dataSpec).isEmpty();
  const Result finished = tables.Finish(read == 0, !setupMode_ || keepsTimestamp);
  // The read's own error goes before that of finishing the tables, which is run in both cases.
  return read != 0 ? read : CodeOf(finished);
}

Result StoredImport::Conclude(const _ImportPara& para, Result download, int read) {
  if (download == Result::NoData) {
    monitor_.AddLogLine("新規データはありません");
    return Result::Ok;
  }
  if (download != Result::Ok) {
    monitor_.AddLogLine(download == Result::Failure ? "ダウンロード処理を中止します" : "処理を中止します");
    return download;
  }
  if (read != 0) {
    monitor_.AddLogLine("DBに反映されなかったデータがあります");
    monitor_.AddLogLine("読込処理エラーコード = " + QString::number(read));
    // Stops and errors alike come back as Cancelled, before the time stamp is touched, so the next
    // import starts from the same time.
    return Result::Cancelled;
  }

  // A refused record would be refused again, so the time stamp still advances; the memo says what was left out.
  monitor_.AddLogLine(refused_ == 0 ? QString("全件DBに反映されました")
                                    : QString("不正なレコード%1件はDBに反映されませんでした").arg(refused_));
  // The runners that are still to come carry old codes too: these changes are taken back at the next start, to be
  // fetched and to meet them all again.
  const bool codeChanges = para.dataSpec == CodeChangeSpec;
  // Returning here leaves the stamp unchanged while still reporting success.
  if (codeChanges && racesBehind_) return Result::Ok;
  // When the control named no last file, the start time is stored again, so the stamp is not
  // emptied.
  const QString stamp = opened_.lastFileTimestamp.isEmpty() ? para.fromTime : opened_.lastFileTimestamp;
  if (control_.Kind() == LinkKind::Central)
    services_.config.SetLastFileTimestampJV(para.dataSpec, stamp);
  else
    services_.config.SetLastFileTimestampNV(para.dataSpec, stamp);
  // The stamp is set in the settings above, before either way of keeping them.
  if (codeChanges)
    CodeChanges::Keep(services_);
  else
    services_.config.SaveConfig();
  return Result::Ok;
}

}  // namespace sorvane
