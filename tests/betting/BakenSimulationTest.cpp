// The back-test over invented racing that went through the real import, against figures worked out from the truth it
// was invented from: the winning combinations and what they paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "sorvane/betting/ClassBakenSimulation.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/ReferenceTables.h"
#include "standin/racing/Market.h"
#include "tests/betting/BackTestCard.h"
#include "tests/betting/FactorTables.h"
#include "tests/support/Records.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

using standin::Market;

// Which horses the rule of a test buys in a race, by what the race card shows.
using Rule = std::function<std::vector<Kumiban>(const TRace& card, const standin::Race& truth)>;

struct Expected {
  SimulationCounts counts;
  std::map<QString, Yen> balanceByMonth;
  int racesWithPayouts = 0;
};

class BakenSimulationTest : public testing::Test {
 protected:
  BakenSimulationTest() { tables.LoadAll(); }

  SimulationPlan Plan(Kakeshiki type, HaibunType haibun, const QString& amount, ShukeiTanni unit) const {
    SimulationPlan plan;
    plan.joken.TohyoAreaIndex = -1;
    plan.joken.KakeshikiIndex = static_cast<int>(type) - 1;
    plan.joken.KingakuHaibunIndex = static_cast<std::uint8_t>(haibun);
    plan.joken.HaibunKingaku = amount;
    plan.joken.ShukeiTanniIndex = static_cast<std::uint8_t>(unit);
    plan.checked = std::get<CheckedJoken>(CheckJoken(plan.joken));
    plan.dates = {QDate(1986, 1, 1), box.clock.Today().addDays(-1)};
    return plan;
  }

  // The race as the race card loads it.
  void LoadAsCard(TRace& card, const standin::Race& truth) const {
    card.ResetRace(RaceKey::Parse(truth.Key()));
    card.LoadWholeRace();
  }

  // Every past race, each bet of `stake` yen on the combinations of `rule`, paid as the truth's market pays.
  Expected Work(Kakeshiki type, const Rule& rule, const std::function<Yen(int bets)>& stake) const {
    Expected expected;
    TRace card(box.services, tables);
    for (const standin::Race& truth : box.Races()) {
      if (truth.date >= box.clock.Today()) break;
      ++expected.racesWithPayouts;
      LoadAsCard(card, truth);
      const Market market(truth, Market::Moment::Start);
      if (!market.IsSold(type)) continue;
      const std::vector<Kumiban> bets = rule(card, truth);
      if (bets.empty()) continue;
      SimulationCounts race{.points = std::ssize(bets), .races = 1};
      for (const Kumiban& bet : bets) {
        race.purchase += stake(std::ssize(bets));
        for (const standin::Payout& payout : market.Payouts(type)) {
          if (payout.numbers != standin::Combination{bet.first, bet.second, bet.third}) continue;
          race.payout += payout.yen * stake(std::ssize(bets)) / 100;
          ++race.hits;
        }
      }
      race.hitRaces = race.hits > 0;
      expected.counts += race;
      expected.balanceByMonth[truth.date.toString("yyyy/MM")] += race.Balance();
    }
    return expected;
  }

  // With the odds of every bet type on every race.
  static standin::WorldOptions World() {
    standin::WorldOptions world = SmallWorld(FixedClock().Today(), 45);
    world.allOddsFrom = world.firstDay;
    return world;
  }

  ImportedSandbox box{World(), FixedClock().now};
  ReferenceTables tables{box.services};
  ProgressMonitor monitor;
  TBakenSimulation simulation{box.services, tables, monitor};
};

// The starters that the card ranks from 1 to `last` by the overall index.
std::vector<int> BestRanked(const TRace& card, int last) {
  std::vector<int> horses;
  for (int umaban = 1; umaban <= card.Tosu(); ++umaban) {
    const _MemberInfo& member = card.Member(umaban);
    if (!member.IsScratched() && member.sogoRank >= 1 && member.sogoRank <= last) horses.push_back(umaban);
  }
  return horses;
}

