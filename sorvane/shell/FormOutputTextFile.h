#pragma once

#include <QDialog>

namespace sorvane {

class TConfig;
class TRightEdit;

// Asks for the row limit of the race card's text output, and stores it however the dialog is closed.
class TfrmOutputTextFile : public QDialog {
 public:
  TfrmOutputTextFile(TConfig& config, QWidget* owner);

 private:
  void btnExecuteClick();

  TRightEdit* edtMaxRow_;
};

}  // namespace sorvane
