#pragma once

#include <array>

#include <QDialog>

#include "sorvane/foundation/Monitor.h"
#include "sorvane/foundation/RunMonitor.h"
#include "sorvane/foundation/Services.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace sorvane {

class DateRangeBox;
class ReferenceTables;
class RunLog;

// "Talvenor出力": the date range and factors of a factor output, its run log and the count of index lines read. The
// settings keep the boxes from one opening to the next.
class TfrmOutputTalvenor : public QDialog, private RunMonitor {
 public:
  TfrmOutputTalvenor(Services services, const ReferenceTables& tables, QWidget* owner);

  // Fills the boxes from the settings.
  void InitDialog();

  // Closing is refused while a run lasts. However the window closes, the boxes go back into the settings.
  void done(int result) override;

 private:
  void Log(const QString& text) const;
  void btnStartClick();
  void btnCancelClick();
  void SetRunning(bool running);

  bool ShouldStop() override;
  void AddLogLine(const QString& line) override;
  void SetReadingCount(std::int64_t count) override { count_ = count; }
  void ShowCount();

  Services services_;
  const ReferenceTables& tables_;
  DateRangeBox* dates_;
  std::array<QCheckBox*, 4> factorBoxes_;  // by Factor - 1
  RunLog* memLog_;
  QLabel* txtPostCount_;
  QPushButton* btnStart_;
  QPushButton* btnCancel_;
  QPushButton* btnClose_;

  EventPump pump_;
  std::int64_t count_ = 0;
  bool running_ = false;
  bool cancelled_ = false;
};

}  // namespace sorvane
