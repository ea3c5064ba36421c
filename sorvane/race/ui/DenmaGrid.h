#pragma once

#include <functional>

#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/race/Shisu.h"

namespace sorvane {

class TConfig;
class TErrorLog;
class TRace;

// The race card proper: row n shows horse n + 1.
class DenmaGrid : public Grid {
  Q_OBJECT

 public:
  // The columns from `FirstLeg` to `LastWakuLeg` are bet entry's, which gives them boxes, titles and widths.
  enum Column {
    WakuTitle,  // never shown
    Waku,
    Umaban,
    FirstLeg,                     // three columns of horses
    FirstWakuLeg = FirstLeg + 3,  // two of brackets, whose rows are merged like those of `Waku`
    LastWakuLeg,
    Horse,
    Silks,
    Kisyu,
    Trainer,
    FirstMark,  // in the order of ShisuKind, as are the indices
    FirstShisu = FirstMark + static_cast<int>(AllShisuKinds.size()),
    Odds = FirstShisu + static_cast<int>(AllShisuKinds.size()),
    Bataiju,
    Inbreed,
    FirstPastRun,  // the most recent first
    ColumnCount = FirstPastRun + 5,
  };

  DenmaGrid(const TConfig& config, TErrorLog& log, QWidget* parent = nullptr);

  // Replaces the rows by those of a field of `tosu`, with nothing but their brackets and numbers.
  void ResetRunners(int tosu);
  // Writes all that the model knows of its runners. Bet entry's columns stay as they are. A group of columns that
  // fails is written to the day log, and the others are still shown.
  void ShowRunners(const TRace& race);
  void ShowGridOdds(const TRace& race);
  // One picture file for each runner.
  void ShowSilks(const QStringList& paths);

 private:
  // Runs `show` for every runner, as one step of the display that may fail on its own.
  void ShowColumns(const TRace& race, const char* operation, const std::function<void(int umaban)>& show);
  void ShowInbreed(const TRace& race, int umaban);
  void ShowPastRuns(const TRace& race, int umaban);

  const TConfig& config_;
  TErrorLog& log_;
};

}  // namespace sorvane
