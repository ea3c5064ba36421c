#include <numeric>
#include <random>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "tests/betgate/ui/Library.h"

namespace betgate {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* AdviceToCheck =
    "これまでの投票内容を必ずＩＰＡＴ照会メニューまたはＰＡＴサービスセンターにてご確認ください。";

const QString OneBet = TestBet{.units = 5}.Line();

// Legs of random horses, laid out as the method asks.
TestBet RandomBet(int type, char method, bool multi, std::mt19937& random) {
  Leg horses(type == 3 ? 8 : 18);
  std::iota(horses.begin(), horses.end(), 1);
  const auto pick = [&](int least, int most) {
    Leg leg;
    std::ranges::sample(horses, std::back_inserter(leg), std::uniform_int_distribution(least, most)(random), random);
    return leg;
  };
  const int places = type <= 2 ? 1 : type <= 6 ? 2 : 3;
  Leg axes = pick(3, 3);
  std::ranges::shuffle(axes, random);

  TestBet bet{type, method, {}, multi, std::uniform_int_distribution(1, 3)(random)};
  for (int place = 0; place < places && method <= '1'; ++place) {
    bet.legs.push_back(method == '0' ? Leg{axes[place]} : pick(3, 6));
  }
  if (method == '2') bet.legs = {pick(3, 7)};
  if (method >= '3') bet.legs = {{axes[0]}, method >= '6' ? Leg{axes[1]} : Leg{}, pick(3, 7)};
  return bet;
}

TEST_F(Library, BuysWhatTheUserConfirmed) {
  const QString lines = TestBet{6, '1', {{1, 2}, {3, 4, 5}}, false, 3}.Line() +
                        TestBet{8, '6', {{7}, {2}, {1}}, true, 12, "0914", "43", "01"}.Line();
  const Answer answer = Bet(lines + "left over");

  EXPECT_EQ(answer.result, BetgateOk);
  EXPECT_EQ(answer.marks, "00");
  EXPECT_EQ(std::tuple(answer.amount, answer.zanKen, answer.zanBet, answer.limit),
            std::tuple(9000, 8998, 0, 8'991'000));
  ASSERT_EQ(desk.confirmations.size(), 1);
  EXPECT_THAT(desk.confirmations[0].rows,
              ElementsAre(ElementsAre("1", "正常", "東京", "11", "馬単 ﾌｫｰﾒｰｼｮﾝ 1,2>3,4,5", "300"),
                          ElementsAre("2", "正常", "？？", "1", "3連単 1･2着流しマルチ 7>2>1", "1,200")));
  EXPECT_EQ(desk.confirmations[0].total, "9,000円");
  ASSERT_EQ(ipat.Ledger().size(), 2);
  EXPECT_EQ(ipat.Ledger()[1].venue, 43);
  EXPECT_THAT(boxes, IsEmpty());
  EXPECT_EQ(desk.SavedLog(), "");
}

// The stand-in refuses a total that is not its own count.
TEST_F(Library, CountsEveryTypeAndMethodAsIpatDoes) {
  const std::pair<int, std::string> methodsOfType[] = {{1, "0"},    {2, "0"},     {3, "023"},   {4, "0123"},
                                                       {5, "0123"}, {6, "01234"}, {7, "01236"}, {8, "012345678"}};
  std::mt19937 random(6);
  for (const auto& [type, methods] : methodsOfType) {
    for (const char method : methods) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", method " << method);
      std::vector<TestBet> bets;
      QString lines;
      for (int i = 0; i < 20; ++i) {
        const bool multi = (type == 6 || type == 8) && method >= '3' && i % 2 == 1;
        lines += bets.emplace_back(RandomBet(type, method, multi, random)).Line();
      }
      const std::int64_t before = ipat.Account().balance;
      const Answer answer = Bet(lines);
      ASSERT_EQ(answer.marks, QString(20, u'0')) << boxes.join('\n').toStdString();
      EXPECT_EQ(desk.confirmations.last().total.remove(',').chopped(1).toInt(), before - ipat.Account().balance);
      bets.back().legs.resize(3);
      EXPECT_EQ(ipat.Ledger().back().legs, bets.back().legs);
    }
  }
}

TEST_F(Library, MarksTheLinesThatIpatRefused) {
  ipat.CloseRace(5, 10);
  ipat.SetLineStatus(2, '4');
  ipat.SetLineStatus(3, '3');
  const Answer answer = Bet(TestBet{.race = "10"}.Line() + OneBet.repeated(4));

  EXPECT_EQ(answer.result, BetgateOk);
  EXPECT_EQ(answer.marks, "10010");
  EXPECT_EQ(answer.amount, 1500);
  EXPECT_EQ(ipat.Ledger().size(), 3);
}

