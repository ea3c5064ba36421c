#pragma once

#include <QDialog>

#include "sorvane/foundation/Services.h"
#include "sorvane/import/ImportMonitor.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace sorvane {

class DataImport;
class ImportChoices;
class RunLog;
class StatusPanels;

// The modal import window of either link: the choices, the run log and the progress of a manual run.
class TfrmDataLink : public QDialog, private ImportMonitor {
  Q_OBJECT

 public:
  // Closing is refused while a run lasts.
  void done(int result) override;

 Q_SIGNALS:
  // A run is over, however it ended: what is shown of the store may be out of date.
  void Imported();

 protected:
  TfrmDataLink(DataImport& import, const Services& services, QWidget* parent);

  DataImport& import_;
  const Services services_;
  ImportChoices* const choices_;

 private:
  QLayout* MakeProgressArea();
  void Log(const char* text) const;
  void btnExecDownloadClick();
  void btnStopClick();
  void btnCloseClick();
  void Run();
  void SetRunning(bool running);

  bool ShouldStop() override;
  void ClearStop() override { stopRequested_ = false; }
  void AddLogLine(const QString& line) override;
  void SetStepText(const QString& text) override;
  void SetDetailText(const QString& text) override;
  void SetTotalCount(std::int64_t count) override { totalCount_ = count; }
  void SetReadingCount(std::int64_t count) override { readingCount_ = count; }
  void SetBar(Bar bar, int position, int maximum) override;

  QTabWidget* pagJVImport_;
  RunLog* memLog_;
  QLabel* txtShoriKubun_;
  QProgressBar* barDL_;
  QProgressBar* barRead_;
  QLabel* txtTotalReadCount_;
  QLabel* txtReadingCount_;
  QPushButton* btnExecDownload_;
  QPushButton* btnStop_;
  QPushButton* btnClose_;
  StatusPanels* staBar_;

  EventPump pump_;
  // The counts change with every record, and are shown only as often as the eye can follow.
  std::int64_t totalCount_ = 0;
  std::int64_t readingCount_ = 0;
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace sorvane
