#pragma once

#include <QDialog>

#include "sorvane/foundation/RunMonitor.h"
#include "sorvane/foundation/Services.h"

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace sorvane {

class RunLog;
class StatusPanels;

// The dialog "インデックス再作成": sorts every data file of the chosen groups and rebuilds their index files.
class TfrmIndexRemake : public QDialog, private RunMonitor {
 public:
  TfrmIndexRemake(const Services& services, QWidget* parent);

  // During a run, Escape and the close box ask it to stop, and the dialog stays.
  void reject() override;

 private:
  QWidget* BuildSettingsPage();
  void btnExecClick();
  void btnStopClick();
  void btnCloseClick();
  void Run();
  void SetRunning(bool running);
  void Log(const QString& text) const;

  bool ShouldStop() override;
  void AddLogLine(const QString& line) override;
  void SetStepText(const QString& text) override;
  void SetDetailText(const QString& text) override;

  const Services services_;
  QTabWidget* const pages_;
  RunLog* const memLog_;
  StatusPanels* const staBar_;
  QCheckBox* const chkRace_;
  QCheckBox* const chkAccumulated_;
  QCheckBox* const chkPedigree_;
  QPushButton* const btnExec_;
  QPushButton* const btnClose_;
  EventPump pump_;
  bool running_ = false;
  bool cancelled_ = false;
};

}  // namespace sorvane
