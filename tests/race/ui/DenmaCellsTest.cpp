/*
 * Checks the text of the race card's cells, built from hand-filled runner, race and past-run
 * structures and compared as plain text. The cases concentrate on values that change the layout:
 * absent or scratched runners, Banei races with their own weights, and names too long for the
 * cell.
 */
#include <gtest/gtest.h>

#include "sorvane/race/ui/DenmaCells.h"
#include "tests/support/Printers.h"

namespace sorvane {
namespace {

TEST(DenmaCells, AnIndexKeepsItsDecimalOnlyBetweenZeroAndAHundred) {
  // Outside the range the value is rounded to a whole number, halves away from zero: 100.5 gives
  // 101 and -12.5 gives -13.
  const std::pair<Shisu, QString> cases[] = {{Shisu(), ""},         {Shisu(0), "0"},       {Shisu(0.1), "0.1"},
                                             {Shisu(99.9), "99.9"}, {Shisu(100.5), "101"}, {Shisu(-12.5), "-13"}};
  for (const auto& [shisu, text] : cases) EXPECT_EQ(ShisuCell(shisu).PlainText(), text);
}

TEST(DenmaCells, AScratchedRunnerHasNoRankAndItsStatusInPlaceOfOdds) {
  _MemberInfo runner;
  EXPECT_EQ(OddsCell(runner, {}, {}).PlainText(), "");
  // Odds are held in tenths, so 123 reads 12.3 and the place odds 21 and 34 read 2.1 and 3.4.
  EXPECT_EQ(OddsCell(runner, {.odds = 123}, {.low = 21, .high = 34}).PlainText(), "12.3\n2.1\n～3.4");
  EXPECT_EQ(MarkCell({Shisu(50), 1, Mark::Honmei}).PlainText(), "◎\n1");

  runner.didNotStart = 1;
  EXPECT_EQ(OddsCell(runner, {.odds = 123}, {}).PlainText(), "出走\n取消");
  EXPECT_EQ(MarkCell({Shisu(50), ScratchedRank}).PlainText(), "");
}

TEST(DenmaCells, BaneiHasItsOwnWeights) {
  const _RaceInfo flat{.trackCode = 24, .kyori = 1200};
  const _RaceInfo banei{.trackCode = BaneiTrackCode, .kyori = BaneiKyori};
  _MemberInfo runner{.bataiju = 999, .futan = 730};
  runner.kisyuName = Sjis::FromText("山田太郎");

  EXPECT_EQ(KisyuCell(runner, banei).PlainText(), "山田\n太郎\n730");
  // On the flat 999 stands for a weight that could not be taken. A Banei horse can really weigh
  // that much, so there 4095 has this meaning.
  EXPECT_EQ(BataijuCell(runner, flat).PlainText(), "計量\n不能");
  EXPECT_TRUE(BataijuCell(runner, banei).PlainText().startsWith("999"));
  runner.bataiju = 4095;
  EXPECT_EQ(BataijuCell(runner, banei).PlainText(), "計量\n不能");
}

TEST(DenmaCells, APastRunStandsInThreeLines) {
  _SeisekiCell run{.date = {2023, 9, 8},
                   .joCode = 5,
                   .babaCode = 2,
                   .jokenCode = 5,
                   .trackCode = 11,
                   .kyori = 1600,
                   .tosu = 16,
                   .umaban = 7,
                   .chakujun = 3,
                   .time = 1345,
                   .timeDiff = 4,
                   .last3Furlongs = 338,
                   .ninki = 2,
                   .blinker = 1,
                   .futan = 55,
                   .cornerJuni = {0, 0, 4, 3},
                   .shisu = Shisu(-12)};
  run.shortName = Sjis::FromText("青葉賞");
  run.kisyuName = Sjis::FromText("山田太");
  run.bataiju = "480";
  EXPECT_EQ(PastRunCell(run).PlainText(),
            "東 稍 09/08 青葉賞 07 16頭 ０３\n１勝 芝1600m 0.4 ② 338 B 1:34:5\n山田太 55.0 480 －－④③ －１２.０");

  // The distance alone switches the layout, since the track code stays 11. The weight is then read
  // as hexadecimal, 3E8 being 1000, the carried weight loses its decimal, and moisture 25 appears
  // as 2.5% where the corner positions stood.
  run.kyori = BaneiKyori;
  run.futan = 730;
  run.bataiju = "3E8";
  run.moisture = 25;
  EXPECT_TRUE(PastRunCell(run).PlainText().endsWith("山田太 730 1000 2.5% －１２.０"));
}

TEST(DenmaCells, LongAncestorNamesAreCutBetweenCharactersAndMarkupStaysText) {
  _MemberInfo runner{.sexCode = 1, .age = 3};
  runner.storedName = "<b>A&B</b>";
  runner.sireLine[0].storedName = Sjis::FromText("x東東東東東東東東東東東");
  runner.dam.storedName = "Dam";
  runner.damLine[0].storedName = "A very long name of a sire";
  // Ancestor names are cut at 20 bytes. The x and nine two-byte characters make 19; a tenth would
  // end at 21 and be split, so it is left out whole.
  EXPECT_EQ(HorseCell(runner).PlainText(), "x東東東東東東東東東 牡3\n<b>A&B</b>\nDam (A very long name of ");
}

}  // namespace
}  // namespace sorvane
