#include <gtest/gtest.h>

#include <set>

#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/RacingRules.h"
#include "tests/support/Printers.h"

namespace sorvane {
namespace {

TEST(RacingRules, BracketsFillFromTheOutside) {
  for (const std::string brackets : {"12345", "123456788", "1234455667788", "122334455667788", "1122334455667788",
                                     "11223344556677888", "112233445566777888"}) {
    const int runners = static_cast<int>(brackets.size());
    std::set<std::pair<int, int>> pairs;
    for (int umaban = 1; umaban <= runners; ++umaban) {
      const int wakuban = WakubanOf(umaban, runners);
      EXPECT_EQ(wakuban, brackets[umaban - 1] - '0') << brackets;
      EXPECT_EQ(WakuHorseCount(wakuban, runners), std::ranges::count(brackets, '0' + wakuban)) << brackets;
      for (int other = 1; other < umaban; ++other) pairs.emplace(brackets[other - 1], brackets[umaban - 1]);
    }
    EXPECT_EQ(KumibanCount(Kakeshiki::Wakuren, runners), std::ssize(pairs)) << brackets;
  }
  EXPECT_EQ(KumibanCount(Kakeshiki::Sanrentan, 18), 4896);
  EXPECT_EQ(KumibanCount(Kakeshiki::Sanrentan, 2), 0);
}

TEST(RacingRules, TheOldChukyoCourseStaysApart) {
  EXPECT_EQ(AdjustTrackCode(7, 11, "20120302"), 91);
  EXPECT_EQ(AdjustTrackCode(7, 23, "20120303"), 23);
  EXPECT_EQ(AdjustTrackCode(30, 26, "20240601"), 24);
}

TEST(Numbers, RoundAndCutAsPromised) {
  EXPECT_EQ(TruncateTo(1, 0.2999999), 0.3);
  EXPECT_EQ(TruncateTo(1, 0.29), 0.2);
  EXPECT_EQ(TruncateTo(2, 0.29), 0.29);
  EXPECT_EQ(TruncateTo(0, -7.9), -7);
  EXPECT_EQ(RoundTo100Yen(1201, Rounding::Up), 1300);
  EXPECT_EQ(RoundTo100Yen(1299, Rounding::Down), 1200);
  EXPECT_EQ(RoundTo100Yen(1250, Rounding::Nearest), 1300);
  EXPECT_EQ(RoundTo100Yen(1249, static_cast<Rounding>(9)), 1200);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(1e300), INT64_MAX);
  EXPECT_EQ(StrToIntHexIfAlpha('B', "1F", -1), 31);
  EXPECT_EQ(StrToIntHexIfAlpha('J', "1F", -1), -1);
}

TEST(Dates, OpenEndsAndRacingDays) {
  EXPECT_EQ(DateFromOrMin(1980, 5, 1), QDate(1986, 1, 1));
  EXPECT_EQ(DateFromOrMin(2023, 2, 0), QDate(2023, 2, 1));
  EXPECT_EQ(DateToOrMax(2024, 2, 0), QDate(2024, 2, 29));
  EXPECT_EQ(DateToOrMax(2023, 2, 30), std::nullopt);
  EXPECT_EQ(DateToOrMax(2023, 13, 0), std::nullopt);
  EXPECT_EQ(KaisaiDateOf({{2023, 12, 31}, {17, 59, 59}}), QDate(2023, 12, 31));
  EXPECT_EQ(KaisaiDateOf({{2023, 12, 31}, {18, 0}}), QDate(2024, 1, 1));
  EXPECT_EQ(DateOfKey("20240229"), QDate(2024, 2, 29));
  for (const SjisView key : {SjisView("20230229"), SjisView("+0240101"), SjisView("../../aa")})
    EXPECT_FALSE(DateOfKey(key).isValid());
}

TEST(CodeTables, TextsThatAreWorkedOut) {
  const std::pair<QString, const char*> cases[] = {
      {JoCodeToTwoCharName(82), "岩見"},
      {JoCodeToTwoCharName(99), "？？"},
      {JoCodeToOneCharName(7), "名"},
      {JoCodeToOneCharName(31), "外"},
      {TrackCodeToShortName(27) + TrackCodeToShortName(92) + TrackCodeToShortName(0), "サダ"},
      {JokenNameByDate(10, "20190531"), "1000"},
      {JokenNameByDate(10, "20190601"), "２勝"},
      {JokenNameByDate(7, "20200101"), "    "},
      {JokenLongName(23, "20190531"), "２３００万円以下"},
      {JokenLongName(24, "20190531"), ""},
      {RaceSymbolName("A02"), "(混合) 若手騎手"},
      {RaceSymbolText("A02"), "(混合)若手騎手"},
      {BataijuZogenText("+", "004") + BataijuZogenText(" ", "   ") + BataijuZogenTextHex("-", "00A"), "+4初-10"},
      {IjyoNameMultiLine(6), "落馬\r\n再騎乗"},
      {ChakujunText(3, 7) + ChakujunText(0, 4), "03止"},
      {TimeToText(1034) + ' ' + TimeToText(589) + TimeToText(99), "1:03:4 58:9"},
      {PrizeText("1着", 123456) + PrizeText("5着", 800), "1着1,234万円  5着80,000円"},
      {KumibanText(Kakeshiki::Umatan, 3, 12) + ' ' + KumibanText(Kakeshiki::Sanrenpuku, 1, 2, 3), "03>12 01-02-03"},
      {UmabanToCircled(18) + UmabanToCircled(19), "⑱－"},
      {FlagsToHorseList("0100000001"), "2,10"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  EXPECT_EQ(JoNameToCode("帯広"), 83);
  EXPECT_EQ(TurfOrDirt(55), Surface::Turf);
}

TEST(CodeTables, RegionalNumbering) {
  EXPECT_EQ(KakeshikiJraToNar(Kakeshiki::Wide), 7);
  EXPECT_EQ(KakeshikiNarToJra(4), Kakeshiki::Wakutan);
  EXPECT_EQ(KakeshikiNarToJra(10), Kakeshiki::None);
  const Sjis legs = Sjis(24, 'a') + Sjis(24, 'b') + Sjis(24, 'c');
  EXPECT_EQ(NarKaimeToJra(4, legs), Sjis(18, 'a') + Sjis(18, 'c') + Sjis(18, 'b'));
  EXPECT_EQ(NarKaimeToJra(6, legs), Sjis(18, 'a') + Sjis(18, 'b') + Sjis(18, 'c'));
}

}  // namespace
}  // namespace sorvane
