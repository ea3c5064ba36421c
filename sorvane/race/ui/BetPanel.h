#pragma once

#include <QWidget>

#include "sorvane/foundation/Services.h"
#include "sorvane/race/BetEntry.h"
#include "sorvane/race/RaceKey.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace sorvane {

class Grid;
class TfraDenma;
class TRace;
class TRightEdit;

// The betting side of the race card: the controls at the left of its bottom panel, and the check boxes in its grid.
// It places nothing itself, but asks for that by signal once a vote has passed its checks.
class BetPanel : public QWidget {
  Q_OBJECT

 public:
  // Puts itself on the card, which then owns it, and follows the races that the card shows from then on.
  BetPanel(const Services& services, TfraDenma& card);

  // The bet as the ticks stand; the grid's boxes show exactly this.
  Bet Selection() const { return entry_.Selection(); }

 Q_SIGNALS:
  void VoteRequested(const sorvane::RaceKey& race, const sorvane::Bet& bet, sorvane::Yen stake);
  // The race model holds the single combinations of the selection as its bet lines.
  void TenkaiRequested();

 private:
  void LayOutControls();
  void ConnectControls();
  // Widens the lists and the button by the factor of the card's footer.
  void ScaleControls(double factor);

  // Clears the ticks, and keeps the bet type and method if the new race sells that type.
  void ShowRace();
  // Horses that were scratched meanwhile lose their ticks.
  void ShowStarters();
  void FillKakeshiki();
  void FillHoshiki();
  void SetBetColumns();
  void ShowMethod();
  // Draws the held ticks into the grid, which never changes a box by itself.
  void ShowTicks();
  void Recount();
  // The number that the boxes of a grid row stand for.
  int NumberOfRow(int row) const;
  // The entry's column that a grid column shows, if any.
  std::optional<int> EntryColumn(int gridColumn) const;

  void cboKakeshikiChange();
  void cboHoshikiChange();
  void grdDenmaMainCheckBoxClick(int row, int gridColumn, bool checked);
  void grdDenmaMainTitleClick(int gridColumn);
  void chkMultiClick(bool checked);
  void chkZoromeClick(bool checked);
  void chkTenkaiClick(bool checked);
  void btnCheckHighRankClick();
  void btnTohyoClick();

  const Services services_;
  Grid& grid_;
  TRace& race_;
  BetEntry entry_;
  bool betAllowed_ = false;

  QComboBox* cboKakeshiki_;
  QComboBox* cboHoshiki_;
  QCheckBox* chkMulti_;
  QCheckBox* chkZorome_;
  TRightEdit* edtPackTensu_;
  QLabel* lblPackTensu_;
  QCheckBox* chkTenkai_;
  QLabel* lblHaibunTanka_;
  TRightEdit* edtHaibunTanka_;
  QLabel* lblHaibunTankaYen_;
  QPushButton* btnTohyo_;
  QPushButton* btnCheckHighRank_;
};

}  // namespace sorvane
