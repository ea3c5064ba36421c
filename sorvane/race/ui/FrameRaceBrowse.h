#pragma once

#include <QWidget>

#include "sorvane/race/RaceList.h"

class QButtonGroup;
class QComboBox;
class QListWidget;

namespace sorvane {

class TfraDenma;

// The race list at the left of the main window. It drives the race card: the selected line is the race that the card
// shows, and without any line the card is hidden.
class TfraRaceBrowse : public QWidget {
  Q_OBJECT

 public:
  TfraRaceBrowse(const Services& services, KaisaiList& kaisaiList, TfraDenma& card, QWidget* parent = nullptr);

  // Rebuilds the area choice and the list from the meeting list and the settings, and shows the first race. This is
  // also what follows an import.
  void RefreshRaceList();

  int RaceCount() const;
  // The selected line, or -1.
  int GetRaceIndex() const;
  // Selects a line and loads its race, also when it was selected before: after the tables or options changed.
  void SelectRace(int index);

  // Runs the past-day picker and lists the chosen day's races.
  void actKakoRaceShowExecute();

 Q_SIGNALS:
  // An area was asked for whose link is not set up. The receiver probes the control and runs that link's set-up step
  // before it returns; the settings then tell how it went.
  void SetupNeeded(sorvane::LinkKind link);
  // The past day was left. The receiver fetches the meeting list again before it returns.
  void KaisaiListNeeded();

 private:
  void cboDispAreaChange();
  void rgrSortRaceBrowseClick(int order);
  void KeepShownRaceInNewList();

  // Whether the area's links are set up, if need be just now.
  bool SetUpLinksOf(const QString& area);
  QString ShownArea() const;
  void FillRaceList();
  void SortFillAndShowFirst();

  const Services services_;
  RaceList raceList_;
  TfraDenma& card_;
  QComboBox* cboDispArea_;
  QButtonGroup* sortOrder_;
  QListWidget* listBoxRace_;
};

}  // namespace sorvane
