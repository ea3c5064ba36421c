#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "sorvane/betting/ClassTempKaime.h"
#include "sorvane/betting/ClassTohyoKaime.h"
#include "sorvane/betting/SimulationChecks.h"
#include "sorvane/foundation/DateRange.h"
#include "sorvane/foundation/Record.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Settings.h"
#include "sorvane/race/HorseMemory.h"

namespace sorvane {

class ProgressMonitor;
class ReferenceTables;
class TRace;

// What a back-test runs by: the conditions as typed, what their checks made of them, and the date range.
struct SimulationPlan {
  _SimulationJokenRec joken;
  CheckedJoken checked;
  DateRange dates;
  QString jomei;  // the chosen venue's name; empty for every venue
};

// The counts of a race, a period or a whole run.
struct SimulationCounts {
  std::int64_t points = 0;  // bet lines bought
  std::int64_t races = 0;
  std::int64_t hits = 0;  // lines that paid
  std::int64_t hitRaces = 0;
  Yen purchase = 0;
  Yen payout = 0;

  Yen Balance() const { return payout - purchase; }
  SimulationCounts& operator+=(const SimulationCounts& other);
};

// One row of the result grid, a text for each of its eleven columns.
using SimulationRow = std::array<QString, 11>;

// The texts of the total boxes, which a run that did not end leaves blank.
struct SimulationTotals {
  QString konyuKingaku, haraimodoshiKingaku, tenTekichuRitsu, raceTekichuRitsu, shushi;
  QString maxShushi, minShushi, maxRuikei, minRuikei;  // blank with no row, or with 計のみ
  QString raceCount, tekichuCount, kaishuRitsu;
};

// A back-test over past races: which match the conditions, which bets a rule buys in each, what they cost and what
// they paid. Each race is analysed as the race card analyses it. Nothing is bought and no bet log is written; every
// race processed leaves a block in the log files under Log. It reports to a monitor, which may stop it.
class TBakenSimulation {
 public:
  TBakenSimulation(Services services, const ReferenceTables& tables, ProgressMonitor& monitor);
  ~TBakenSimulation();

  // Lists the races of the range that meet the race conditions. False after a message when there is none or the user
  // stopped it.
  [[nodiscard]] bool MakeRaceList(const SimulationPlan& plan);
  // Runs over the listed races. False when it stopped before the end: by the user, for a race whose entries do not
  // load, or for odds that cannot be read. The rows written until then stay; the totals come only at the end.
  bool RunSimulation(const SimulationPlan& plan);

  const std::vector<IndexLine>& RaceList() const { return raceList_; }
  const std::vector<SimulationRow>& Rows() const { return rows_; }
  const std::optional<SimulationTotals>& Totals() const { return totals_; }
  const SimulationCounts& RunCounts() const { return run_; }
  // The log files that the run wrote, in order.
  const QStringList& LogFiles() const { return logFiles_; }

  // Whether a race passed the favourite-odds condition in the last run.
  bool AnyRacePassed() const;

  // The tests on the condition texts, as the run makes them.
  static bool IsNinkiInRange(int ninki, const TextRange& range);
  static bool IsOddsInRange(const TextRange& range, int oddsTenths);

 private:
  bool RunRace(const SimulationPlan& plan, const IndexLine& line);
  bool CheckNinkiOdds(const SimulationPlan& plan) const;
  void SelectTaishoba(const SimulationPlan& plan);
  Result MakeKaime(const SimulationPlan& plan);
  Result DecideKaime();
  void LogKaimeError(Kakeshiki type, const Kumiban& kumiban, const std::exception& error) const;
  Result ReallocateByRace(Yen amount);
  void WriteRaceLog();
  void AddLogLine(SjisView line);
  void SaveLogPart();

  void WriteRaceRow(const SimulationCounts& race);
  void WritePeriodRow(const SimulationPlan& plan);
  void NoteExtremes(Yen balance, Yen runningSum);
  SimulationTotals MakeTotals(const SimulationPlan& plan) const;

  Services services_;
  const ReferenceTables& tables_;
  ProgressMonitor& monitor_;
  std::unique_ptr<TRace> race_;
  HorseMemory horses_{true};  // what the run has learnt of the horses that it met
  TTempKaime tempKaime_;
  TTohyoKaime tohyoKaime_;
  std::vector<IndexLine> raceList_;

  std::array<NumberSet, 3> taishoba_;  // the horses that may fill first, second and third place
  Sjis payouts_;

  SimulationCounts run_, period_;
  QString periodText_;
  Yen raceRuikei_ = 0, periodRuikei_ = 0;
  std::optional<Yen> maxShushi_, minShushi_, maxRuikei_, minRuikei_;
  int passedRaces_ = 0;

  Sjis blendLines_;  // the blend's weights, as each block of the log shows them
  Sjis log_;
  int logLines_ = 0;
  int logPart_ = 1;
  QStringList logFiles_;

  std::vector<SimulationRow> rows_;
  std::optional<SimulationTotals> totals_;
};

}  // namespace sorvane
