#pragma once

#include <array>
#include <functional>
#include <vector>

#include "sorvane/betting/ClassSimulationJoken.h"
#include "sorvane/betting/SimulationChecks.h"
#include "sorvane/foundation/ui/ChildWindow.h"
#include "sorvane/race/ConditionLists.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sorvane {

class DateRangeBox;
class Grid;
class ReferenceTables;
class TRightEdit;
class TfraChushutsuJoken;
struct SimulationTotals;

// The back-test: the administrator describes a betting rule, runs it over past races and reads what it would have
// cost and paid. The last conditions stay in the settings; condition files keep others.
class TfrmBakenSimulation : public ChildWindow {
  Q_OBJECT

 public:
  TfrmBakenSimulation(const Services& services, const ReferenceTables& tables, QWidget* owner);
  ~TfrmBakenSimulation() override;

  // The conditions as the controls hold them, and back.
  _SimulationJokenRec Joken() const;
  void SetJoken(const _SimulationJokenRec& joken);

  void btnSimulateClick();
  // Writes and reads a condition file; the buttons ask for its name first.
  void SaveJokenFile(const QString& fileName);
  void LoadJokenFile(const QString& fileName);

 protected:
  void FormClose() override;

 private:
  // The boxes of one horse group.
  struct UmaBoxes {
    QGroupBox* group;
    std::array<TRightEdit*, 2> rank, percent, ninki, odds;
    std::vector<QWidget*> rankParts, percentParts, ninkiParts, oddsParts;
  };

  QWidget* MakeRaceJoken();
  QWidget* MakeKaimeJoken();
  QWidget* MakeUmaGroup(int place);
  QWidget* MakeHaibun();
  QWidget* MakeShukeiTanni();
  QLayout* MakeButtons();
  QLayout* MakeTotals();
  TRightEdit* Edit(const char* name, int maxLength, bool decimals = false);
  void CheckOnExit(TRightEdit* box, const std::function<std::optional<QString>(const QString&)>& check);

  void cboTohyoAreaChange();
  void KingakuRadioSelect();
  void UpdateTaishobaControls();
  void SetRangeShown(bool range, QLineEdit* second, QLabel* firstUnit, QLabel* secondUnit, const QString& unit,
                     const QString& unitOfRange);
  void btnSaveJokenClick();
  void btnLoadJokenClick();
  void btnClearJokenClick();
  void btnCloseClick();
  void ClearJokenControls();
  void ClearResult();
  void ShowResult(const std::vector<std::array<QString, 11>>& rows, const SimulationTotals* totals);
  void ShowProblem(const JokenProblem& problem);
  QLineEdit* BoxOf(const JokenProblem& problem) const;
  void PlaceTotals();
  void resizeEvent(QResizeEvent* event) override;

  const ReferenceTables& tables_;
  TSimulationJoken joken_;

  DateRangeBox* dates_;
  QComboBox* cboTohyoArea_;
  QComboBox* cboJomei_;
  QComboBox* cboTrack_;
  TRightEdit* edtKyori1_;
  TRightEdit* edtKyori2_;
  QLabel* lblKyori1_;
  QLabel* lblKyori2_;
  QCheckBox* chkKyoriRange_;
  std::array<QCheckBox*, 4> chkBabaJotai_;
  QComboBox* cboShubetsu_;
  QComboBox* cboJoken_;
  QComboBox* cboJuryo_;
  TRightEdit* edtTosu1_;
  TRightEdit* edtTosu2_;
  QLabel* lblTosu1_;
  QLabel* lblTosu2_;
  QCheckBox* chkTosuRange_;
  TRightEdit* edtRaceNo1_;
  TRightEdit* edtRaceNo2_;
  std::array<std::array<TRightEdit*, 2>, 3> edtNinkiOdds_;
  QComboBox* cboKakeshiki_;
  TfraChushutsuJoken* fraChushutsuJoken1_;
  QRadioButton* radRank_;
  QRadioButton* radPercent_;
  std::array<UmaBoxes, 3> umas_;
  QRadioButton* radHaibunKinto_;
  QRadioButton* radHaibunHaraimodoshi_;
  QLabel* lblHaibunKingaku_;
  TRightEdit* edtHaibunKingaku_;
  QButtonGroup* rgrShukeiTanni_;
  std::vector<QPushButton*> buttons_;
  Grid* grdSimulation_;
  std::array<QLineEdit*, 5> columnTotals_;  // under the grid's columns 5 to 9
  QLineEdit* txtMaxShushi_;
  QLineEdit* txtMinShushi_;
  QLineEdit* txtMaxRuikei_;
  QLineEdit* txtMinRuikei_;
  QLineEdit* txtRaceCount_;
  QLineEdit* txtTekichuCount_;
  QLineEdit* txtTotalKaishuRitsu_;
  QWidget* totalsRow_;
};

}  // namespace sorvane
