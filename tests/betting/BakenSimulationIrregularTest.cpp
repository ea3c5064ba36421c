// The back-test against the race card on racing as irregular as the real kind: races that leave a bet type out of
// sale, weeks with win odds only, race records that never came, and, without factor tables, runners that have no
// overall index or only a negative one.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "sorvane/betting/ClassBakenSimulation.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/ReferenceTables.h"
#include "tests/betting/BackTestCard.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

class BakenSimulationIrregularTest : public testing::Test {
 protected:
  BakenSimulationIrregularTest() { tables.LoadAll(); }

  static standin::WorldOptions World() {
    standin::WorldOptions world = SmallWorld(FixedClock().Today(), 45);
    world.irregular = true;
    world.racesPerMeeting = 6;
    world.allOddsFrom = world.firstDay.addDays(20);
    return world;
  }

  // The three best-ranked horses in each place that the bet type has, 100 yen a line, a row a race.
  SimulationPlan Plan(Kakeshiki type) const {
    SimulationPlan plan;
    plan.joken.TohyoAreaIndex = -1;
    plan.joken.KakeshikiIndex = static_cast<int>(type) - 1;
    for (auto& uma : plan.joken.Umas) uma.Rank = {"1", "3"};
    plan.joken.HaibunKingaku = "100";
    plan.joken.ShukeiTanniIndex = static_cast<std::uint8_t>(ShukeiTanni::Race);
    plan.checked = std::get<CheckedJoken>(CheckJoken(plan.joken));
    plan.dates = {QDate(1986, 1, 1), box.clock.Today().addDays(-1)};
    return plan;
  }

  // The past races that the store holds, by the text of their rows' first three columns.
  std::map<QString, const standin::Race*> StoredRaces() const {
    std::map<QString, const standin::Race*> races;
    for (const standin::Race& truth : truths) {
      if (truth.date >= box.clock.Today() || truth.recordLost) continue;
      races[ShortDateText(truth.date) + JoCodeToName(truth.joCode) + QString::number(truth.number)] = &truth;
    }
    return races;
  }

  void LoadAsCard(const standin::Race& truth) {
    card.ResetRace(RaceKey::Parse(truth.Key()));
    card.LoadWholeRace();
  }

  ImportedSandbox box{World(), FixedClock().now};
  const std::vector<standin::Race> truths = box.Races();
  ReferenceTables tables{box.services};
  ProgressMonitor monitor;
  TBakenSimulation simulation{box.services, tables, monitor};
  TRace card{box.services, tables};
};

TEST_F(BakenSimulationIrregularTest, AConditionThatExcludesNothingBuysWhatTheCardShowsAsSold) {
  const auto races = StoredRaces();
  for (const Kakeshiki type : AllKakeshiki) {
    SCOPED_TRACE(KakeshikiName(type).toStdString());
    const SimulationPlan plain = Plan(type);
    ASSERT_TRUE(simulation.MakeRaceList(plain));
    ASSERT_TRUE(simulation.RunSimulation(plain));
    const std::vector<SimulationRow> rows = simulation.Rows();
    ASSERT_FALSE(rows.empty());

    // Every starter has win odds, so this range leaves all of them in, and every race has a favourite.
    SimulationPlan guarded = plain;
    for (auto& uma : guarded.joken.Umas) uma.TanshoOdds = {"1.0", "999.9"};
    guarded.joken.NinkiOdds[0] = {"1.0", "999.9"};
    ASSERT_TRUE(simulation.RunSimulation(guarded));
    EXPECT_EQ(simulation.Rows(), rows);

    std::set<QString> bought;
    for (const SimulationRow& row : rows) {
      const QString name = row[0] + row[1] + row[2];
      ASSERT_TRUE(races.contains(name)) << name.toStdString();
      LoadAsCard(*races.at(name));
      EXPECT_TRUE(card.IsKakeshikiSold(type)) << name.toStdString();
      bought.insert(name);
    }
    // The world leaves each bet type but the win out of sale somewhere where its rules would sell it.
    int unsoldAgainstTheRules = 0;
    for (const auto& [name, truth] : races) {
      LoadAsCard(*truth);
      if (card.IsKakeshikiSold(type)) continue;
      EXPECT_FALSE(bought.contains(name)) << name.toStdString();
      TRace byRule(box.services, tables);
      byRule.ResetRace(card.Key());
      ASSERT_EQ(byRule.LoadRaceInfoFromText(), Result::Ok);
      unsoldAgainstTheRules += byRule.IsKakeshikiSold(type);
    }
    if (type != Kakeshiki::Tansho) {
      EXPECT_GT(unsoldAgainstTheRules, 0);
    }
  }
}