void ExpectCounts(const SimulationCounts& actual, const SimulationCounts& expected) {
  EXPECT_EQ(actual.races, expected.races);
  EXPECT_EQ(actual.points, expected.points);
  EXPECT_EQ(actual.hits, expected.hits);
  EXPECT_EQ(actual.hitRaces, expected.hitRaces);
  EXPECT_EQ(actual.purchase, expected.purchase);
  EXPECT_EQ(actual.payout, expected.payout);
}

TEST_F(BakenSimulationTest, AQuinellaOfTheThreeBestRankedAddsUpAsTheRacesPaid) {
  box.config.HaibunTekichuRitsuKubun = 2;
  SimulationPlan plan = Plan(Kakeshiki::Umaren, HaibunType::Kinto, "150", ShukeiTanni::Month);
  plan.joken.Umas[0].Rank = plan.joken.Umas[1].Rank = {"", "3"};
  const Expected expected = Work(
      Kakeshiki::Umaren,
      [](const TRace& card, const standin::Race&) {
        const std::vector<int> best = BestRanked(card, 3);
        std::vector<Kumiban> pairs;
        for (std::size_t a = 0; a < best.size(); ++a) {
          for (std::size_t b = a + 1; b < best.size(); ++b) pairs.push_back({best[a], best[b]});
        }
        return pairs;
      },
      [](int) { return Yen{200}; });
  ASSERT_GT(expected.counts.hits, 0);
  ASSERT_GT(expected.balanceByMonth.size(), 1U);

  ASSERT_TRUE(simulation.MakeRaceList(plan));
  ASSERT_TRUE(simulation.RunSimulation(plan));
  ExpectCounts(simulation.RunCounts(), expected.counts);

  // One row a month, each carrying the sum so far.
  ASSERT_EQ(simulation.Rows().size(), expected.balanceByMonth.size());
  Yen ruikei = 0;
  auto row = simulation.Rows().begin();
  for (const auto& [month, balance] : expected.balanceByMonth) {
    ruikei += balance;
    EXPECT_EQ((*row)[0], month);
    EXPECT_EQ((*row)[9], FormatThousands(balance));
    EXPECT_EQ((*row++)[10], FormatThousands(ruikei));
  }
  const SimulationTotals& totals = *simulation.Totals();
  EXPECT_EQ(totals.konyuKingaku, FormatThousands(expected.counts.purchase));
  EXPECT_EQ(totals.shushi, FormatThousands(expected.counts.Balance()));
  EXPECT_EQ(totals.raceCount, QString::number(expected.counts.races));
  EXPECT_EQ(totals.kaishuRitsu, FormatTruncated(1, 100.0 * expected.counts.payout / expected.counts.purchase) + "%");
  EXPECT_FALSE(totals.maxRuikei.isEmpty());

  // Every race with a payout record has its block in the one log file.
  ASSERT_EQ(simulation.LogFiles().size(), 1);
  EXPECT_TRUE(simulation.LogFiles()[0].endsWith("_001.txt"));
  const Sjis log = ReadFile(simulation.LogFiles()[0]);
  EXPECT_EQ(QString::fromStdString(std::string(log.Bytes())).count("Rの処理"), 0) << "the log is Shift-JIS";
  EXPECT_EQ(log.ToText().count("Rの処理"), expected.racesWithPayouts);
}

// The venue item 帯広 finds the ban'ei races, whose venue is named 帯広(ば), and only those.
// The card leaves a bet type out of sale when an item of its odds is damaged; the back-test, which also reads the win
// odds from that record, buys it there no more than the card shows it.
TEST_F(BakenSimulationTest, APlaceBetIsNotBoughtInARaceWhoseDamagedPlaceOddsTheCardLeavesOut) {
  TRace card(box.services, tables);
  const std::vector<standin::Race> truths = box.Races();
  const auto sold = std::ranges::find_if(truths, [&](const standin::Race& race) {
    LoadAsCard(card, race);
    return race.date < box.clock.Today() && card.IsKakeshikiSold(Kakeshiki::Fukusho) && !card.Member(1).IsScratched();
  });
  ASSERT_NE(sold, truths.end());
  const standin::Race& truth = *sold;
  const OddsRecord::Block& place = OddsRecord::BlockOf(Kakeshiki::Fukusho);
  const Record stored = box.store.Find(RecordKind::O1, truth.Key());
  ASSERT_TRUE(stored);
  PutRecord(box.store, With(Sjis(stored), {{place.Items[0][place.HighOdds], "????"}}));
  LoadAsCard(card, truth);
  ASSERT_FALSE(card.IsKakeshikiSold(Kakeshiki::Fukusho));

  const SimulationPlan plan = Plan(Kakeshiki::Fukusho, HaibunType::Kinto, "100", ShukeiTanni::Race);
  ASSERT_TRUE(simulation.MakeRaceList(plan));
  ASSERT_TRUE(simulation.RunSimulation(plan));
  ASSERT_FALSE(simulation.Rows().empty());
  const QString name = ShortDateText(truth.date) + JoCodeToName(truth.joCode) + QString::number(truth.number);
  for (const SimulationRow& row : simulation.Rows()) EXPECT_NE(row[0] + row[1] + row[2], name);
}

