#pragma once

#include "sorvane/betting/BetNavigation.h"
#include "sorvane/foundation/ui/ChildWindow.h"

class QCheckBox;
class QLabel;
class QLayout;

namespace sorvane {

class BettingDesk;
class Grid;
class HaibunBox;
class TfraChushutsuJoken;

// The bet navigation: lists the single combinations of a selection with their odds, so that the user can pick from
// them, spread money over them and place them.
class TfrmBakenNavi : public ChildWindow {
  Q_OBJECT

 public:
  TfrmBakenNavi(const Services& services, BettingDesk& desk, QWidget* owner);

  // Lists the bet lines of `race`, which need not outlive the call.
  void RunBakenNavi(const TRace& race);

 protected:
  void FormClose() override;

 private:
  QLayout* MakeList();
  QLayout* MakeSidePanel();
  QLayout* MakeButtons();
  QWidget* MakeButton(const char* name, const QString& text, void (TfrmBakenNavi::*handler)());

  void ShowRows();
  void ShowRow(int row);
  void ShowTotals();
  void PlaceTotals();

  bool grdNaviCellValidate(int row, const QString& text);
  void grdNaviCellEdited(int row);
  void grdNaviCheckBoxClick(int row, bool checked);
  void btnKaimeChushutsuClick();
  void btnHaibunClick();
  void btnOddsSaiShutokuClick();
  void btnTohyoClick();
  void btnCloseClick();

  BettingDesk& desk_;
  BetNavigation navigation_;
  Grid* grdNavi_;
  QLabel* txtTotalKaimeCount_;
  QLabel* txtTotalKonyuKingaku_;
  QWidget* countTotal_;
  QWidget* stakeTotal_;
  HaibunBox* grpHaibun_;
  TfraChushutsuJoken* fraNaviJoken_;
  QCheckBox* chkNagashiMatome_;
};

}  // namespace sorvane
