#include <gmock/gmock.h>

#include <QRegularExpression>

#include "sorvane/betting/BetLog.h"
#include "sorvane/betting/ClassTohyoKaime.h"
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
    tohyo.TohyoIPAT({clock.Today().addDays(1), 5, 11}, lines, [&](SjisView request) {
      requestSizes.push_back(request.size() / CentralBetLine::Length);
      loggedBeforeRequest.push_back(std::ssize(Logged()));
      if (!replies.isEmpty()) return replies.takeFirst();
      return _TohyoKekkaWork{.purchase = 100, .lineResults = QString(requestSizes.back(), '0')};
    });
  }
  void PlaceRegional(const std::vector<BetLine>& lines) { tohyo.TohyoNAR({clock.Today(), 44, 2}, lines, rakuten); }

  std::vector<Sjis> Logged(const QString& file = "TohyoLog/ipat240601090500.log") const {
    return FileExists(Path(file)) ? ReadLines(Path(file)) : std::vector<Sjis>();
  }
  std::vector<Sjis> LoggedRegional() const { return Logged("TohyoLog/nar240601090500.log"); }
  // The operations called at the regional control since the last time, without their arguments.
  QString RakutenCalls() {
    QStringList calls = LinkCalls(LinkKind::Regional).filter(QRegularExpression("^(Login|Logout|Vote)"));
    calls.replaceInStrings(QRegularExpression(" .*"), "");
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
  PlaceCentral(Singles(120), {{.purchase = 5000, .lineResults = QString(50, '0')}, {.code = -901}});
  EXPECT_THAT(requestSizes, ElementsAre(50, 50));
  EXPECT_EQ(Logged().size(), 50U);
  EXPECT_TRUE(LogText().contains("エラー : -901") && LogText().contains("馬券ナビゲーション - IPAT投票"));
  EXPECT_TRUE(messenger.shown.isEmpty());
}

TEST_F(TohyoKaimeTest, OnlyBoughtLinesAreLoggedAndBothRoutesLogTheCentralForm) {
  config.IpatInetID = "AB,DEFGH";
  config.IpatAccountNo = 2;
  const BetLine line{{Umatan, Hoshiki::Nagashi2, {{{2}, {}, {5, 7}}}, true}, 300};
  PlaceCentral({Singles(1).front(), line}, {{.purchase = 1200, .lineResults = "1000"}});
  PlaceRegional({line});

  const std::string bet = "6,4,010000000000000000000000000000000000000010100000000000,1,00003,";
  EXPECT_THAT(Logged(), ElementsAre(Sjis::FromBytes("BETGATELOG001,20240601,0000,09:05,00,20240602,05,11," + bet +
                                                    "\"AB,*****\",2")));
  EXPECT_THAT(LoggedRegional(),
              ElementsAre(Sjis::FromBytes("XRAKULOG001,20240601,0000,09:05,00,20240601,44,02," + bet + "*****,0")));
}

TEST_F(TohyoKaimeTest, NothingIsSentWhenOneStakeOrOneRequestIsTooLarge) {
  std::vector<BetLine> lines = Singles(60);
  lines.back().stake = 6'553'600;
  PlaceCentral(lines);
  lines.back().stake = 10'000'000;
  PlaceRegional(lines);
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
  PlaceCentral(Singles(1), {{.purchase = 100}});
  EnsureFile(BetLogFolder(config));
  PlaceCentral(Singles(1));
  PlaceRegional(Singles(1));

  EXPECT_EQ(messenger.shown.filter("馬券は購入されましたが、投票履歴に記録できませんでした").size(), 3);
  for (const char* text : {"中央投票ログ出力", "地方投票ログ出力", "BETGATELOG001,", "XRAKULOG001,"})
    EXPECT_TRUE(LogText().contains(text)) << text;
}

TEST_F(TohyoKaimeTest, TheRakutenLoginOutlastsARefusalButNoOtherFailure) {
  SetLink(LinkKind::Regional, "LogCalls", "1");
  SetAnswer(LinkKind::Regional, "Vote", "-801,-1,ok");
  PlaceRegional(Singles(60));
  EXPECT_EQ(RakutenCalls(), "Login Vote");
  EXPECT_TRUE(config.RakutenLoggedIn);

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
  EXPECT_EQ(tohyo.Total(), 5'000'250'000);
  EXPECT_EQ(tohyo.Lines().back().units, 10'000);
}

}  // namespace
}  // namespace sorvane
