// The race model over invented racing that went through the real import, against the truth it was invented from.
#include <gtest/gtest.h>

#include <map>

#include "sorvane/foundation/CodeTables.h"
#include "sorvane/race/ClassHaito.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/ReferenceTables.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

// Holds what the model's past runs and the invented truth have in common, so that whole careers
// compare with one ==.
struct PastRun {
  QDate date;
  int chakujun;
  int tenths;

  bool operator==(const PastRun&) const = default;
};

std::vector<PastRun> RunsOf(const TRace& race, int umaban) {
  std::vector<PastRun> runs;
  for (const _SeisekiCell& run : race.PastRuns(umaban))
    runs.push_back({run.date, run.chakujun, TimeToTenths(run.time)});
  return runs;
}

void ExpectRunner(const TRace& race, const standin::Runner& truth) {
  const _MemberInfo& member = race.Member(truth.umaban);
  EXPECT_EQ(member.HorseName(), truth.horse->name);
  EXPECT_EQ(member.SireOfKind(1).id.ToInt(), truth.horse->sire);
  EXPECT_EQ(member.wakuban, truth.wakuban);
  EXPECT_EQ(member.futan, truth.burden / 10.0);
  EXPECT_EQ(member.IsScratched(), !truth.Starts());
  EXPECT_EQ(member.chakujun, truth.chakujun);
  EXPECT_EQ(race.OddsCell(Kakeshiki::Tansho, {truth.umaban}).ninki, truth.ninki);
}

TEST(RaceWorld, OneModelReadsEveryRaceAsItWasRun) {
  ImportedSandbox box(100);
  ReferenceTables tables(box.services);
  tables.LoadAll();
  TRace race(box.services, tables);
  std::map<std::string, std::vector<PastRun>> careers;
  int longestCareer = 0, inbred = 0, timed = 0;

  for (const standin::Race& truth : box.Races()) {
    // Races from today on have no result yet. Stopping here, and building careers on the way, both
    // rely on the races coming in order of date.
    if (truth.date >= box.clock.Today()) break;
    SCOPED_TRACE(truth.Key().Bytes());
    race.ResetRace(RaceKey::Parse(truth.Key()));
    ASSERT_EQ(race.LoadRaceInfoFromText(), Result::Ok);
    ASSERT_EQ(race.LoadDenmaInfo(), Result::Ok);
    race.AnalyzeRunners();
    ASSERT_EQ(race.LoadOdds(), Result::Ok);
    Sjis payouts;
    ASSERT_EQ(THaito(box.services).ReadHaito(race.Key(), payouts), Result::Ok);

    for (const standin::Runner& runner : truth.runners) {
      ExpectRunner(race, runner);
      // A Tansho payout must exist for the winner and for nobody else.
      EXPECT_EQ(THaito::HaitoOfBet(Kakeshiki::Tansho, {runner.umaban}, payouts) > 0, runner.chakujun == 1);
      auto& career = careers[std::string(runner.horse->id.Bytes())];
      const int known = std::ssize(career);
      // The model lists the newest run first and at most ten, hence the reversed tail of the
      // career. The race itself is added only afterwards, since it must not appear among its own
      // past runs.
      EXPECT_EQ(RunsOf(race, runner.umaban), std::vector(career.rbegin(), career.rbegin() + std::min(known, 10)));
      career.push_back({truth.date, runner.chakujun, runner.time});
      longestCareer = std::max(longestCareer, known);
      inbred += !race.InbredAncestors(runner.umaban).empty();
      timed += !race.Member(runner.umaban).ShisuOf(ShisuKind::Time).value.empty();
    }
    // Expectations do not stop a test, so this ends it at the first race that differs.
    ASSERT_FALSE(HasFailure());
  }
  // Shows that the invented world really reached these cases: a career longer than the model
  // keeps, an inbred runner and a time index. Without them the comparisons above could pass on
  // empty data.
  EXPECT_GT(longestCareer, TRace::MaxPastRuns);
  EXPECT_GT(inbred, 0);
  EXPECT_GT(timed, 0);
}

}  // namespace
}  // namespace sorvane
