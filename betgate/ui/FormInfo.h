#pragma once

#include <QDialog>
#include <QFont>

class QLayout;

namespace betgate {

class Confirmation;

// The font of all the library's windows, whatever the host's is.
QFont WindowFont(int pixelSize = 12);

// The confirmation window: the bets as IPAT returned them, their total, and the choice to execute or to cancel. With
// nothing to buy it can only be cancelled.
class TfrmInfo : public QDialog {
 public:
  // With `bolAutoMode` the bets go ahead whatever the user does, so cancelling does nothing.
  TfrmInfo(const Confirmation& confirmation, bool bolAutoMode);

  void btnOKClick();
  void btnCancelClick();

  // Escape and the window's close box cancel as btnCancel does, and are as powerless in automatic mode.
  void reject() override;

 private:
  QLayout* MakeBottomRow(qint64 total);

  bool bolAutoMode_;
};

}  // namespace betgate
