#pragma once

#include <QWidget>

#include "sorvane/shell/PredictionFile.h"

class QPushButton;

namespace sorvane {

class TfraDenma;
class TfraRaceBrowse;
class Workspace;

// The administrator's buttons at the top of the main window.
class AdminPanel : public QWidget {
 public:
  AdminPanel(Workspace& workspace, TfraRaceBrowse& list, TfraDenma& card);

 private:
  void btnOutputYosoFileClick();
  void btnFTPClick();
  // Takes each line from the race card itself, so that the file says exactly what the card shows.
  void SavePredictions();

  Workspace& workspace_;
  TfraRaceBrowse& list_;
  TfraDenma& card_;
  PredictionFile file_;
  QPushButton* btnOutputYosoFile_;
};

}  // namespace sorvane
