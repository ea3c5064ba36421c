#include <QDate>

#include "tests/betgate/ui/Library.h"

namespace betgate {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Win5 : public Library {
 protected:
  // Lines of 200 yen each, for today.
  static std::vector<std::string> Lines(int count, const QString& day = QDate::currentDate().toString(u"MMdd")) {
    const QString line = "0" + day + "000000" + MakeWin5Parameter({{3}, {1, 7}, {2}, {5}, {11}}, 1) + "00";
    return std::vector(count, line.toStdString());
  }

  Answer BetWin5(const std::vector<std::string>& lines, bool automatic = false) {
    std::vector<const char*> array;
    for (const std::string& line : lines) array.push_back(line.c_str());
    Answer answer;
    const auto call = [&](auto function, auto... unused) {
      return function(0, codes.inetId.c_str(), codes.kanyushaNo.c_str(), codes.anshoNo.c_str(), codes.parsNo.c_str(),
                      array.data(), static_cast<int32_t>(array.size()) - 1, unused..., &answer.amount, &answer.zanKen,
                      &answer.zanBet, &answer.limit);
    };
    answer.result = automatic ? call(IPATDLLExecWin5BetAutoRetry, 0, 0, 0) : call(IPATDLLExecWin5BetRetry, 0);
    return answer;
  }
};

TEST_F(Win5, GoesInBatchesOfFiftyEachWithItsOwnLogin) {
  const int weekday = QDate::currentDate().dayOfWeek() % 7 + 1;
  const Answer answer = BetWin5(Lines(120));

  EXPECT_EQ(std::tuple(answer.result, answer.amount, answer.zanKen, answer.zanBet, answer.limit),
            std::tuple(BetgateOk, 24000, 8880, 0, 8'976'000));
  EXPECT_EQ(ipat.RequestCount(IpatStep::Login), 3);
  EXPECT_EQ(ipat.Ledger().at(119).weekday, weekday);
  EXPECT_THAT(desk.confirmations.at(2).rows.at(19), ElementsAre("20", "正常", "[3]-[1,7]-[2]-[5]-[11]", "100"));
  EXPECT_EQ(desk.confirmations.at(2).total, "4,000円");
  EXPECT_EQ(boxes.value(2), "3回目の投票が終わりました\n残りの投票を続けますか？");
}

TEST_F(Win5, StopsWhenTheUserSaysNo) {
  desk.boxes.answers = {QMessageBox::No};
  ipat.SetLineStatus(0, '2');
  EXPECT_EQ(BetWin5(Lines(51)).amount, 9800);
  EXPECT_EQ(ipat.Ledger().size(), 49);
}

TEST_F(Win5, ReportsTheBatchesBeforeAFailureEvenWithoutALog) {
  BlockTheLog();
  ipat.RefuseRequest(IpatStep::Execute, "891", "締切<BR>です", 1);
  const Answer answer = BetWin5(Lines(120));

  EXPECT_EQ(std::tuple(answer.result, answer.amount, answer.limit), std::tuple(BetgateOk, 10000, 8'990'000));
  EXPECT_THAT(boxes.mid(1),
              ElementsAre("投票エラー\n\nエラーコード =891\n締切<BR>です", "ログファイルを保存できませんでした。",
                          "ＷＩＮ５投票が正常に終わりませんでした。\n処理を終了いたします。\nエラーコード：-900"));
  EXPECT_EQ(ipat.Ledger().size(), 50);
}

TEST_F(Win5, AutomaticAsksNothingAndEndsAtALineOfAnotherLength) {
  std::vector<std::string> lines = Lines(3);
  lines[1].pop_back();
  EXPECT_EQ(BetWin5(lines, true).amount, 200);
  EXPECT_THAT(boxes, IsEmpty());
  EXPECT_THAT(desk.confirmations, IsEmpty());
}

TEST_F(Win5, SendsNothingWithoutALineOrADay) {
  EXPECT_EQ(BetWin5({}).amount, 0);
  const Answer noSuchDay = BetWin5(Lines(1, "0231"));
  EXPECT_EQ(std::tuple(noSuchDay.result, noSuchDay.amount), std::tuple(BetgateException, -1));
  EXPECT_EQ(ipat.RequestCount(IpatStep::TopPage), 0);
}

}  // namespace
}  // namespace betgate
