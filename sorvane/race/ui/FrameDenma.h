#pragma once

#include <vector>

#include <QPointer>
#include <QWidget>

#include "sorvane/race/ClassRace.h"
#include "sorvane/race/RaceList.h"
#include "sorvane/race/RacePictures.h"

class QHBoxLayout;
class QPushButton;

namespace sorvane {

class CourseThumbnail;
class DataImport;
class DenmaGrid;
class FactorPage;
class TfraRaceHeader;
class TfrmSeiseki;

// The race card: one race at a time under its header, with the factors of its course on further tabs and the buttons
// below. It handles its own events. A race is put on it in one go, with no events handled in between, so it is painted
// once and never seen half filled.
class TfraDenma : public QWidget {
  Q_OBJECT

 public:
  // All three outlive the card.
  TfraDenma(const Services& services, const ReferenceTables& tables, DataImports& imports, QWidget* parent = nullptr);

  // The races of the race list, which `ShowRace` and the results window go by.
  void SetRaceTable(std::vector<_DenmaRaceKey> races) { raceTable_ = std::move(races); }
  const std::vector<_DenmaRaceKey>& RaceTable() const { return raceTable_; }
  // The row of the race table that is shown; -1 when the table does not have the shown race.
  int RaceIndex() const;

  // Loads and shows a row of the race table. Any other index changes nothing.
  void ShowRace(int index);
  // Rewrites the odds column from the model.
  void ShowOdds();
  // Takes in the shown race's latest flash data. The ticks of bet entry stay.
  void ReloadSokuho();

  // Writes the shown race's pedigree analysis for the web and tells the user. Throws FileError.
  void OutputKettoAnalyze();

  // Around a long job: the whole main window takes no input, and what was clicked meanwhile is dropped. They nest.
  void DisableControls();
  void EnableControls();

  // The shown race, and for bet entry its grid.
  TRace& Race() { return race_; }
  DenmaGrid& MainGrid() const { return *grdDenmaMain_; }
  // Puts the controls of bet entry at the left of the bottom panel.
  void SetBetPanel(QWidget* panel);

  // How much wider than designed the controls of the bottom panel may grow in a main window of this width.
  static double FooterScale(int windowWidth);

 Q_SIGNALS:
  // The grid has new rows, for another race or the same one anew.
  void RaceShown();
  // The rows stayed, but scratches, jockeys or the bet types on sale may have changed.
  void RaceUpdated();
  // The flash button was pressed. Start times may have changed and races been called off.
  void RaceListOutdated();
  // The bottom panel was laid out for another `FooterScale`.
  void FooterScaled(double scale);
  // 閉じる was pressed: the program is to end.
  void CloseRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* MakePages();
  QWidget* MakeBottomPanel();
  void AdjustFooterWidth();

  void ShowEntries();
  void ShowNewRows();

  void btnOddsGetClick();
  void btnSokuhoGetClick();
  // The shown race's link, if it can be asked now; else null, after saying why not.
  DataImport* UsableLink(bool logRefusal);
  // Runs a real-time request with the main window locked; a failure is shown behind `failureText`.
  bool Download(DataImport& link, const QString& failureText, const std::function<Result()>& request);

  void btnCallFormSeisekiClick();
  void grdDenmaMainDblClickCell(const QModelIndex& cell);
  TfrmSeiseki& OpenSeiseki();

  const Services services_;
  const ReferenceTables& tables_;
  DataImports& imports_;
  const RacePictures pictures_;
  TRace race_;
  std::vector<_DenmaRaceKey> raceTable_;
  bool downloading_ = false;
  int disableCount_ = 0;
  QPointer<QWidget> focusBeforeDisabling_;

  TfraRaceHeader* fraRaceHeader1_;
  CourseThumbnail* imgCourse_;
  DenmaGrid* grdDenmaMain_;
  std::vector<FactorPage*> factorPages_;
  QHBoxLayout* footer_ = nullptr;
  QPushButton* btnCallFormSeiseki_;
  QPushButton* btnOddsGet_;
  QPushButton* btnSokuhoGet_;
  QPushButton* btnClose_;
};

}  // namespace sorvane
