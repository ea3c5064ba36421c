#include <gmock/gmock.h>

#include <QDirIterator>

#include "sorvane/foundation/Files.h"
#include "tests/betting/ui/BettingFixture.h"

namespace sorvane {
namespace {

using standin::IpatStep;

// From the card through the real library to the stand-in IPAT: what the user is told, the bet log and the day log
// agree with what the stand-in sold, line by line.
class TruthfulVoteTest : public BettingFixture {
 protected:
  TruthfulVoteTest() { ShowRace(central); }

  // Lists the three 馬連 of a box in the navigation, one line each, and votes them.
  QStringList VoteThreeLines() {
    std::array<int, 3> starters{};
    int horse = 0;
    for (int& starter : starters) {
      while (card->Race().Member(++horse).IsScratched()) continue;
      starter = horse;
    }
    Choose(Kakeshiki::Umaren, Hoshiki::Box);
    Tick(0, {starters[0], starters[1], starters[2]});
    Expand();
    AllocateEqualStakes(100);
    SetChecked("chkNagashiMatome", false);
    messenger.shown.clear();
    dayLogSeen = log.Lines().size();
    ClickInNavigation("btnTohyo");
    return ListedTickets();
  }
  QString Told() const { return messenger.shown.join('\n'); }
  QString DayLog() const { return log.Lines().mid(dayLogSeen).join('\n'); }
  // Whether each ticket is named in `text`, as the user reads it.
  static bool NamesAll(const QString& text, const QStringList& tickets) {
    return std::ranges::all_of(tickets, [&](const QString& ticket) { return text.contains(ticket + "円"); });
  }
  static QStringList Minus(QStringList all, const QStringList& some) {
    for (const QString& ticket : some) all.removeOne(ticket);
    return all;
  }

