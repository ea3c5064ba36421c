#pragma once

#include <vector>

#include <QDialog>

#include "sorvane/foundation/Services.h"

class QLabel;

namespace sorvane {

class TRightEdit;

// The weights of the five indices in the overall index. OK stores and saves them when they add up to 100.
class TfrmBlendSetting : public QDialog {
 public:
  TfrmBlendSetting(const Services& services, QWidget* owner);

 private:
  // The sum of the boxes in thousandths of a percent, in which four typed characters add up exactly.
  qint64 GetRatioGokei() const;
  void SetRatioGokei();
  void btnOKClick();

  const Services services_;
  std::vector<TRightEdit*> boxes_;
  QLabel* lblRatioGokei_;
};

}  // namespace sorvane
