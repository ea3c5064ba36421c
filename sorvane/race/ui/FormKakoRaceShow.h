#pragma once

#include <QDate>
#include <QDialog>

#include "sorvane/foundation/Services.h"

namespace sorvane {

class TRightEdit;

// The past-day picker. It closes with OK only on a day of which the store has races.
class TfrmKakoRaceShow : public QDialog {
  Q_OBJECT

 public:
  TfrmKakoRaceShow(const Services& services, QWidget* owner);

  // The date in the boxes; invalid when they spell none.
  QDate Date() const;

  // However it closes, boxes that were changed go to the settings.
  void done(int result) override;

 private:
  void btnExecuteClick();

  const Services services_;
  TRightEdit* edtYY_;
  TRightEdit* edtMM_;
  TRightEdit* edtDD_;
  const QStringList openedWith_;  // year, month and day
};

}  // namespace sorvane
