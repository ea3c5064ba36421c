#pragma once

#include "sorvane/betting/ShushiBook.h"
#include "sorvane/foundation/ui/ChildWindow.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSplitter;

namespace sorvane {

class DateRangeBox;
class Grid;

// The bet history: the bets of a range of race dates, one row per race, the bets of the chosen race, and the totals of
// purchase, refund, payout, balance, hit rate and recovery rate.
class TfrmShushiKanri : public ChildWindow {
  Q_OBJECT

 public:
  TfrmShushiKanri(const Services& services, QWidget* owner);

 private:
  void FormClose() override;

  QWidget* MakeSearchPanel();
  QWidget* MakeDetailConditions();
  QWidget* MakeGrids();

  void btnKensakuClick();
  void rgrKensakuHohoClick();
  void chkKaisaiYMDRangeClick();
  void grdRaceClickCell(int row);
  void grdDetailClickSort(int column);
  void FillJomeiCombo();

  std::optional<DetailCondition> Condition() const;
  void ClearResult();
  void ShowRaceGrid();
  void ShowDetailGrid(const _RaceBetInfo& race);
  void SortDetails();
  void ShowTotals();

  ShushiBook book_;
  ShushiResult result_;
  QStringList joCodes_;  // of the venue list, by item

  DateRangeBox* dates_;
  QCheckBox* chkKaisaiYMDRange_;
  QButtonGroup* rgrKensakuHoho_;
  QPushButton* btnKensaku_;
  QWidget* grpDetail_;
  QComboBox* cboTohyoArea_;
  QComboBox* cboJomei_;
  QButtonGroup* rgrKakeshiki_;
  QSplitter* splitter_;
  QWidget* panel2_;
  Grid* grdRace_;
  Grid* grdDetail_;
  Grid* grdGokei_;
};

}  // namespace sorvane
