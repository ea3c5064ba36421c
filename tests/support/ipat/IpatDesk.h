#pragma once

#include <functional>

#include <QLockFile>
#include <QStringList>

#include "standin/ipat/IpatServer.h"
#include "tests/support/BoxAnswerer.h"

namespace sorvane {

class TConfig;

// What betgate's confirmation window showed.
struct SeenConfirmation {
  QList<QStringList> rows;  // the cells, also the hidden status
  QString message;
  QString total;  // "1,800円"; empty when there was nothing to buy
};

// While it lives, the built betgate bets at a stand-in IPAT of its own, and a user sits before its windows.
//
// betgate reads its settings beside the running program, and all test programs stand in one folder. So only one desk
// exists at a time, in whichever process; the next one waits for it.
class IpatDesk {
 public:
  explicit IpatDesk(const standin::IpatAccount& account = {});
  ~IpatDesk();

  // The folder of betgate.ini and IpatLog.
  static QString Folder();

  // What betgate has saved of its log since the desk was made; empty when nothing.
  static QString SavedLog();

  // Makes the stand-in's account the first and chosen one of `config`, as the user enters it.
  void EnterAccount(TConfig& config) const;

  standin::IpatServer server;

  // Answers every message box. Use this one, not a second; dialogs that are not betgate's go to `onOtherDialog`.
  BoxAnswerer boxes;
  std::function<void(QDialog&)> onOtherDialog;

  // For the next confirmation windows: true executes, false cancels. Once it is empty, they are executed.
  QList<bool> decisions;
  QList<SeenConfirmation> confirmations;

 private:
  void AnswerDialog(QDialog& dialog);

  QLockFile lock_;
};

}  // namespace sorvane
