#pragma once

#include <array>

#include <QDialog>

#include "sorvane/betting/IpatAccounts.h"

class QGridLayout;
class QLineEdit;
class QRadioButton;

namespace sorvane {

// Edits the five IPAT accounts and chooses the one to bet with. `exec()` gives Accepted once they are stored.
class TfrmIpatNinshoCode : public QDialog {
  Q_OBJECT

 public:
  TfrmIpatNinshoCode(TConfig& config, QWidget* parent);

 private:
  struct RowControls {
    QRadioButton* radUse;
    QLineEdit* edtName;
    std::array<QLineEdit*, IpatCodes.size()> edtCodes;
  };

  QGridLayout* MakeAccountTable();
  static RowControls MakeRow(int number);
  void ShowRows(const IpatAccountRows& rows);
  IpatAccountRows TypedRows() const;
  void btnOKClick();

  TConfig& config_;
  std::array<RowControls, IpatAccountCount> rows_;
};

// Whether an account is active. Without one the dialog opens first.
[[nodiscard]] bool EnsureIpatAccount(TConfig& config, QWidget* parent);

}  // namespace sorvane