TEST_F(Library, OffersOnlyToCancelWhenEverythingHasClosed) {
  ipat.CloseRace(5, 11);
  EXPECT_EQ(Bet(OneBet).result, BetgateAllClosed);
  EXPECT_THAT(boxes, ElementsAre("投票が締め切られた可能性があります。"));
  EXPECT_EQ(desk.confirmations.at(0).message, "有効な買い目がありません");
  EXPECT_EQ(ipat.RequestCount(IpatStep::Execute), 0);
}

TEST_F(Library, SendsNoOrderWhenAnAutomaticVoteFindsEverythingClosed) {
  ipat.CloseRace(5, 11);
  const Answer answer = Bet(OneBet + OneBet, true);
  EXPECT_EQ(std::tuple(answer.result, answer.amount, answer.marks), std::tuple(BetgateAllClosed, 0, "11"));
  EXPECT_EQ(ipat.RequestCount(IpatStep::Execute), 0);
  EXPECT_THAT(desk.SavedLog(), Says("全件が締切でした。"));

  WideUnit* caption = nullptr;
  EXPECT_EQ(TakeText(*IPATDLLGetErrorCaption(&caption, answer.result)),
            "IPAT連携エラー詳細\r\n理由：全件が締切でした。");
}

// The library can't count what these cost, so IPAT would be told a wrong total, and the host a wrong purchase.
TEST_F(Library, RefusesLinesThatItCannotPriceBeforeAnythingIsSent) {
  const TestBet unpriced[] = {
      {8, '9', {{1}, {}, {2, 3}}},       {8, 'A', {{1}, {2}, {3, 4}}},      {3, '1', {{1, 2}, {3, 4}}},
      {4, '3', {{1}, {}, {2, 3}}, true}, {5, '3', {{1}, {}, {2, 3}}, true},
  };
  for (const TestBet& bet : unpriced) {
    const Answer answer = Bet(OneBet + bet.Line());
    EXPECT_EQ(std::tuple(answer.result, answer.marks), std::tuple(BetgateFailed, "11")) << bet.Line().toStdString();
    EXPECT_THAT(desk.SavedLog(), Says("金額を計算できない買い目です = " + bet.Line()));
  }
  EXPECT_EQ(ipat.RequestCount(IpatStep::TopPage), 0);
}

TEST_F(Library, BuysNothingWhenCancelled) {
  desk.decisions = {false};
  const Answer answer = Bet(OneBet.repeated(2));

  EXPECT_EQ(std::tuple(answer.result, answer.amount, answer.limit), std::tuple(BetgateCancelled, 0, 0));
  EXPECT_EQ(answer.marks, "11");
  EXPECT_EQ(ipat.RequestCount(IpatStep::Execute), 0);
  EXPECT_THAT(desk.SavedLog().toStdString(),
              testing::ContainsRegex("\n[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9:]{8} frmInfoでキャンセルされた\r\n"));
}

TEST_F(Library, OpensOverTheHostAndIsNotExecutedByTheEnterKey) {
  QWidget host;
  host.show();
  window = host.winId();
  desk.boxes.onDialog = [&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowHandle()->transientParent(), host.windowHandle());
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Escape);
  };
  EXPECT_EQ(Bet(OneBet).result, BetgateCancelled);
}

TEST_F(Library, ConfirmsByItselfInAutomaticMode) {
  bool stayedOpen = false;
  QTimer user;
  user.callOnTimeout([&] {
    for (QWidget* shown : QApplication::topLevelWidgets()) {
      if (shown->objectName() != "frmInfo" || ipat.RequestCount(IpatStep::Execute) > 0) continue;
      shown->findChild<QPushButton*>("btnCancel")->click();
      QTest::keyClick(shown, Qt::Key_Escape);
      shown->close();
      stayedOpen = shown->isVisible() && !shown->isModal();
      user.stop();
    }
  });
  user.start(0);

  EXPECT_EQ(Bet(OneBet, true).marks, "0");
  EXPECT_TRUE(stayedOpen);
}

TEST_F(Library, TakesAFullListButSendsNothingOfALongerOne) {
  const Answer tooMany = Bet(OneBet.repeated(256));
  EXPECT_EQ(tooMany.result, BetgateFailed);
  EXPECT_EQ(tooMany.marks, QString(256, u'1'));
  EXPECT_EQ(ipat.RequestCount(IpatStep::TopPage), 0);

  EXPECT_EQ(Bet(OneBet.repeated(255)).marks, QString(255, u'0'));
  EXPECT_EQ(ipat.Ledger().size(), 255);
}

