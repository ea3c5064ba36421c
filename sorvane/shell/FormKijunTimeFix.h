#pragma once

#include <QDialog>

#include "sorvane/race/KijunTimeEditor.h"

class QComboBox;

namespace sorvane {

class Grid;
class TRightEdit;

// The reference-time editor.
class TfrmKijunTimeFix : public QDialog {
  Q_OBJECT

 public:
  TfrmKijunTimeFix(const Services& services, ReferenceTables& tables, QWidget* owner);

  // Every way of closing asks first when there are changes that are not saved.
  void reject() override;

 Q_SIGNALS:
  // The table has changed: the race on screen needs loading again.
  void Saved();

 private:
  QWidget* MakeButton(const char* name, const QString& caption, void (TfrmKijunTimeFix::*click)());
  void ShowRows();
  void FocusTime(int row);
  void btnTsuikaClick();
  void btnDeleteClick();
  void btnTorokuClick();

  KijunTimeEditor editor_;
  Grid* grdKijunTimeFix_;
  QComboBox* cboJomei_;
  QComboBox* cboTrack_;
  TRightEdit* edtKyori_;
};

}  // namespace sorvane
