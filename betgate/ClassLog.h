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

  // Writes all lines to a new file named after the time of saving; a second file of the same second gets "_2" behind
  // the time, and so on, so that no log replaces another. False when that fails.
  [[nodiscard]] bool SaveLog() const;

 private:
  // The path of a file that this call has made empty, or nothing.
  static QString ReserveName(const QString& stem);

  QString logDir_;
  bool showDlg_;
  const platform::Clock& clock_;
  Dialogs& dialogs_;
  QStringList logList_;
};

}  // namespace betgate