TEST_F(Library, ChecksCodesAndLinesBeforeItConnects) {
  EXPECT_EQ(Bet("").marks, "");
  const QString badVenue = TestBet{.venue = "44"}.Line();
  EXPECT_EQ(Bet(OneBet + badVenue).result, BetgateFailed);
  codes.anshoNo = "123";
  EXPECT_EQ(Bet(OneBet).result, BetgateFailed);

  EXPECT_THAT(boxes,
              ElementsAre("長さ72の有効な投票パラメタが存在しない", "パラメタに誤りがあります",
                          "有効でないパラメタ = " + badVenue, "パラメタに誤りがあります", "暗証番号の長さが不正"));
  EXPECT_EQ(ipat.RequestCount(IpatStep::TopPage), 0);
}

TEST_F(Library, StopsAtTheFirstReplyThatIsWrong) {
  const QString uh = "<INPUT NAME=uh VALUE=\"abc123\">\r";
  const QString noTopPage = "INET-ID入力画面に遷移できませんでした。";
  const QString noInetIdPage = "加入者情報入力画面に遷移できませんでした。";
  const QString noMenu = "メニュー画面にアクセスできませんでした。";
  const struct {
    IpatStep step;
    int status;
    QString body;
    QStringList boxes;
  } cases[] = {
      {IpatStep::TopPage, 200, "メンテナンス中", {"INET-ID画面に遷移できませんでした。inetidなし", noTopPage}},
      {IpatStep::TopPage,
       200,
       "<input name=\"inetid\">",
       {"INET-ID画面に遷移できませんでした。uhなし", "INET-ID画面に遷移できませんでした。gなし",
        "INET-ID画面に遷移できませんでした。uhまたはgが見つからない", noTopPage}},
      {IpatStep::InetId, 200, "FORM1 FORM3", {"FORM1,2,3が見つからない", noInetIdPage}},
      {IpatStep::InetId,
       200,
       "FORM1 FORM2 FORM3" + uh + "NAME=g VALUE=\"123\"",
       {"加入者情報入力画面に遷移できませんでした。gが見つからない。",
        "加入者情報入力画面に遷移できませんでした。uhまたはgが見つからない。", noInetIdPage}},
      {IpatStep::Login, 500, "", {"HTTP: 500", noMenu}},
      {IpatStep::Login, 200, "<HTML>", {"メニュー画面に遷移できませんでした。JSONパースエラー", noMenu}},
      {IpatStep::Enter, 503, "", {"通常投票買い目投入時HTTP: 503"}},
      {IpatStep::Enter, 200, R"({"erc":"000","nb":["1"]})", {"frmInfoからエラーが返された"}},
  };
  for (const auto& [step, status, body, expected] : cases) {
    boxes.clear();
    ipat.ReplaceReply(step, status, body);
    EXPECT_EQ(Bet(OneBet).result, BetgateFailed);
    EXPECT_EQ(boxes, expected);
  }
  EXPECT_EQ(ipat.RequestCount(IpatStep::Execute), 0);
}

TEST_F(Library, LogsAWrongCodeWithoutABoxInAutomaticMode) {
  codes.anshoNo = "0007";
  EXPECT_EQ(Bet(OneBet, true).result, BetgateFailed);
  EXPECT_THAT(boxes, IsEmpty());
  EXPECT_THAT(desk.SavedLog(),
              AllOf(Says("P-ARS番号に誤りがあります"), Says(" [Error]メニュー画面にアクセスできませんでした。")));
}

TEST_F(Library, ShowsWhyIpatRefusedToExecute) {
  EXPECT_EQ(Bet(TestBet{.units = 50000}.Line().repeated(2)).marks, "11");
  EXPECT_THAT(
      boxes,
      ElementsAre("通常投票エラー\n\nエラーコード =803\n購入限度額を超えています。\n投票は受け付けられませんでした。"));
  EXPECT_THAT(ipat.Ledger(), IsEmpty());
}

TEST_F(Library, SendsTheOrderOnceWhateverBecomesOfTheReply) {
  const std::function<void()> mishaps[] = {
      [&] { ipat.DropConnection(IpatStep::Execute); },
      [&] { ipat.ReplaceReply(IpatStep::Execute, 307, ""); },
      [&] { ipat.ReplaceReply(IpatStep::Execute, 502, "Bad Gateway"); },
      [&] { ipat.ReplaceReply(IpatStep::Execute, 200, "{\"erc\":"); },
      [&] { ipat.ReplaceReply(IpatStep::Execute, 200, "{}"); },
      // A success that contradicts the order, which cost 1,000 yen: which bets were bought can't be told from it.
      [&] { ipat.ReplaceReply(IpatStep::Execute, 200, R"({"erc":"000","tot":"0"})"); },
      [&] { ipat.ReplaceReply(IpatStep::Execute, 200, R"({"erc":"000","tot":"500","mzj":"000127777700300"})"); },
  };
  size_t orders = 0;
  for (const auto& plan : mishaps) {
    boxes.clear();
    plan();
    const Answer answer = Bet(OneBet + OneBet);
    EXPECT_EQ(std::tuple(answer.result, answer.amount, answer.marks), std::tuple(BetgateOutcomeUnknown, 0, "??"));
    EXPECT_EQ(ipat.Ledger().size(), orders += 2);
    EXPECT_THAT(boxes, ElementsAre(Says(AdviceToCheck)));
  }
}