  const RaceKey central = LargestRace(LinkKind::Central);
  qsizetype dayLogSeen = 0;
};

TEST_F(TruthfulVoteTest, AllBought) {
  const QStringList listed = VoteThreeLines();
  EXPECT_EQ(NewlySold(central), listed);
  EXPECT_EQ(NewlyLogged(central), listed);
  EXPECT_EQ(Told(), "");
  EXPECT_FALSE(DayLog().contains("買い目 : "));
}

TEST_F(TruthfulVoteTest, SomeRefused) {
  ipat.server.SetLineStatus(1, '2');
  const QStringList listed = VoteThreeLines();
  const QStringList sold = NewlySold(central);
  const QStringList refused = Minus(listed, sold);
  ASSERT_EQ(sold.size(), 2);
  EXPECT_EQ(NewlyLogged(central), sold);
  EXPECT_TRUE(NamesAll(Told(), refused) && !NamesAll(Told(), sold.mid(0, 1))) << Told().toStdString();
  EXPECT_EQ(DayLog().count("購入されなかった買い目 : "), 1);
  EXPECT_TRUE(NamesAll(DayLog(), refused));
}

TEST_F(TruthfulVoteTest, AllClosed) {
  ipat.server.CloseRace(central.joCode, central.raceNum);
  const QStringList listed = VoteThreeLines();
  EXPECT_EQ(NewlySold(central), QStringList());
  EXPECT_EQ(NewlyLogged(central), QStringList());
  EXPECT_EQ(ipat.server.RequestCount(IpatStep::Execute), 0);
  EXPECT_TRUE(NamesAll(Told(), listed)) << Told().toStdString();
  EXPECT_EQ(DayLog().count("購入されなかった買い目 : "), 3);
  EXPECT_TRUE(DayLog().contains("内容 : 全件が締切でした"));
}

// The stand-in takes the bets and drops the line before it answers. Nothing may be booked, but every line is named
// as perhaps bought, with the advice to check, and nothing is voted again.
TEST_F(TruthfulVoteTest, TheAnswerToTheOrderIsLost) {
  ipat.server.DropConnection(IpatStep::Execute);
  const QStringList listed = VoteThreeLines();
  EXPECT_EQ(NewlySold(central), listed);
  EXPECT_EQ(NewlyLogged(central), QStringList());
  EXPECT_EQ(ipat.server.RequestCount(IpatStep::Execute), 1);
  EXPECT_TRUE(NamesAll(Told(), listed)) << Told().toStdString();
  EXPECT_TRUE(Told().contains("ＩＰＡＴの照会メニューで購入されたかどうかをご確認下さい"));
  EXPECT_EQ(DayLog().count("購入されたか不明な買い目 : "), 3);
  EXPECT_TRUE(NamesAll(DayLog(), listed));
  EXPECT_TRUE(DayLog().contains("エラー : -3317899"));
}

// The stand-in sells the bets and then answers with a success that contradicts the order: nothing bought at all, or
// less than the stake without saying which lines. Neither "not bought" nor "all bought" would be true; every line is
// of unknown outcome, and the user must check.
TEST_F(TruthfulVoteTest, ASuccessWhoseAmountIsNotTheOneOrderedIsOfUnknownOutcome) {
  for (const char* total : {"0", "200"}) {
    SCOPED_TRACE(total);
    ipat.server.ReplaceReply(IpatStep::Execute, 200,
                             QString(R"({"erc":"000","tot":"%1","mzj":"000127777700100"})").arg(total));
    const QStringList listed = VoteThreeLines();
    EXPECT_EQ(NewlySold(central), listed);
    EXPECT_EQ(NewlyLogged(central), QStringList());
    EXPECT_TRUE(NamesAll(Told(), listed)) << Told().toStdString();
    EXPECT_TRUE(Told().contains("ＩＰＡＴの照会メニューで購入されたかどうかをご確認下さい"));
    EXPECT_FALSE(Told().contains("購入されませんでした"));
    EXPECT_EQ(DayLog().count("購入されたか不明な買い目 : "), 3);
    EXPECT_EQ(DayLog().count("購入されなかった買い目 : "), 0);
    EXPECT_TRUE(DayLog().contains("エラー : -3317899"));
  }
  EXPECT_EQ(ipat.server.RequestCount(IpatStep::Execute), 2) << "nothing is voted again";
}

// The service echoes the codes and the session at every step, escaped, in full-width letters and as hidden fields, and
// sends pages with the session's hidden fields that betgate cannot go on from; none of it reaches a file or a box.
TEST_F(TruthfulVoteTest, NoFileHoldsASecretThatTheServiceEchoedEscaped) {
  for (const IpatStep step : {IpatStep::TopPage, IpatStep::InetId, IpatStep::Login, IpatStep::Execute}) {
    ipat.server.EchoSecretsEscaped(step);
    VoteThreeLines();
  }
  EXPECT_EQ(NewlySold(central), QStringList());

  ASSERT_TRUE(config.SaveConfig());
  QString written = LogText() + IpatDesk::SavedLog() + Told() + ipat.boxes.shown.join('\n');
  // The record store is left out: four digits of a PIN turn up in racing data by chance.
  written += ReadFile(Path("sorvane.ini")).ToText();
  for (const QString& folder : {Path("Log"), Path("TohyoLog"), Path("Temp"), qEnvironmentVariable("XDG_CONFIG_HOME")}) {
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
      written += ReadFile(files.next()).ToText();
  }
  ASSERT_TRUE(written.contains("送信内容"));
  const standin::IpatAccount account = ipat.server.Account();
  QStringList secrets = ipat.server.SessionValues();
  ASSERT_GE(secrets.size(), 6);
  for (const std::string& code :
       {account.inetId, account.kanyushaNo, account.anshoNo, account.parsNo, std::string(standin::IpatTicketPrefix)})
    secrets << QString::fromStdString(code);
  for (const QString& plain : secrets) {
    const QStringList spellings = standin::IpatServer::EscapedSpellings(plain) << plain;
    for (const QString& spelling : spellings)
      EXPECT_FALSE(written.contains(spelling, Qt::CaseInsensitive)) << spelling.toStdString();
  }
}

}  // namespace
}  // namespace sorvane
