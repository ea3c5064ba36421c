/*
 * Plays betting sessions through the card and the navigation window and checks what reaches the
 * sellers, the logs and the user. Most tests start with ExpandBox, which puts three 馬連 pairs into
 * the navigation, then set stakes, press a button and compare totals, messages or tickets. The
 * fixture's readers of sales and logs are cumulative, so the order of their calls within a test
 * matters. Messages are compared as ordered lists, which ties each one to the step that caused it.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/race/ui/DenmaGrid.h"
#include "tests/betting/ui/BettingFixture.h"

namespace sorvane {
namespace {

using enum Kakeshiki;
using testing::ElementsAre;

// Continues to Stake = 5 and Payout = 6, the same numbering that ListedTickets reads; columns 2
// and 3 hold the bet type and the combination.
enum NaviColumn { Select = 1, Odds = 4, Stake, Payout };

class BettingWindowsTest : public BettingFixture {
 protected:
  // `central` is declared at the end of the class but is initialized before this body runs, and
  // after the base has built the world it is picked from.
  BettingWindowsTest() { ShowRace(central); }

  // Three horses of the shown race that start.
  std::array<int, 3> Starters() const {
    std::array<int, 3> starters{};
    int horse = 0;
    // The counter runs on from one starter to the next, so the numbers are distinct and ascending.
    // The race must have at least three starters, as nothing else ends the search.
    for (int& starter : starters) {
      while (card->Race().Member(++horse).IsScratched()) continue;
      starter = horse;
    }
    return starters;
  }
  // Lists the three 馬連 of a box in the navigation.
  void ExpandBox() {
    const auto [a, b, c] = Starters();
    Choose(Umaren, Hoshiki::Box);
    Tick(0, {a, b, c});
    Expand();
  }
  void TypeStake(int row, const QString& text) { NaviGrid().Cells().setData(Cell(row, Stake), text, Qt::EditRole); }
  QModelIndex Cell(int row, int column) const { return NaviGrid().Cells().index(row, column); }
  QString Text(int row, int column) const { return NaviGrid().Cells().Text(row, column); }
  QString Totals() const {
    return Find<QLabel>("txtTotalKaimeCount").text() + "点 " + Find<QLabel>("txtTotalKonyuKingaku").text() + "円";
  }
  void Type(const char* name, const QString& text) { Find<QLineEdit>(name, &Navigation()).setText(text); }
  // Counted from the race's date and not from the clock, so it stays the same race when a test
  // moves the time.
  RaceKey Tomorrows() const { return {central.date.addDays(1), central.joCode, 1}; }

  const RaceKey central = LargestRace(LinkKind::Central);
};

TEST_F(BettingWindowsTest, ANewRaceKeepsTheMethodAndClearsTheTicks) {
  Choose(Sanrentan, Hoshiki::Box);
  const auto [a, b, c] = Starters();
  Tick(0, {a, b, c});
  // Three horses in any order make 3 x 2 x 1 = 6 tickets.
  EXPECT_EQ(Find<QLineEdit>("edtPackTensu").text(), "6");

  ShowRace(Tomorrows());
  EXPECT_EQ(Find<QComboBox>("cboKakeshiki").currentText() + Find<QComboBox>("cboHoshiki").currentText(),
            "３連単ボックス");
  EXPECT_EQ(Find<QLineEdit>("edtPackTensu").text(), "");
  EXPECT_FALSE(card->MainGrid().Cells().IsChecked(a - 1, DenmaGrid::FirstLeg));
  EXPECT_TRUE(Find<QPushButton>("btnTohyo").isEnabled());

  // Two days on, the race shown has itself become a past one, so voting on it must be closed.
  clock.now = clock.now.addDays(2);
  ShowRace(Tomorrows());
  EXPECT_FALSE(Find<QPushButton>("btnTohyo").isEnabled());
}

// The card moves on to another race before the vote; tickets, sales and logs must still belong to
// the race that was expanded.
TEST_F(BettingWindowsTest, TheNavigationBetsOnItsOwnRaceWhateverTheCardShows) {
  ExpandBox();
  ShowRace(Tomorrows());
  AllocateEqualStakes(200);
  ClickInNavigation("btnTohyo");
  EXPECT_EQ(NewlySold(central), ListedTickets());
  EXPECT_EQ(NewlyLogged(central), ListedTickets());
  // Of the pairs a-b, a-c and b-c, two with a common horse go out as one wheel, so three tickets
  // make two ledger entries.
  EXPECT_EQ(ipat.server.Ledger().size(), 2U) << "two of the three share their axis";
}

TEST_F(BettingWindowsTest, WhatIpatRefusesOrTheUserCancelsIsNotLogged) {
  ExpandBox();
  AllocateEqualStakes(100);
  // Without merging, each pair is a line of its own, so that refusing a single line below leaves
  // exactly two sold.
  SetChecked("chkNagashiMatome", false);
  // Answers the next confirmation with a refusal; the stakes stay in the navigation for the second
  // attempt.
  ipat.decisions = {false};
  ClickInNavigation("btnTohyo");
  EXPECT_EQ(NewlyLogged(central), QStringList());

  ipat.server.SetLineStatus(1, '2');
  ClickInNavigation("btnTohyo");
  const QStringList sold = NewlySold(central);
  EXPECT_EQ(sold.size(), 2);
  EXPECT_EQ(NewlyLogged(central), sold);
}

TEST_F(BettingWindowsTest, NoSecondVoteBeginsWhileOneIsUnderWay) {
  ExpandBox();
  AllocateEqualStakes(100);
  // The lambda copies the old handler before the assignment replaces it, and still calls it;
  // otherwise nothing would answer the confirmation.
  ipat.boxes.onDialog = [&, confirm = ipat.boxes.onDialog](QDialog& dialog) {
    EXPECT_FALSE(Find<QPushButton>("btnTohyo", card).isEnabled());
    EXPECT_FALSE(Find<QPushButton>("btnTohyo", &Navigation()).isEnabled());
    confirm(dialog);
  };
  ClickInNavigation("btnTohyo");
  EXPECT_EQ(ipat.confirmations.size(), 1);
  EXPECT_TRUE(Navigation().isEnabled());
}

TEST_F(BettingWindowsTest, TheFirstCentralVoteAsksForTheAccountAndNoFileGivesItAway) {
  // Copied before the ID is cleared: the codes are typed into the account window later and
  // searched for in the written files at the end.
  const _IpatAccount codes{{}, config.IpatInetID, config.IpatKanyushaNo, config.IpatAnshoNo, config.IpatParsNo};
  config.IpatInetID.clear();
  Choose(Tansho);
  Tick(0, {Starters()[0]});
  // Closing the account window without an entry must stop the vote before the seller's first page
  // is requested.
  ipat.onOtherDialog = [](QDialog& dialog) { dialog.reject(); };
  VoteOnCard(100);
  EXPECT_EQ(ipat.server.RequestCount(standin::IpatStep::TopPage), 0);

  ipat.onOtherDialog = [&](QDialog& dialog) {
    Find<QLineEdit>("edtInetID3").setText(codes.InetID);
    Find<QLineEdit>("edtKanyushaNo3").setText(codes.KanyushaNo);
    Find<QLineEdit>("edtAnshoNo3").setText(codes.AnshoNo);
    Find<QLineEdit>("edtParsNo3").setText(codes.ParsNo);
    // Chooses the third account, whose number is looked for in the bet log below.
    SetChecked("radUse3", true);
    Find<QPushButton>("btnOK", &dialog).click();
  };
  // The refusal is used up by the first of the two votes, so one ticket is sold.
  ipat.decisions = {false};  // which makes betgate save its log
  VoteOnCard(100);
  VoteOnCard(100);
  EXPECT_EQ(NewlySold(central).size(), 1);

  ASSERT_TRUE(config.SaveConfig());
  QString written = LogText() + IpatDesk::SavedLog() + ReadFile(Path("sorvane.ini")).ToText();
  for (const QString& folder : {Path("TohyoLog"), qEnvironmentVariable("XDG_CONFIG_HOME")}) {
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
      written += ReadFile(files.next()).ToText();
  }
  // The masked ID with its account number must be there, which also shows that the search below
  // covers a log that was really written.
  EXPECT_TRUE(written.contains(codes.InetID.left(3) + "*****,3"));
  for (const QString& code : {codes.InetID, codes.KanyushaNo, codes.AnshoNo, codes.ParsNo})
    EXPECT_FALSE(written.contains(code)) << code.toStdString();
}

TEST_F(BettingWindowsTest, StakesAreTypedOrAllocatedAndSummedIn64Bits) {
  ExpandBox();
  EXPECT_EQ(Totals(), "3点 0円");
  ClickCell(NaviGrid(), 2, Select);
  // With two rows ticked, a stake of 150 becomes 200 each under settings 2 and 0, 400 in total,
  // and 100 each under setting 1, 200 in total.
  for (const auto& [rounding, totals] : {std::pair{2, "2点 400円"}, {0, "2点 400円"}, {1, "2点 200円"}}) {
    config.NaviHaibunTekichuRitsuKubun = rounding;
    AllocateEqualStakes(150);
    EXPECT_EQ(Totals(), totals);
  }
  EXPECT_EQ(Text(2, Stake), "0");

  ClickCell(NaviGrid(), 2, Select);
  // Three times 900,000,000 is 2,700,000,000, more than a signed 32-bit integer holds.
  for (int row = 0; row < 3; ++row) TypeStake(row, "900000000");
  // 150 is no multiple of 100: it is refused with a message and the row keeps its old stake, as
  // the unchanged total shows.
  TypeStake(0, "150");
  EXPECT_EQ(Totals(), "3点 2700000000円");
  // Removing the point from the odds multiplies them by ten, so the stake is divided by ten: odds
  // of 12.3 give 123 x 90,000,000 = 11,070,000,000 yen.
  EXPECT_EQ(Text(0, Payout), "¥" + FormatThousands(Text(0, Odds).remove('.').toLongLong() * 90'000'000));
  ClickInNavigation("btnTohyo");
  EXPECT_THAT(messenger.shown,
              ElementsAre("購入金額は100円単位でなければなりません", "1点あたり6,553,500円を超える投票はできません"));
  EXPECT_EQ(ipat.server.RequestCount(standin::IpatStep::TopPage), 0);
}

// Each step provokes one refusal, and the list at the end expects them in this order.
TEST_F(BettingWindowsTest, TheNavigationSaysWhyItDoesNotAllocateOrVote) {
  ExpandBox();
  ClickInNavigation("btnTohyo");
  AllocateEqualStakes(9);
  SetChecked("radHaibunHaraimodoshi", true);
  // A blank fails the minimum of 100, 305 is not in steps of 10, and 290 cannot give three tickets
  // 100 yen each.
  for (const char* total : {"", "305", "290"}) {
    Type("edtHaibunTotalKingaku", total);
    ClickInNavigation("btnHaibun");
  }
  TypeStake(0, "100");
  ClickInNavigation("btnTohyo");
  // The refused vote also moves the cursor to the first ticked row that lacks a stake.
  EXPECT_EQ(NaviGrid().currentIndex(), Cell(1, Stake));
  // No pair has such odds, so the extraction leaves nothing ticked and the allocation after it has
  // nothing to work on.
  Type("edtOdds1", "999999");
  ClickInNavigation("btnKaimeChushutsu");
  ClickInNavigation("btnHaibun");
  clock.now = clock.now.addDays(1);
  ClickInNavigation("btnTohyo");

  EXPECT_THAT(
      messenger.shown,
      ElementsAre("購入金額の合計が0円です", "投票単価は10円以上を入力して下さい",
                  "トータル金額は100円以上を入力して下さい", "トータル金額は10円単位で入力して下さい",
                  "配分金額不足です",
                  "投票対象の買い目に購入金額が入力されていません\r\n\r\n金額を入力するか、選択チェックを外して下さい",
                  "条件に一致する買い目はありません", "配分すべき買い目がありません",
                  "過去日付（2024/06/01）のレースは投票できません"));
  EXPECT_TRUE(ipat.confirmations.isEmpty());
}

TEST_F(BettingWindowsTest, ExtractionSelectsByOddsButNeverABracketBet) {
  ExpandBox();
  SetChecked("chkOddsRange", true);
  Type("edtOdds1", Text(1, Odds));
  // An upper limit below the lower one is refused as a range.
  Type("edtOdds2", "1");
  ClickInNavigation("btnKaimeChushutsu");
  EXPECT_THAT(ipat.boxes.shown, ElementsAre("オッズの範囲指定が不正です"));
  // With both limits at the odds of row 1 that pair must remain, so the limits themselves count as
  // inside.
  Type("edtOdds2", Text(1, Odds));
  ClickInNavigation("btnKaimeChushutsu");
  EXPECT_THAT(ListedTickets(), ElementsAre("馬連 " + Text(1, 3) + ' '));

  Choose(Wakuren, Hoshiki::Box);
  Q_EMIT card->MainGrid().TitleClicked(DenmaGrid::FirstWakuLeg);
  Expand();
  // The click on the column title ticks all eight brackets, and 8 x 7 / 2 = 28 pairs.
  EXPECT_EQ(Totals(), "28点 0円");
  Type("edtOdds1", "");
  Type("edtOdds2", "");
  ClickInNavigation("btnKaimeChushutsu");
  // Even with both limits blank, extraction leaves no bracket bet ticked.
  EXPECT_EQ(Totals(), "0点 0円");
}

TEST_F(BettingWindowsTest, OddsBelowOneAreRefusedAndLeaveNoButtonPressed) {
  ExpandBox();
  auto& odds = Find<QLineEdit>("edtOdds1");
  auto& vote = Find<QPushButton>("btnTohyo", &Navigation());
  QTest::keyClicks(&odds, "0.5");
  QTest::keyClick(&odds, Qt::Key_Return);
  // Pressed without a release, so the warning comes up in the middle of a click. The button must
  // not stay down, the box is emptied and focused again, and the warning appears once.
  QTest::mousePress(&vote, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_THAT(ipat.boxes.shown, ElementsAre("オッズの値が不正です"));
  EXPECT_EQ(odds.text(), "");
  EXPECT_EQ(Navigation().focusWidget(), &odds);
  EXPECT_FALSE(vote.isDown());
}

TEST_F(BettingWindowsTest, FreshOddsAllocateAgainAndLeaveTheCardOnItsRace) {
  ExpandBox();
  SetChecked("radHaibunHaraimodoshi", true);
  Type("edtHaibunTotalKingaku", "1000000");
  ClickInNavigation("btnHaibun");
  const QString odds = Text(0, Odds);
  const QStringList stakes = ListedTickets();
  ShowRace(Tomorrows());

  // A failed fetch is reported first, while the old odds are still there to be compared with the
  // later ones.
  SetAnswer(LinkKind::Central, "RTOpen", "-504,ok");
  ClickInNavigation("btnOddsSaiShutoku");
  EXPECT_EQ(messenger.shown.last(), "オッズデータを取得できませんでした");

  clock.now.setTime({23, 0});
  Publish();
  ClickInNavigation("btnOddsSaiShutoku");
  // New odds shift the stakes between the pairs, but the allocation is repeated for the same total
  // of 1,000,000 yen.
  EXPECT_NE(Text(0, Odds), odds);
  EXPECT_NE(ListedTickets(), stakes);
  EXPECT_EQ(Totals(), "3点 1000000円");
  EXPECT_EQ(card->Race().Key(), Tomorrows());

  // The odds just fetched are the final ones, so a further request ends in a notice.
  ClickInNavigation("btnOddsSaiShutoku");
  EXPECT_THAT(ipat.boxes.shown, ElementsAre("すでに確定オッズを表示中です"));
}

TEST_F(BettingWindowsTest, TheNavigationOpensAsItWasClosed) {
  ExpandBox();
  SetChecked("radHaibunHaraimodoshi", true);
  SetChecked("chkNagashiMatome", false);
  Type("edtHaibunTotalKingaku", "5000");
  Type("edtOdds1", "2.5");
  ClickInNavigation("btnClose");
  // Carries out the pending deletion at once, so that later lookups find the new navigation and
  // not the closed one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Reads the configuration back from disk, so what reappears must have been saved and not just
  // kept in memory.
  config.LoadConfig();

  Expand();
  // Nothing is chosen or typed again: the total of 5000 comes from the restored allocation method
  // and amount.
  ClickInNavigation("btnHaibun");
  EXPECT_EQ(Totals(), "3点 5000円");
  EXPECT_EQ(Find<QLineEdit>("edtOdds1").text(), "2.5");
  EXPECT_FALSE(Find<QAbstractButton>("chkNagashiMatome").isChecked());
}

}  // namespace
}  // namespace sorvane
