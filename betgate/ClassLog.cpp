/*
 * Collects time-stamped lines in memory and writes them to a Shift-JIS file on request. SaveLog
 * first reserves a free name by creating an empty file, then replaces that file with the joined
 * lines.
 */
#include "betgate/ClassLog.h"

#include <QDir>
#include <QFile>

#include "betgate/Dialogs.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/SafeFile.h"

namespace betgate {

QString GetIpatLogDir(const QString& programFolder, QDate today) {
  return programFolder + "/IpatLog/" + today.toString(u"yyyy/MM");
}

TLog::TLog(QString AParentDir, bool AAutoMode, const platform::Clock& clock, Dialogs& dialogs)
    : logDir_(std::move(AParentDir)), showDlg_(!AAutoMode), clock_(clock), dialogs_(dialogs) {
  QDir().mkpath(logDir_);
}

void TLog::AddLog(const QString& ALogText) {
  logList_ << clock_.Now().toString(u"yyyy/MM/dd HH:mm:ss ") + ALogText + "\r\n";
}

void TLog::AddErrorLog(const QString& ALogText) {
  AddLog("[Error]" + ALogText);
  if (showDlg_) dialogs_.ShowError(ALogText);
}

bool TLog::SaveLog() const {
  const std::string bytes = platform::WideToCodePage(platform::ShiftJis, logList_.join(QString()));
  // The constructor ignores a failure to make the folder, so it is tried again here, where it can
  // be reported.
  if (!QDir().mkpath(logDir_)) return false;
  const QString path = ReserveName(logDir_ + "/IpatLog_" + clock_.Now().toString(u"yyyyMMdd_HHmmss"));
  if (path.isEmpty()) return false;
  if (platform::ReplaceFile(path, bytes)) return true;
  // Without this, a failed write would leave the empty reserved file behind.
  QFile::remove(path);
  return false;
}

// The name is taken by creating the file, so that no other call of the same second can take it too.
QString TLog::ReserveName(const QString& stem) {
  constexpr int MostPerSecond = 1000;
  for (int number = 1; number <= MostPerSecond; ++number) {
    QString path = stem + (number == 1 ? QString() : QString("_%1").arg(number)) + ".log";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;
    // If the file does not exist, the open failed for another reason than a taken name, and
    // further numbers would not help.
    if (!file.exists()) return {};
  }
  return {};
}

}  // namespace betgate