TEST_F(BakenSimulationTest, TheVenueObihiroTakesTheBaneiRaces) {
  SimulationPlan plan = Plan(Kakeshiki::Tansho, HaibunType::Kinto, "100", ShukeiTanni::Total);
  plan.jomei = "帯広";
  std::ptrdiff_t banei = 0;
  for (const standin::Race& truth : box.Races()) banei += truth.date < box.clock.Today() && truth.joCode == 83;
  ASSERT_GT(banei, 0);
  ASSERT_TRUE(simulation.MakeRaceList(plan));
  EXPECT_EQ(std::ssize(simulation.RaceList()), banei);
  for (const IndexLine& line : simulation.RaceList()) EXPECT_EQ((line.Text()[Field{9, 2}].ToInt()), 83);
}

// A condition on the win odds of a place reads them also for another bet type.
TEST_F(BakenSimulationTest, AQuinellaOfTheFavouriteWithTheBestRankedReadsTheWinOdds) {
  SimulationPlan plan = Plan(Kakeshiki::Umaren, HaibunType::Kinto, "100", ShukeiTanni::Total);
  plan.joken.Umas[0].TanshoNinki = {"1", "1"};
  plan.joken.Umas[1].Rank = {"", "3"};
  const Expected expected = Work(
      Kakeshiki::Umaren,
      [](const TRace& card, const standin::Race&) {
        NumberSet favourites, best;
        for (int umaban = 1; umaban <= card.Tosu(); ++umaban)
          favourites.Set(umaban, card.OddsCell(Kakeshiki::Tansho, {umaban}).ninki == 1);
        for (const int umaban : BestRanked(card, 3)) best.Set(umaban);
        std::vector<Kumiban> pairs;
        for (int a = 1; a <= card.Tosu(); ++a) {
          for (int b = a + 1; b <= card.Tosu(); ++b) {
            if ((favourites.Has(a) && best.Has(b)) || (favourites.Has(b) && best.Has(a))) pairs.push_back({a, b});
          }
        }
        return pairs;
      },
      [](int) { return Yen{100}; });
  ASSERT_GT(expected.counts.hits, 0);

  ASSERT_TRUE(simulation.MakeRaceList(plan));
  ASSERT_TRUE(simulation.RunSimulation(plan));
  ExpectCounts(simulation.RunCounts(), expected.counts);
}

TEST_F(BakenSimulationTest, AnEqualPayoutOnTheFavouriteStakesTheWholeAmountOnIt) {
  const SimulationPlan plan = [&] {
    SimulationPlan plan = Plan(Kakeshiki::Tansho, HaibunType::Haraimodoshi, "1000", ShukeiTanni::Race);
    plan.joken.Umas[0].Rank = {"1", "1"};
    return plan;
  }();
  const Expected expected = Work(
      Kakeshiki::Tansho,
      [](const TRace& card, const standin::Race&) {
        std::vector<Kumiban> bets;
        for (const int horse : BestRanked(card, 1)) bets.push_back({horse});
        return bets;
      },
      [](int) { return Yen{1000}; });
  ASSERT_GT(expected.counts.hits, 0);

  ASSERT_TRUE(simulation.MakeRaceList(plan));
  ASSERT_TRUE(simulation.RunSimulation(plan));
  ExpectCounts(simulation.RunCounts(), expected.counts);
  ASSERT_EQ(std::ssize(simulation.Rows()), expected.counts.races);
  for (const SimulationRow& row : simulation.Rows()) {
    EXPECT_EQ(row[5], "1,000");
    EXPECT_EQ(row[4] == "的中", row[6] != "0");
    EXPECT_EQ(row[8], row[4] == "的中" ? "100.0%" : "0.0%");
  }
}