// This shows that the dropped connection above is one on which an ordinary post is sent again.
TEST_F(Library, GetsOverAConnectionThatDropsBeforeTheOrder) {
  ipat.DropConnection(IpatStep::Enter);
  EXPECT_EQ(Bet(OneBet).result, BetgateOk);
  EXPECT_EQ(ipat.RequestCount(IpatStep::Enter), 2);
  EXPECT_EQ(ipat.Ledger().size(), 1);
}

TEST_F(Library, ReportsAPurchaseWhoseReceiptIsDamaged) {
  ipat.ReplaceReply(IpatStep::Execute, 200, R"({"erc":"000","tot":"?","mzj":"0001277777003"})");
  const Answer answer = Bet(OneBet);

  EXPECT_EQ(std::tuple(answer.result, answer.amount, answer.zanKen, answer.limit), std::tuple(BetgateOk, 500, 12, 0));
  EXPECT_EQ(answer.marks, "0");
  EXPECT_THAT(desk.SavedLog(), Says("0001277777003"));
}

TEST_F(Library, ReportsAPurchaseEvenWhenTheLogCannotBeSaved) {
  BlockTheLog();
  ipat.ReplaceReply(IpatStep::Execute, 200, R"({"erc":"000"})");
  EXPECT_EQ(Bet(OneBet).amount, 500);

  // Nor does a failed save turn a cancel, or a lost answer, into another result: it is told beside it.
  desk.decisions = {false};
  boxes.clear();
  EXPECT_EQ(Bet(OneBet).result, BetgateCancelled);
  EXPECT_THAT(boxes, ElementsAre("ログファイルを保存できませんでした。"));

  ipat.DropConnection(IpatStep::Execute);
  boxes.clear();
  EXPECT_EQ(Bet(OneBet).marks, "?");
  EXPECT_THAT(boxes, ElementsAre(Says(AdviceToCheck), "ログファイルを保存できませんでした。"));
}

TEST_F(Library, ExplainsTheCodeOfALostAnswer) {
  WideUnit* caption = nullptr;
  EXPECT_EQ(
      TakeText(*IPATDLLGetErrorCaption(&caption, BetgateOutcomeUnknown)),
      QString(
          "IPAT連携エラー詳細\r\n画面：投票結果受信時\r\n処理：投票結果\r\n理由：原因を特定できないエラーでお申し込み"
          "の投票は受け付けられませんでした。\r\n") +
          AdviceToCheck);
}

TEST_F(Library, KeepsTheSecretsOutOfLogAndBoxes) {
  const QString echo = QString::fromStdString(codes.inetId + " " + codes.kanyushaNo + codes.anshoNo + codes.parsNo);
  const auto expectNoSecret = [&](const QString& ticket) {
    EXPECT_EQ(Bet(OneBet).result, BetgateFailed);
    const QString seen = desk.SavedLog() + boxes.join('\n');
    EXPECT_THAT(seen, AllOf(Says("応答です"), Not(Says(ticket))));
    for (const std::string& code : {codes.inetId, codes.kanyushaNo, codes.anshoNo, codes.parsNo}) {
      EXPECT_THAT(seen, Not(Says(code.c_str())));
    }
  };

  ipat.ReplaceReply(IpatStep::Login, 200, "{\"erm\":\"応答です " + echo + "\",\"u\":\"cut-off");
  expectNoSecret("cut-off");

  QString escaped, referenced;
  for (const QChar character : echo) {
    escaped += QString::asprintf("\\u%04x", character.unicode());
    referenced += QString::asprintf("&#%d;", character.unicode());
  }
  ipat.ReplaceReply(IpatStep::Login, 200, "{\"erm\":\"応答です " + escaped + " " + referenced + "\"}");
  expectNoSecret("cut-off");

  ipat.ReplaceReply(IpatStep::Login, 200, R"({"u":"given","nm":"n","mzj":"0"})");
  ipat.ReplaceReply(IpatStep::Enter, 200, R"({"erc":"000","nb":["100005B701200000000000000005"]})");
  ipat.RefuseRequest(IpatStep::Execute, "900", "応答です given " + echo);
  expectNoSecret("given");
}

}  // namespace
}  // namespace betgate
