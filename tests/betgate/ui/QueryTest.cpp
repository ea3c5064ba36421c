#include <QDir>
#include <QRegularExpression>

#include "platform/IniFile.h"
#include "tests/betgate/ui/Library.h"

namespace betgate {
namespace {

using testing::ElementsAre;

void ChangeSetting(const char* key, const QString& value) {
  platform::IniFile ini(sorvane::IpatDesk::Folder() + "/betgate.ini");
  ini.WriteString("IPAT", key, value);
  ASSERT_TRUE(ini.Save());
}

TEST_F(Library, TellsTheBalanceAndSavesItsLog) {
  ASSERT_EQ(Bet(TestBet{.units = 7}.Line()).result, BetgateOk);
  const QDateTime asked = QDateTime::currentDateTime();
  const Answer answer = Balance();

  EXPECT_EQ(std::tuple(answer.result, answer.limit, answer.amount, answer.payout, answer.zanKen, answer.zanBet),
            std::tuple(BetgateOk, 8'999'300, 700, 4560, 8999, 0));

  const QStringList files = QDir(sorvane::IpatDesk::Folder() + "/IpatLog/" + asked.toString(u"yyyy/MM"))
                                .entryList({"IpatLog_????????_??????.log"}, QDir::Files);
  ASSERT_EQ(files.size(), 1);
  const QDateTime saved = QDateTime::fromString(files[0].mid(8, 15), u"yyyyMMdd_HHmmss");
  EXPECT_LE(qAbs(saved.secsTo(asked)), 2);

  const QRegularExpression stamp("^[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ");
  QStringList lines = sorvane::IpatDesk::SavedLog().split("\r\n");
  EXPECT_EQ(lines.takeLast(), "");
  for (QString& line : lines) {
    EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
    line.remove(stamp);
  }
  EXPECT_EQ(
      lines,
      QStringList({"■GetZandaka", "■SetCodes", "認証コードOK", "■SubOpenLoginPage", "INET-ID画面に遷移できました。",
                   "■SubInputInetID", "加入者情報入力画面に遷移できました。", "■SubInput3Codes",
                   "メニュー画面に遷移できました。", "■SubGetZandaka", "購入限度額取得成功", "残高照会正常終了"}));
}

TEST_F(Library, GivesNoBalanceThatItCouldNotRead) {
  ipat.RefuseRequest(IpatStep::Balance, "005", "時間外です");
  ipat.ReplaceReply(IpatStep::Balance, 200, R"({"erc":"000","dkn":"100","mzj":"00012"})", 1);
  for (int query = 0; query < 2; ++query) {
    const Answer answer = Balance();
    EXPECT_EQ(std::tuple(answer.result, answer.limit, answer.amount, answer.zanKen),
              std::tuple(BetgateFailed, 0, 0, 0));
  }
  EXPECT_EQ(boxes.value(0), "照会エラー\n\nエラーコード =005\n時間外です");
}

TEST_F(Library, TalksToNoServerThatItDoesNotTrust) {
  ChangeSetting("CAFile", "");
  EXPECT_EQ(Balance().result, BetgateFailed);
  EXPECT_THAT(boxes,
              ElementsAre(Says("サーバの証明書を確認できませんでした"), "INET-ID入力画面に遷移できませんでした。"));
  EXPECT_EQ(ipat.RequestCount(IpatStep::TopPage), 0);
}

TEST_F(Library, NamesTheSettingWhenItHasNoSecureAddress) {
  for (const char* address : {"", "http://127.0.0.1:1"}) {
    boxes.clear();
    ChangeSetting("BaseURL", address);
    EXPECT_EQ(Balance().result, BetgateFailed);
    EXPECT_THAT(boxes.value(0), Says("betgate.ini の [IPAT] BaseURL"));
  }
}

TEST(ErrorCaption, ExplainsScreenStepAndReason) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, ""},
      {-900, "IPAT連携エラー詳細\r\n理由：エラー全般（原因が特定できません）"},
      {3112805, "IPAT連携エラー詳細\r\n画面：買い目送信時\r\n処理：ログイン\r\n理由：全件が締切でした。"},
      {4000000, "IPAT連携エラー詳細\r\n画面：(40)\r\n結果コード：正常"},
      {2500, "IPAT連携エラー詳細\r\n処理：投票パラメタ変換\r\n理由：不明(500)"},
      {INT32_MIN, "IPAT連携エラー詳細\r\n画面：(21)\r\n不明(47)\r\n理由：不明(483)"},
  };
  for (const auto& [code, expected] : cases) {
    WideUnit* caption = nullptr;
    EXPECT_EQ(IPATDLLGetErrorCaption(&caption, code), &caption);
    EXPECT_EQ(TakeText(caption), expected);
  }
}

}  // namespace
}  // namespace betgate