TEST_F(BakenSimulationTest, AnEqualPayoutThatCannotGive100YenABetSkipsTheRace) {
  SimulationPlan plan = Plan(Kakeshiki::Tansho, HaibunType::Haraimodoshi, "1000", ShukeiTanni::Race);
  plan.joken.Umas[0].Rank = {"1", "11"};
  const Expected expected = Work(
      Kakeshiki::Tansho,
      [](const TRace& card, const standin::Race&) {
        std::vector<Kumiban> bets;
        if (BestRanked(card, 11).size() <= 10) bets.resize(1);  // counted; stakes and payouts are not compared here
        return bets;
      },
      [](int) { return Yen{0}; });
  ASSERT_TRUE(simulation.MakeRaceList(plan));
  ASSERT_TRUE(simulation.RunSimulation(plan));
  EXPECT_EQ(simulation.RunCounts().races, expected.counts.races);
  ASSERT_GT(simulation.RunCounts().races, 0);
  for (const SimulationRow& row : simulation.Rows()) {
    EXPECT_LE(row[3].count(", "), 9);
    EXPECT_GE(ToInt64(QString(row[5]).remove(',')), 1000);
  }
  EXPECT_TRUE(box.messenger.shown.isEmpty()) << "a race that cannot be bought is no fault";
}

// Stops the job after so many steps.
class StoppingMonitor : public ProgressMonitor {
 public:
  explicit StoppingMonitor(int steps) : steps_(steps) {}
  bool ShouldStop() override { return steps_-- <= 0; }

 private:
  int steps_;
};

TEST_F(BakenSimulationTest, AStoppedRunKeepsItsRowsAndWritesNoTotalsAndNoLog) {
  const SimulationPlan plan = Plan(Kakeshiki::Tansho, HaibunType::Kinto, "100", ShukeiTanni::Race);
  ASSERT_TRUE(simulation.MakeRaceList(plan));
  StoppingMonitor stopping(simulation.RaceList().size() + 20);
  TBakenSimulation stopped(box.services, tables, stopping);
  ASSERT_TRUE(stopped.MakeRaceList(plan));
  EXPECT_FALSE(stopped.RunSimulation(plan));
  EXPECT_FALSE(stopped.Rows().empty());
  EXPECT_LE(stopped.Rows().size(), 20U);
  EXPECT_FALSE(stopped.Totals());
  EXPECT_TRUE(stopped.LogFiles().isEmpty());

  StoppingMonitor atOnce(0);
  EXPECT_FALSE(TBakenSimulation(box.services, tables, atOnce).MakeRaceList(plan));
  EXPECT_EQ(box.messenger.shown.back(), "キャンセルしました。");
}

TEST_F(BakenSimulationTest, TheLogShowsEachRaceWithTheRanksAndIndicesOfTheRaceCard) {
  MakeFactorTables(box.services, tables, {box.clock.Today().addDays(-45), box.clock.Today()});
  const SimulationPlan plan = Plan(Kakeshiki::Fukusho, HaibunType::Kinto, "100", ShukeiTanni::Total);
  ASSERT_TRUE(simulation.MakeRaceList(plan));
  ASSERT_TRUE(simulation.RunSimulation(plan));
  ASSERT_EQ(simulation.LogFiles().size(), 1);
  const QStringList log = ReadFile(simulation.LogFiles()[0]).ToText().split("\r\n");

  TRace card(box.services, tables);
  int compared = 0, indexed = 0;
  for (const standin::Race& truth : box.Races()) {
    if (truth.date >= box.clock.Today()) break;
    LoadAsCard(card, truth);
    const QString name = Format("%s%2dR", JoCodeToName(truth.joCode), truth.number);
    const qsizetype head = log.indexOf(truth.date.toString("yyyy年MM月dd日　") + name + "の処理");
    ASSERT_GE(head, 0) << name.toStdString();
    const qsizetype rule = log.indexOf(QString(48, '-'), head);
    ASSERT_GT(rule, head);
    EXPECT_EQ(log[head + 2 + !card.Info().IsBanei()], name + Format("の出走頭数：%d頭", truth.StarterCount()));
    for (int umaban = 1; umaban <= card.Tosu(); ++umaban) {
      EXPECT_EQ(log[rule + umaban], CardLine(card, umaban));
      indexed += std::ranges::none_of(AllShisuKinds,
                                      [&](ShisuKind kind) { return card.Member(umaban).ShisuOf(kind).value.empty(); });
    }
    EXPECT_EQ(log[rule + card.Tosu() + 1], "");
    ++compared;
  }
  EXPECT_GT(compared, 100);
  EXPECT_GT(indexed, 0);
}

