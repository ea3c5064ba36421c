#pragma once

#include <QWidget>

#include "sorvane/betting/OddsCondition.h"

class QCheckBox;
class QLabel;

namespace sorvane {

class TRightEdit;

// The odds condition of the bet navigation and the back-test: a least value, or a range.
class TfraChushutsuJoken : public QWidget {
  Q_OBJECT

 public:
  // The boxes as typed, for settings and condition files.
  struct Texts {
    QString odds1;
    QString odds2;
    bool range = false;
  };

  explicit TfraChushutsuJoken(QWidget* parent = nullptr);

  Texts Joken() const;
  void SetJoken(const Texts& texts);
  void ClearJoken() { SetJoken({}); }

  OddsCondition Condition() const;
  // False, after a warning and with the focus on the lower bound, when the range ends before it begins.
  [[nodiscard]] bool CheckOddsRange();

 private:
  void SetOddsRangeMode(bool range);
  void edtOddsExit(TRightEdit& box);

  TRightEdit* edtOdds1_;
  QLabel* lblOdds1_;
  TRightEdit* edtOdds2_;
  QLabel* lblOdds2_;
  QCheckBox* chkOddsRange_;
};

}  // namespace sorvane
