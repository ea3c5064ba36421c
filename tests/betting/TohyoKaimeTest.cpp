#include <gmock/gmock.h>

#include <QDir>
#include <QRegularExpression>

#include "betgate/betgate.h"
#include "sorvane/betting/BetLog.h"
#include "sorvane/betting/ClassTohyoKaime.h"
#include "sorvane/betting/PendingBets.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/import/DataImport.h"
#include "sorvane/import/RakutenRoute.h"
#include "standin/link/RakutenLedger.h"
#include "tests/support/world/LinkedSandbox.h"

namespace sorvane {
namespace {

using enum Kakeshiki;
using testing::ElementsAre;

class TohyoKaimeTest : public testing::Test, protected LinkedSandbox {
 protected:
  static std::vector<BetLine> Singles(int count) { return std::vector<BetLine>(count, {SingleBet(Tansho, {3}), 100}); }

  // Places central lines with a library that answers with `replies` and then buys every line.
  void PlaceCentral(const std::vector<BetLine>& lines, QList<_TohyoKekkaWork> replies = {}) {
    std::size_t sent = 0;
    tohyo.TohyoIPAT({clock.Today().addDays(1), 5, 11}, lines, [&](SjisView request) {
      requestSizes.push_back(request.size() / CentralBetLine::Length);
      // Counted before the reply is given, so it shows what the vote's earlier requests have
      // already put on disk.
      loggedBeforeRequest.push_back(std::ssize(Logged()));
      Yen cost = 0;
      // The index runs on from request to request: of 120 lines, the second request prices those
      // at 50 to 99.
      for (int line = 0; line < requestSizes.back(); ++line) cost += CostOf(lines[sent++]);
      // When the scripted replies run out, further requests are bought in full, so a request that
      // should not have gone out shows up in the log as well as in requestSizes.
      if (!replies.isEmpty()) return replies.takeFirst();
      // In the line results '0' stands for a bought line, '1' for one not bought and '?' for one
      // whose outcome is unknown.
      return _TohyoKekkaWork{.purchase = cost, .lineResults = QString(requestSizes.back(), '0')};
    });
  }
  void PlaceRegional(const std::vector<BetLine>& lines) { tohyo.TohyoNAR({clock.Today(), 44, 2}, lines, rakuten); }

  // The default name carries the sandbox clock, 2024/06/01 09:05:00. A file that does not exist
  // counts as no lines, so tests can ask before anything was logged.
  std::vector<Sjis> Logged(const QString& file = "TohyoLog/ipat240601090500.log") const {
    return FileExists(Path(file)) ? ReadLines(Path(file)) : std::vector<Sjis>();
  }
  std::vector<Sjis> LoggedRegional() const { return Logged("TohyoLog/nar240601090500.log"); }
  // The operations called at the regional control since the last time, without their arguments.
  QString RakutenCalls() {
    QStringList calls = LinkCalls(LinkKind::Regional).filter(QRegularExpression("^(Login|Logout|Vote)"));
    calls.replaceInStrings(QRegularExpression(" .*"), "");
    // Returns only the calls added since the previous use: the exchange yields the old count as
    // the start of the slice and stores the new one for next time.
    return calls.mid(std::exchange(callsSeen, calls.size())).join(' ');
  }

