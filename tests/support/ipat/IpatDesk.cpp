/*
 * Lets a test play the user of betgate: the desk takes a lock file, clears old settings and logs,
 * writes the server's settings beside the program, and then answers the dialogs that the box
 * answerer hands it. Confirmation windows are recorded before `decisions` has them executed or
 * cancelled. The lock spans the desk's whole life, because processes share the settings and the
 * log.
 */
#include "tests/support/ipat/IpatDesk.h"

#include <stdexcept>

#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "platform/CodePage.h"
#include "platform/System.h"
#include "sorvane/foundation/ClassConfig.h"

namespace sorvane {
namespace {

QString LogFolder() { return IpatDesk::Folder() + "/IpatLog"; }

void RemoveTraces() {
  QFile::remove(IpatDesk::Folder() + "/betgate.ini");
  // The log path may be a plain file or a folder; QFile::remove fails on a folder, which is then
  // deleted with its contents.
  if (!QFile::remove(LogFolder())) QDir(LogFolder()).removeRecursively();
}

SeenConfirmation Read(const QDialog& window) {
  SeenConfirmation seen{.message = window.findChild<QLabel*>("lblMessage")->text(),
                        .total = window.findChild<QLabel*>("lblGokei")->text()};
  const QAbstractItemModel& grid = *window.findChild<QTableView*>("gridKaime2")->model();
  for (int row = 0; row < grid.rowCount(); ++row) {
    QStringList& cells = seen.rows.emplaceBack();
    for (int column = 0; column < grid.columnCount(); ++column) cells << grid.index(row, column).data().toString();
  }
  return seen;
}

}  // namespace

IpatDesk::IpatDesk(const standin::IpatAccount& account) : server(account), lock_(Folder() + "/betgate.lock") {
  // With 0 a lock doesn't go stale by age, so a long-lived desk keeps it.
  lock_.setStaleLockTime(0);
  // Short tries, since a single long one looks ever more rarely.
  while (!lock_.tryLock(10)) {
    // LockFailedError means that another desk holds the lock; other errors, such as a missing
    // permission, would not pass by waiting.
    if (lock_.error() != QLockFile::LockFailedError) throw std::runtime_error("cannot lock betgate's settings");
  }
  RemoveTraces();
  server.WriteSettings(Folder());
  boxes.onDialog = [this](QDialog& dialog) { AnswerDialog(dialog); };
}

// The body runs before the members are destroyed, so the files go while the lock is still held.
IpatDesk::~IpatDesk() { RemoveTraces(); }

QString IpatDesk::Folder() { return platform::ProgramFolder(); }

void IpatDesk::EnterAccount(TConfig& config) const {
  const standin::IpatAccount account = server.Account();
  config.IpatAccountNo = 1;
  config.IpatInetID = account.inetId.c_str();
  config.IpatKanyushaNo = account.kanyushaNo.c_str();
  config.IpatAnshoNo = account.anshoNo.c_str();
  config.IpatParsNo = account.parsNo.c_str();
}

QString IpatDesk::SavedLog() {
  QString text;
  for (QDirIterator files(LogFolder(), {"IpatLog_*.log"}, QDir::Files, QDirIterator::Subdirectories);
       files.hasNext();) {
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly))
      text += platform::CodePageToWide(platform::ShiftJis, file.readAll().toStdString());
  }
  return text;
}

void IpatDesk::AnswerDialog(QDialog& dialog) {
  if (dialog.objectName() != "frmInfo") {
    if (onOtherDialog) onOtherDialog(dialog);
    return;
  }
  confirmations << Read(dialog);
  const bool execute = decisions.isEmpty() || decisions.takeFirst();
  // A hidden btnOK has nothing to execute, so even a decision of true cancels then, and is used up
  // all the same.
  auto* const btnOK = dialog.findChild<QPushButton*>("btnOK");
  (execute && btnOK->isVisible() ? btnOK : dialog.findChild<QPushButton*>("btnCancel"))->click();
}

}  // namespace sorvane
