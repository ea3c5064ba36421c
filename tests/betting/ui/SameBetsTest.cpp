// Whichever way a selection is placed, everyone who counts it must arrive at the same combinations and the same yen.
#include <random>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "sorvane/foundation/CodeTables.h"
#include "sorvane/race/BetMethods.h"
#include "sorvane/race/ui/DenmaGrid.h"
#include "tests/betting/ui/BettingFixture.h"

namespace sorvane {
namespace {

// The parity of the round number decides the multi boxes in the test below: round 0 clicks with
// them off, round 1 with them on. A single round would leave the second state untried.
constexpr int RoundsPerMethod = 2;

class SameBetsTest : public BettingFixture, public testing::WithParamInterface<LinkKind> {
 protected:
  // Clicks boxes at random, as a user who changes their mind, until the card hands the selection to the navigation.
  void TickAtRandom(Kakeshiki type, const BetMethod& method, bool multi) {
    const int firstColumn = type == Kakeshiki::Wakuren ? DenmaGrid::FirstWakuLeg : DenmaGrid::FirstLeg;
    // Five random clicks in each column can leave a selection that is refused with a message. The
    // loop then clicks again, and it ends only when Expand has shown none.
    do {
      Choose(type, method.code);
      SetChecked("chkTenkai", false);
      SetChecked("chkMulti", multi);
      SetChecked("chkZorome", multi);
      for (int click = 0; click < 5; ++click) {
        for (int column = 0; column < std::ssize(method.columns); ++column)
          ClickCell(card->MainGrid(), random_() % card->Race().Tosu(), firstColumn + column);
      }
      // Only what this Expand says may decide the loop; a message left from the attempt before
      // would keep it running for good.
      messenger.shown.clear();
      Expand();
    } while (!messenger.shown.isEmpty());
  }

  int PointsOnCard() const {
    const auto& points = Find<QLineEdit>("edtPackTensu");
    return points.isVisible() ? points.text().toInt() : 1;
  }

  void ExpectBought(const RaceKey& race, const QStringList& tickets, const char* way) {
    EXPECT_EQ(NewlySold(race), tickets) << way;
    EXPECT_EQ(NewlyLogged(race), tickets) << way;
  }

  void PlaceInAllThreeWays(const RaceKey& race) {
    // The remainder runs from 0 to 29, so the stake is 1 to 30 whole units.
    const Yen stake = BetUnit * (1 + random_() % 30);
    AllocateEqualStakes(stake);
    // Read once, before the first vote, because all three ways are measured against this one list,
    // in its order.
    const QStringList listed = ListedTickets();
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_EQ(PointsOnCard(), listed.size());
    EXPECT_EQ(Find<QLabel>("txtTotalKonyuKingaku").text().toLongLong(), stake * listed.size());

    for (const bool asNagashi : {false, true}) {
      SetChecked("chkNagashiMatome", asNagashi);
      ClickInNavigation("btnTohyo");
      ExpectBought(race, listed, asNagashi ? "converted to nagashi" : "one by one");
    }
    // Leaving 展開 drops the horses of 単勝 and 複勝.
    const Kumiban only = card->Race().Kaime().front().kumiban;
    SetChecked("chkTenkai", false);
    // A second number of 0 marks a combination of one horse, which has to be ticked once more. Its
    // number was read before chkTenkai went off.
    if (only.second == 0) Tick(0, {only.first});
    VoteOnCard(stake);
    ExpectBought(race, listed, "from the card");
  }

 private:
  // The fixed seed makes the generator give the same sequence on each run, so a failing round can
  // be repeated.
  std::mt19937 random_{7};
};

TEST_P(SameBetsTest, CardNavigationSellerAndLogAgreeForEveryTypeAndMethod) {
  const RaceKey race = LargestRace(GetParam());
  ShowRace(race);
  for (const Kakeshiki type : AllKakeshiki) {
    ASSERT_TRUE(card->Race().IsKakeshikiSold(type));
    for (const BetMethod& method : MethodsOf(type)) {
      for (int round = 0; round < RoundsPerMethod; ++round) {
        SCOPED_TRACE(KakeshikiName(type).toStdString() + method.name + std::to_string(round));
        TickAtRandom(type, method, round % 2 == 1);
        PlaceInAllThreeWays(race);
      }
    }
  }
  EXPECT_EQ(ipat.boxes.shown, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Routes, SameBetsTest, testing::Values(LinkKind::Central, LinkKind::Regional),
                         [](const auto& info) { return info.param == LinkKind::Central ? "Central" : "Regional"; });

}  // namespace
}  // namespace sorvane