  TTohyoKaime tohyo{services};
  DataImport regional{LinkKind::Regional, services};
  RakutenRoute rakuten{regional};
  std::vector<int> requestSizes;
  std::vector<int> loggedBeforeRequest;
  qsizetype callsSeen = 0;
};

TEST_F(TohyoKaimeTest, EachRequestOfFiftyIsOnDiskBeforeTheNextGoesOut) {
  PlaceCentral(Singles(120));
  EXPECT_THAT(requestSizes, ElementsAre(50, 50, 20));
  EXPECT_THAT(loggedBeforeRequest, ElementsAre(0, 50, 100));
  EXPECT_EQ(Logged().size(), 120U);
}

TEST_F(TohyoKaimeTest, PlacingEndsQuietlyAtARequestThatBuysNothing) {
  // The first reply buys its 50 lines at 100 yen, 5000 in all. The second is an error without line
  // results, so the last 20 lines are never sent, and only the day log mentions it.
  PlaceCentral(Singles(120), {{.purchase = 5000, .lineResults = QString(50, '0')}, {.code = -901}});
  EXPECT_THAT(requestSizes, ElementsAre(50, 50));
  EXPECT_EQ(Logged().size(), 50U);
  EXPECT_TRUE(LogText().contains("エラー : -901") && LogText().contains("馬券ナビゲーション - IPAT投票"));
  EXPECT_TRUE(messenger.shown.isEmpty());
}

// Race date 2024/06/02, 東京11R; the three lines are told by race, type, combination and stake.
TEST_F(TohyoKaimeTest, TheUserIsToldEveryLineThatWasNotOrMayHaveBeenBought) {
  const std::vector<BetLine> lines{
      {SingleBet(Tansho, {3}), 100}, {SingleBet(Umaren, {1, 5}), 200}, {{Sanrentan, Hoshiki::Box, {{{1, 4, 7}}}}, 300}};
  const QString texts[] = {"2024/06/02 東京11R 単勝 03 100円", "2024/06/02 東京11R 馬連 01-05 200円",
                           "2024/06/02 東京11R ３連単 ボックス 01,04,07 各300円"};
  struct Case {
    _TohyoKekkaWork reply;
    int logged;
    std::vector<int> notBought;
    std::vector<int> maybeBought;
  };
  const Case cases[] = {
      {{.purchase = 1900, .lineResults = "010"}, 2, {1}, {}},
      {{.code = BetgateAllClosed, .lineResults = "111"}, 0, {0, 1, 2}, {}},
      {{.code = BetgateOutcomeUnknown, .lineResults = "1??"}, 0, {0}, {1, 2}},
      {{.code = BetgateOutcomeUnknown, .lineResults = "111"}, 0, {}, {0, 1, 2}},
      {{.code = BetgateCancelled, .lineResults = "111"}, 0, {}, {}},
  };
  for (const Case& test : cases) {
    messenger.shown.clear();
    // Marks where this case starts, since the day log and the bet log keep growing over the loop.
    const qsizetype logLines = log.Lines().size();
    const std::size_t loggedBefore = Logged().size();
    PlaceCentral(lines, {test.reply});
    EXPECT_EQ(Logged().size() - loggedBefore, std::size_t(test.logged)) << test.reply.code;

    const QString told = messenger.shown.join('\n');
    const QString dayLog = log.Lines().mid(logLines).join('\n');
    for (int line = 0; line < 3; ++line) {
      const bool notBought = std::ranges::count(test.notBought, line) > 0;
      const bool maybe = std::ranges::count(test.maybeBought, line) > 0;
      EXPECT_EQ(told.contains(texts[line]), notBought || maybe) << test.reply.code << ' ' << line;
      EXPECT_EQ(dayLog.contains("購入されなかった買い目 : " + texts[line]), notBought)
          << test.reply.code << ' ' << line;
      EXPECT_EQ(dayLog.contains("購入されたか不明な買い目 : " + texts[line]), maybe) << test.reply.code << ' ' << line;
    }
    EXPECT_EQ(told.contains("ＩＰＡＴの照会メニューで購入されたかどうかをご確認下さい"), !test.maybeBought.empty());
  }
  EXPECT_EQ(requestSizes.size(), std::size(cases)) << "nothing is sent again";
}

// After a request that bought nothing, the lines of the later ones were never sent, which is told too.
TEST_F(TohyoKaimeTest, TheLinesOfRequestsNeverSentAreToldAsNotBought) {
  PlaceCentral(Singles(60), {{.code = BetgateFailed, .lineResults = QString(50, '1')}});
  EXPECT_EQ(requestSizes.size(), 1U);
  // Of the 60 lines, 50 were refused and 10 never sent. The box lists 30 and sums up the other 30,
  // while the day log names all 60.
  EXPECT_EQ(messenger.shown.join('\n').count("単勝 03 100円"), 30) << "a box shows the first ones";
  EXPECT_TRUE(messenger.shown.join('\n').contains("ほか30件"));
  EXPECT_EQ(LogText().count("購入されなかった買い目 : 2024/06/02 東京11R 単勝 03 100円"), 60);
  EXPECT_TRUE(LogText().contains("内容 : 投票できませんでした") && LogText().contains("レース番号 = 11"));
}

TEST_F(TohyoKaimeTest, OnlyBoughtLinesAreLoggedAndBothRoutesLogTheCentralForm) {
  config.IpatInetID = "AB,DEFGH";
  config.IpatAccountNo = 2;
  const BetLine line{{Umatan, Hoshiki::Nagashi2, {{{2}, {}, {5, 7}}}, true}, 300};
  // The single is refused and must not be logged. The other line costs 1200: horse 2 with 5 or 7,
  // in both orders, is 4 combinations at 300 yen.
  PlaceCentral({Singles(1).front(), line}, {{.purchase = 1200, .lineResults = "1000"}});
  PlaceRegional({line});

  // The long field is three legs of 18 horse flags: horse 2, an empty leg, then horses 5 and 7.
  // The stake is written in hundreds, 300 yen as 00003. The ID keeps its first three characters,
  // and its comma makes the quotes necessary.
  const std::string bet = "6,4,010000000000000000000000000000000000000010100000000000,1,00003,";
  EXPECT_THAT(Logged(), ElementsAre(Sjis::FromBytes("BETGATELOG001,20240601,0000,09:05,00,20240602,05,11," + bet +
                                                    "\"AB,*****\",2")));
  EXPECT_THAT(LoggedRegional(),
              ElementsAre(Sjis::FromBytes("XRAKULOG001,20240601,0000,09:05,00,20240601,44,02," + bet + "*****,0")));
}

TEST_F(TohyoKaimeTest, NothingIsSentWhenOneStakeOrOneRequestIsTooLarge) {
  std::vector<BetLine> lines = Singles(60);
  // 65,536 units of 100 yen, one more than 16 bits hold. The line sits in the second request, yet
  // the first must not go out either, so the check has to cover the whole vote beforehand.
  lines.back().stake = 6'553'600;
  PlaceCentral(lines);
  lines.back().stake = 10'000'000;
  PlaceRegional(lines);
  // Here the stake is within the limit, but 10 horses boxed in order give 720 combinations, and
  // 720 times 3,000,000 is 2,160,000,000, above the limit for one request.
  lines.back() = {{Sanrentan, Hoshiki::Box, {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}}, 3'000'000};
  PlaceCentral(lines);
  EXPECT_THAT(messenger.shown, ElementsAre("1点あたり6,553,500円を超える投票はできません",
                                           "1点あたり9,999,900円を超える投票はできません",
                                           "一度に2,147,483,647円を超える投票はできません"));
  EXPECT_TRUE(requestSizes.empty());
  EXPECT_TRUE(standin::RakutenLedger(FolderOf(LinkKind::Regional)).Tickets().empty());

  PlaceCentral({{SingleBet(Tansho, {1}), 6'553'500}});
  EXPECT_EQ(Logged().size(), 1U);
}

TEST_F(TohyoKaimeTest, TheUserHearsOfBetsThatWereBoughtButNotRecorded) {
  // The reply reports 100 yen bought but has no line results, and counts as bought without a
  // record.
  PlaceCentral(Singles(1), {{.purchase = 100}});
  // A file in the place of the log folder makes writing fail on both routes, so the records have
  // to turn up in the day log instead.
  EnsureFile(BetLogFolder(config));
  PlaceCentral(Singles(1));
  PlaceRegional(Singles(1));

  EXPECT_EQ(messenger.shown.filter("馬券は購入されましたが、投票履歴に記録できませんでした").size(), 3);
  for (const char* text : {"中央投票ログ出力", "地方投票ログ出力", "BETGATELOG001,", "XRAKULOG001,"})
    EXPECT_TRUE(LogText().contains(text)) << text;
}

// What may be bought must be on disk first: when it can't be written, no request goes out on either route, and the
// user hears why and that nothing was bought. A vote that went well leaves nothing to tell at the next start.
TEST_F(TohyoKaimeTest, NothingGoesOutThatCannotFirstBeWrittenAsPending) {
  PlaceCentral(Singles(60));
  PlaceRegional(Singles(2));
  EXPECT_EQ(TellLeftPending(services), 0);

  QDir(Path("Temp")).removeRecursively();
  // With a file where the Temp folder belongs, the pending bets cannot be written.
  EnsureFile(Path("Temp"));
  requestSizes.clear();
  messenger.shown.clear();
  // The regional ledger still holds the tickets of the vote above, so the later check compares
  // with this count, not with zero.
  const std::size_t regionalSold = standin::RakutenLedger(FolderOf(LinkKind::Regional)).Tickets().size();
  PlaceCentral(Singles(60));
  PlaceRegional(Singles(2));
  EXPECT_TRUE(requestSizes.empty());
  EXPECT_EQ(standin::RakutenLedger(FolderOf(LinkKind::Regional)).Tickets().size(), regionalSold);
  ASSERT_EQ(messenger.shown.size(), 4);
  EXPECT_TRUE(messenger.shown[0].startsWith("投票の内容をディスクに記録できないため、投票しませんでした。"));
  EXPECT_EQ(messenger.shown[1].count("単勝 03 100円"), 30);
  EXPECT_EQ(LogText().count("購入されなかった買い目 : "), 62);
}

// A vote that settles every request leaves no pending file to grow with the next one, but never takes away what a run
// that died left unsettled, which the next start must still tell.
TEST_F(TohyoKaimeTest, TheSettledPendingFileGoesButNotWhatADeadRunLeft) {
  PlaceCentral(Singles(60));
  EXPECT_FALSE(FileExists(PendingBetsPath(config)));

  const std::vector<Sjis> sent{CentralLineText({clock.Today(), 5, 1}, Singles(1).front())};
  // Stands in for a run that died. Its text names race 1 of today, unlike the votes below, so the
  // entry can be told apart from theirs.
  WritePending(config, CentralRouteWords, {sent, {"2024/06/01 東京1R 単勝 03 100円"}});
  PlaceCentral(Singles(1));
  PlaceRegional(Singles(1));
  EXPECT_EQ(TellLeftPending(services), 1);
  EXPECT_EQ(log.Lines().filter("購入されたか不明な買い目 : 2024/06/01 東京1R 単勝 03 100円").size(), 1);
}

TEST_F(TohyoKaimeTest, TheRakutenLoginOutlastsARefusalButNoOtherFailure) {
  SetLink(LinkKind::Regional, "LogCalls", "1");
  // The answers serve successive Vote calls: -801 leaves the login standing, while -1 is followed
  // by a Logout.
  SetAnswer(LinkKind::Regional, "Vote", "-801,-1,ok");
  PlaceRegional(Singles(60));
  EXPECT_EQ(RakutenCalls(), "Login Vote");
  EXPECT_TRUE(config.RakutenLoggedIn);

  // Another user ID while logged in forces a Logout and a new Login before the Vote.
  config.RakutenUserId = "another";
  PlaceRegional(Singles(60));
  EXPECT_EQ(RakutenCalls(), "Logout Login Vote Logout");
  EXPECT_FALSE(config.RakutenLoggedIn);
  EXPECT_TRUE(LoggedRegional().empty());

  SetAnswer(LinkKind::Regional, "Login", "-5");
  PlaceRegional(Singles(60));
  EXPECT_EQ(RakutenCalls(), "Login");
  EXPECT_TRUE(LogText().contains("馬券ナビゲーション - 楽天ログイン"));
}

TEST_F(TohyoKaimeTest, TheBackTestListHoldsFiveThousandBets) {
  for (int bet = 0; bet < 5000; ++bet) ASSERT_EQ(tohyo.AddLine(Tansho, {1}, 1'000'050), Result::Ok);
  EXPECT_EQ(tohyo.AddLine(Tansho, {1}, 100), Result::ListFull);
  // The total keeps the full 1,000,050 yen of a bet and exceeds 32 bits, while units counts whole
  // hundreds and drops the odd 50.
  EXPECT_EQ(tohyo.Total(), 5'000'250'000);
  EXPECT_EQ(tohyo.Lines().back().units, 10'000);
}

}  // namespace
}  // namespace sorvane
