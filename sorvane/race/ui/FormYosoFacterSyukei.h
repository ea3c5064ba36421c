#pragma once

#include <array>
#include <optional>
#include <vector>

#include "sorvane/foundation/ui/ChildWindow.h"
#include "sorvane/race/FactorStatistics.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace sorvane {

class DateRangeBox;
class Grid;
class ProgressMonitor;
class TRightEdit;

// The factor statistics: totals past races for one of the four factors, shows them, and saves them as the factor's
// table, which the race card then uses at once.
class TfrmYosoFacterSyukei : public ChildWindow {
  Q_OBJECT

 public:
  TfrmYosoFacterSyukei(const Services& services, ReferenceTables& tables, QWidget* owner);

  void btnExecuteClick();
  void btnSaveClick();

 Q_SIGNALS:
  // A table was saved and loaded again: the race on screen needs showing again.
  void Saved();

 private:
  // What the window keeps for each factor.
  struct FactorState {
    FactorConditionTexts texts;
    std::vector<Sjis> lines;              // those that its grid shows
    std::optional<TotalsConditions> run;  // that made the lines; none for a table read from its file
    bool tableShown = false;              // its saved table has been read into the grid
    bool complete = true;                 // false while the grid holds only part of the saved table
  };

  QWidget* MakeConditions();
  QWidget* MakeFactorButtons();
  QWidget* MakeDivisor();
  QWidget* MakeOptions();

  FactorState& State(Factor factor) { return states_.at(static_cast<int>(factor) - 1); }
  Grid& GridOf(Factor factor) const { return *grids_.at(static_cast<int>(factor) - 1); }

  void SelectFactor(Factor factor);
  void ShowEdits(const FactorConditionTexts& texts);
  FactorConditionTexts EditTexts() const;
  FactorOptions Options() const;
  void FocusProblem(const ConditionProblem& problem);
  void Run(const TotalsConditions& conditions);
  void ShowSavedTable(Factor factor);
  // Shows the lines in the factor's grid, unless the monitor stops it first. Gives whether they were shown.
  bool FillGrid(Factor factor, std::span<const Sjis> lines, ProgressMonitor& monitor);

  ReferenceTables& tables_;
  FactorTotals totals_;
  std::array<FactorState, AllFactors.size()> states_;
  Factor current_;

  DateRangeBox* period_;
  std::array<QRadioButton*, AllFactors.size()> factorButtons_{};
  TRightEdit* edtSyukeiChakujun_;
  QComboBox* cmbHaigoF_;
  QComboBox* cmbHaigoM_;
  QCheckBox* chkChokyosiBetu_;
  QCheckBox* chkHaigoBetu_;
  TRightEdit* edtDataNum_;
  QPushButton* btnExecute_;
  std::array<Grid*, AllFactors.size()> grids_{};
};

}  // namespace sorvane
