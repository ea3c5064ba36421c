#pragma once

#include <QDate>
#include <QStringList>

namespace platform {
class Clock;
}

namespace betgate {

class Dialogs;

// IpatLog/<year>/<month> in the host program's folder.
QString GetIpatLogDir(const QString& programFolder, QDate today);

// The log of one call. It is kept in memory, and becomes a file only when the call saves it.
class TLog {
 public:
  // Makes the folder. Unless `AAutoMode` is on, error lines are also shown in a box.
  TLog(QString AParentDir, bool AAutoMode, const platform::Clock& clock, Dialogs& dialogs);

  void AddLog(const QString& ALogText);
  void AddErrorLog(const QString& ALogText);

  // Writes all lines to a file named after the time of saving; false when that fails.
  [[nodiscard]] bool SaveLog() const;

 private:
  QString logDir_;
  bool showDlg_;
  const platform::Clock& clock_;
  Dialogs& dialogs_;
  QStringList logList_;
};

}  // namespace betgate