// Each place takes its own horses, so that the pairs and triples do not come in the order of the first place's.
TEST_F(BakenSimulationIrregularTest, ARacesLinesComeInAscendingOrderEachOnce) {
  for (const Kakeshiki type :
       {Kakeshiki::Umaren, Kakeshiki::Wide, Kakeshiki::Umatan, Kakeshiki::Sanrenpuku, Kakeshiki::Sanrentan}) {
    SCOPED_TRACE(KakeshikiName(type).toStdString());
    SimulationPlan plan = Plan(type);
    plan.joken.Umas[0].Rank = {"3", "5"};
    plan.joken.Umas[1].Rank = {"1", "4"};
    plan.joken.Umas[2].Rank = {"2", "6"};
    ASSERT_TRUE(simulation.MakeRaceList(plan));
    ASSERT_TRUE(simulation.RunSimulation(plan));
    ASSERT_FALSE(simulation.Rows().empty());
    for (const SimulationRow& row : simulation.Rows()) {
      const QStringList lines = row[3].split(", ");
      QStringList ascending = lines;
      ascending.sort();
      ascending.removeDuplicates();
      EXPECT_EQ(lines, ascending) << (row[0] + row[1] + row[2]).toStdString();
    }
  }
}

TEST_F(BakenSimulationIrregularTest, TheStartersAreRankedFrom1AsOnTheCardWithAMissingIndexCountingAs0) {
  const SimulationPlan plan = Plan(Kakeshiki::Tansho);
  ASSERT_TRUE(simulation.MakeRaceList(plan));
  ASSERT_TRUE(simulation.RunSimulation(plan));
  ASSERT_EQ(simulation.LogFiles().size(), 1);
  const QStringList log = ReadFile(simulation.LogFiles()[0]).ToText().split("\r\n");

  int baneiWithout = 0, othersWithout = 0, aheadOfNegative = 0;
  for (const auto& [name, truth] : StoredRaces()) {
    SCOPED_TRACE(truth->Key().Bytes());
    LoadAsCard(*truth);
    const qsizetype head = log.indexOf(truth->date.toString("yyyy年MM月dd日　") + JoCodeToName(truth->joCode) +
                                       Format("%2dRの処理", truth->number));
    ASSERT_GE(head, 0);
    const qsizetype rule = log.indexOf(QString(48, '-'), head);
    std::vector<int> ranks;
    bool without = false;
    for (int umaban = 1; umaban <= card.Tosu(); ++umaban) {
      EXPECT_EQ(log[rule + umaban], CardLine(card, umaban));
      const _MemberInfo& member = card.Member(umaban);
      EXPECT_EQ(member.ShisuOf(ShisuKind::Sogo).rank, member.sogoRank) << umaban;
      if (member.IsScratched()) continue;
      ranks.push_back(member.sogoRank);
      const Shisu& sogo = member.ShisuOf(ShisuKind::Sogo).value;
      without |= sogo.empty();
      for (int other = 1; other <= card.Tosu(); ++other) {
        const _MemberInfo& rival = card.Member(other);
        if (rival.IsScratched()) continue;
        // Better by the value, with 0 for a missing index, or equal and of a lower number.
        const double mine = sogo.ValueOr(0), theirs = rival.ShisuOf(ShisuKind::Sogo).value.ValueOr(0);
        if (mine > theirs || (mine == theirs && umaban < other)) {
          EXPECT_LT(member.sogoRank, rival.sogoRank);
        }
        aheadOfNegative += sogo.empty() && theirs < 0;
      }
    }
    std::ranges::sort(ranks);
    for (std::size_t i = 0; i < ranks.size(); ++i) EXPECT_EQ(ranks[i], static_cast<int>(i) + 1);
    (card.Info().IsBanei() ? baneiWithout : othersWithout) += without;
  }
  EXPECT_GT(baneiWithout, 0);
  EXPECT_GT(othersWithout, 0);
  EXPECT_GT(aheadOfNegative, 0);
  // Past runs whose race the store lacks were met, and passed over alike by both.
  EXPECT_TRUE(std::ranges::any_of(truths, &standin::Race::recordLost));
  EXPECT_TRUE(box.services.log.Lines().join("").contains("以下のレースデータが存在しません"));
}

}  // namespace
}  // namespace sorvane