TEST_F(BakenSimulationTest, ASecondRunInTheSameSecondKeepsTheFirstLog) {
  const SimulationPlan plan = Plan(Kakeshiki::Tansho, HaibunType::Kinto, "100", ShukeiTanni::Total);
  ASSERT_TRUE(simulation.MakeRaceList(plan));
  ASSERT_TRUE(simulation.RunSimulation(plan));
  ASSERT_EQ(simulation.LogFiles().size(), 1);
  const QString first = simulation.LogFiles()[0];
  const Sjis firstLog = ReadFile(first);

  TBakenSimulation again{box.services, tables, monitor};
  ASSERT_TRUE(again.MakeRaceList(plan));
  ASSERT_TRUE(again.RunSimulation(plan));
  ASSERT_EQ(again.LogFiles().size(), 1);
  EXPECT_NE(again.LogFiles()[0], first);
  EXPECT_TRUE(again.LogFiles()[0].endsWith("_001_2.txt"));
  EXPECT_EQ(ReadFile(first), firstLog);
}

TEST_F(BakenSimulationTest, WithoutACountedRaceTheExtremesStayBlank) {
  SimulationPlan plan = Plan(Kakeshiki::Tansho, HaibunType::Kinto, "100", ShukeiTanni::Race);
  plan.joken.NinkiOdds[0] = {"999", ""};
  ASSERT_TRUE(simulation.MakeRaceList(plan));
  ASSERT_TRUE(simulation.RunSimulation(plan));
  EXPECT_FALSE(simulation.AnyRacePassed());
  const SimulationTotals& totals = *simulation.Totals();
  for (const QString& box : {totals.maxShushi, totals.minShushi, totals.maxRuikei, totals.minRuikei}) {
    EXPECT_EQ(box, "");
  }
  EXPECT_EQ(totals.kaishuRitsu, "0%");
  EXPECT_EQ(totals.tenTekichuRitsu, "");
  EXPECT_EQ(totals.raceCount, "0");
  EXPECT_FALSE(simulation.LogFiles().isEmpty()) << "the races' blocks are logged all the same";
}

TEST_F(BakenSimulationTest, RaceConditionsNarrowTheList) {
  SimulationPlan plan = Plan(Kakeshiki::Tansho, HaibunType::Kinto, "100", ShukeiTanni::Total);
  ASSERT_TRUE(simulation.MakeRaceList(plan));
  const std::size_t all = simulation.RaceList().size();
  plan.joken.TohyoAreaIndex = 0;
  ASSERT_TRUE(simulation.MakeRaceList(plan));
  const std::size_t central = simulation.RaceList().size();
  EXPECT_LT(central, all);
  int goingsOff = 0;
  for (const standin::Race& truth : box.Races()) {
    goingsOff += truth.date < box.clock.Today() && truth.joCode <= 10 && truth.going == 2;
  }
  ASSERT_GT(goingsOff, 0);
  plan.checked.babaJotai = {true, false, true, true};
  ASSERT_TRUE(simulation.MakeRaceList(plan));
  EXPECT_EQ(simulation.RaceList().size(), central - goingsOff);

  plan.dates = {QDate(1990, 1, 1), QDate(1990, 12, 31)};
  EXPECT_FALSE(simulation.MakeRaceList(plan));
  EXPECT_EQ(box.messenger.shown.back(), "該当するレースがありません");
}

}  // namespace
}  // namespace sorvane
