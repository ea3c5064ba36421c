#include "betgate/ClassLog.h"

#include <QDir>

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
  return QDir().mkpath(logDir_) &&
         platform::ReplaceFile(logDir_ + "/IpatLog_" + clock_.Now().toString(u"yyyyMMdd_HHmmss") + ".log", bytes);
}

}  // namespace betgate
