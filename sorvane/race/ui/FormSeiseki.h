#pragma once

#include <array>
#include <vector>

#include "sorvane/foundation/ui/ChildWindow.h"
#include "sorvane/race/RaceKey.h"
#include "sorvane/race/RacePictures.h"

class QLabel;
class QPushButton;

namespace sorvane {

class CourseThumbnail;
class Grid;
class TfraRaceHeader;
struct _SeisekiInfo;
struct SeisekiHeader;

// The results window: how one race ended, with its laps, corners and payouts.
class TfrmSeiseki : public ChildWindow {
  Q_OBJECT

 public:
  TfrmSeiseki(const Services& services, DataImports& imports, QWidget* owner);

  // The races through which 前 and 次 step.
  void SetRaces(std::vector<RaceKey> races) { races_ = std::move(races); }
  // Shows one of them. The window closes when the store does not have the race.
  void ShowIndex(int index);
  // Shows a race on its own, without 前 and 次.
  void ShowSpot(const RaceKey& race);

 private:
  void FormClose() override;

  QWidget* MakeLapPanel();
  void Step(int direction, const QString& logLine);
  void ShowRace(int index);
  void LoadRace(const RaceKey& race);
  void ShowHeader(const SeisekiHeader& header);
  void ShowResults(const std::vector<_SeisekiInfo>& runners);
  void ShowPayouts(SjisView record);

  const RacePictures pictures_;
  std::vector<RaceKey> races_;
  int index_ = 0;

  TfraRaceHeader* fraRaceHeader2_;
  QPushButton* btnPrior_;
  QPushButton* btnNext_;
  Grid* grdSeisekiMain_;
  Grid* grdHaito_;
  CourseThumbnail* imgCourse_;
  QLabel* lblLapTime_;
  // The name and the passing order of each corner.
  std::array<std::pair<QLabel*, QLabel*>, 4> corners_{};
};

}  // namespace sorvane
