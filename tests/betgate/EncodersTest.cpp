#include <gtest/gtest.h>

#include "betgate/Encoders.h"
#include "betgate/IpatCodes.h"
#include "tests/betgate/BetLines.h"
#include "tests/support/Printers.h"

namespace betgate {
namespace {

const QDate Today(2024, 9, 1);  // 14 September is a Saturday

TEST(Encoders, WriteEveryFieldOfASlot) {
  const struct {
    TestBet bet;
    int slot;
    const char* value;
  } cases[] = {
      {{.units = 10}, 0, "100005B70120000000000000000a"},
      {{.units = 65535, .venue = "10", .race = "12"}, 254, "100FEAC70120000000000000ffff"},
      {{.venue = "43"}, 0, "100000B70120000000000000000157"},
      {{4, '2', {{1, 18}}, true}, 1, "103015B724800040000000010001"},
      {{8, '3', {{7}, {}, {1, 18}}, true}, 1, "102015B738020000000800050001"},
      {{8, '3', {{7}, {}, {1, 18}}, false}, 1, "101015B738020000000800040001"},
      {{6, '1', {{}, {1}}}, 1, "104015B716000020000000000001"},
      {{7, 'A', {}}, 1, "100015B7A7000000000000000001"},
  };
  for (const auto& [bet, slot, expected] : cases) {
    QString value;
    EXPECT_EQ(ConvertBetPara(slot, bet.Line(), Today, value), Result::Ok);
    EXPECT_EQ(value, expected);
  }
}

TEST(Encoders, LeaveTheValueAloneWhenALineDoesNotFit) {
  const std::pair<QString, Result> cases[] = {
      {TestBet{.venue = "44"}.Line(), Result::Failed},
      {TestBet{.units = 70000}.Line(), Result::Failed},
      {TestBet{.race = "16"}.Line(), Result::Failed},
      {TestBet{.day = "0931"}.Line(), Result::Failed},
      {TestBet{.units = 70000, .day = "0931"}.Line(), Result::Failed},  // one digit too many, one too few
      {TestBet{}.Line().chopped(1), Result::Failed},
      {TestBet{}.Line().replace(20, 1, "１"), Result::Failed},
      {TestBet{.venue = "x5"}.Line(), Result::Exception},
      {TestBet{.units = -1}.Line(), Result::Exception},
  };
  for (const auto& [line, expected] : cases) {
    QString value = "before";
    EXPECT_EQ(ConvertBetPara(0, line, Today, value), expected) << line.toStdString();
    EXPECT_EQ(value, "before");
  }
}

TEST(Encoders, WriteAWin5Slot) {
  const QString parameter = MakeWin5Parameter({{1}, {1}, {1}, {1}, {17, 18}}, 255);
  QString value;
  EXPECT_EQ(ConvertWin5BetPara(49, parameter, value), Result::Ok);
  EXPECT_EQ(value, "1049B18000200008000200000000C0000ff");
  EXPECT_EQ(ConvertWin5BetPara(0, parameter.chopped(1), value), Result::Failed);
  EXPECT_EQ(ConvertWin5BetPara(0, u"0", value), Result::Ok);
  EXPECT_EQ(value, "0");
}

TEST(YobiCode, TakesJanuaryForNextYearOnlyInDecember) {
  EXPECT_EQ(CalcYobiCode({2024, 12, 28}, 1, 5), "1");
  EXPECT_EQ(CalcYobiCode({2024, 12, 28}, 12, 28), "7");
  EXPECT_EQ(CalcYobiCode({2024, 11, 30}, 1, 5), "6");
  EXPECT_EQ(CalcYobiCode({2025, 2, 1}, 2, 29), "");
}

}  // namespace
}  // namespace betgate
