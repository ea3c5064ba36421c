#pragma once

#include <QDialog>

class QCheckBox;
class QStackedWidget;
class QTreeWidget;

namespace sorvane {

class TConfig;
class TRightEdit;

// The options. OK stores and saves them.
class TfrmOptionSetting : public QDialog {
 public:
  TfrmOptionSetting(TConfig& config, QWidget* owner);

  // Whether a value was changed, so that the race on screen needs loading again.
  bool Changed() const { return changed_; }

 private:
  enum Page { Denma, YosoFacterSyukei };

  void AddPage(const QString& category, QWidget* page);
  QWidget* MakeDenmaPage();
  QWidget* MakeSyukeiPage();
  void Refuse(Page page, TRightEdit& box, const QString& warning);
  void btnOKClick();

  TConfig& config_;
  QTreeWidget* trvCategoly_;
  QStackedWidget* pagOption_;
  QCheckBox* chkAllInbreedRow_;
  TRightEdit* edtInbreedRowNum_;
  TRightEdit* edtTaisyoRaceNum_;
  TRightEdit* edtDivSyukeiritu_;
  bool changed_ = false;
};

}  // namespace sorvane
