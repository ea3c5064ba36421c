/*
 * Checks the indices, ranks, marks and rates that the race model works out for each runner. A test
 * writes runners, past runs, pedigrees and factor tables, and Load turns them into indices that
 * Texts reads back; rates need a SetRates call of their own, which Rates makes. Tables count only
 * for keys that begin with the race's course.
 */
#include "sorvane/foundation/Format.h"
#include "tests/race/ModelFixture.h"

namespace sorvane {
namespace {

class RaceShisu : public ModelFixture {
 protected:
  // A line of the race's course with enough runs for its rate to count.
  static QString Line(const QString& key, double rate, int runs = 100, int hits = 0) {
    // The rate fills six places, and runs and hits nine digits each, directly after the key.
    return Course + key + Format("%6f%.9d%.9d", rate, runs, hits);
  }
  static QString InbreedKey(int ancestor, const char* blood, const char* pattern = "") {
    return Format("%d%s%-15s", 1'000'000'000 + ancestor, blood, pattern);
  }

  QStringList Texts(ShisuKind kind) const {
    QStringList texts;
    for (int umaban = 1; umaban <= race.Tosu(); ++umaban) texts.append(race.Member(umaban).ShisuOf(kind).value.Text());
    return texts;
  }
  std::vector<double> Rates(Factor factor) {
    race.SetRates(factor);
    std::vector<double> rates;
    for (int umaban = 1; umaban <= race.Tosu(); ++umaban) rates.push_back(race.GetRate(umaban));
    return rates;
  }

  const QString noInbreeding = Format("%10s00.000%15s", "", "");
};

TEST_F(RaceShisu, TimeIndexIsTheBestOfFiveSpeedFigures) {
  SetKijun({Course + "1222", Course + "1000"});
  AddField(Today, 3);
  // Against 1222, or 82.2 seconds, a time of 1210 is 12 tenths faster and scores 12.0. The 0599
  // would score 223.0 but is the sixth run back and no longer counts for the index. Of the two
  // reference lines for the course the first holds.
  for (int days = 1; const char* time : {"1210", "1225", "0000", "1217", "0000", "0599"}) AddPastRun(1, days++, time);
  AddPastRun(2, 1, "1234");
  AddPastRun(3, 1, "0000");
  Load();
  EXPECT_EQ(Texts(ShisuKind::Time), (QStringList{"12.0", "-12.0", ""}));
  EXPECT_EQ(race.PastRuns(1)[5].shisu.Text(), "223.0");
  EXPECT_EQ(
      log.Lines().filter("指数計算に必要な値が０／基準タイムキー：05111600／基準タイム値：822／走破タイム：0").size(),
      1);
}

TEST_F(RaceShisu, JockeyIndexFallsBackToAnyTrainerAndShrinksSmallSamples) {
  AddRace(Today, 3);
  AddEntry(Today, 1, {{SE::KisyuCode, "00007"}, {SE::TrainerCode, "00042"}});
  AddEntry(Today, 2, {{SE::KisyuCode, "00007"}, {SE::TrainerCode, "00043"}});
  AddEntry(Today, 3, {{SE::KisyuCode, "00008"}});
  // Twelve runs are too few for the full 25: the index is 10.0, as 3 hits in 30 runs would give.
  // Trainer 00043 has no line and gets the one for trainer 00000.
  SetTable(Factor::Kisyu, {Line("0000700042", 25, 12, 3), Line("0000700000", 8.5)});
  Load();
  EXPECT_EQ(Texts(ShisuKind::Kisyu), (QStringList{"10.0", "8.5", ""}));
}

TEST_F(RaceShisu, BloodlineIndexUsesTheKindsOfTheTable) {
  AddField(Today, 3);
  for (const int horse : {1, 2}) AddHorse(HorseId(horse), {{UM::Ancestor[0], "1100000001"}});
  AddPedigree(HorseId(1), MakePedigree({}));
  SetTable(Factor::Ketto, {"", Line("1110000000100000000000", 21)});
  Load();
  EXPECT_EQ(Texts(ShisuKind::Ketto), (QStringList{"21.0", "21.0", ""}));

  // This line names an ancestor of kind 3, which runner 2 lacks because it has no pedigree record,
  // only the sire in its horse record.
  SetTable(Factor::Ketto, {Line("0000000000031000000022", 7)});
  Load();
  EXPECT_EQ(Texts(ShisuKind::Ketto), (QStringList{"7.0", "", ""}));

  AddRace(Today, 3, {{RA::TrackCode, "90"}});
  SetTable(Factor::Ketto, {Line("1110000000100000000000", 21).replace(2, 2, "90")});
  Load();
  EXPECT_EQ(Texts(ShisuKind::Ketto), (QStringList{"", "", ""}));
}

TEST_F(RaceShisu, InbreedingIndexIsTheBestOfTheKeptAmongTheClosestTwelve) {
  AddField(Today, 5);
  AddPedigree(HorseId(1), MakePedigree({{14, 22}, {16, 48}}));
  AddPedigree(HorseId(2), MakePedigree({{16, 38}}));
  AddPedigree(HorseId(3), MakePedigree({{2, 4}, {45, 61}}));
  AddPedigree(HorseId(4), MakePedigree({{18, 60}}));
  // Ancestor 30 stands behind 14, so its 90 must not lift runner 1. For runner 3 the pair {2, 4}
  // repeats 1 + 2 + 4 + 8 ancestors, which puts 45 past the twelfth. Runner 4 is inbred without a
  // matching line and stays empty instead of taking the line for no inbreeding.
  SetTable(Factor::Inbreed,
           {Line(InbreedKey(14, "12.500"), 8), Line(InbreedKey(16, "09.375", "  4×5"), 11.5),
            Line(InbreedKey(16, "09.375", "4+5(父方)"), 3), Line(InbreedKey(30, "06.250"), 90),
            Line(InbreedKey(2, "50.000"), 1), Line(InbreedKey(45, "06.250"), 90), Line(noInbreeding, 5)});
  Load();
  EXPECT_EQ(Texts(ShisuKind::Inbreed), (QStringList{"11.5", "3.0", "1.0", "", "5.0"}));
}

TEST_F(RaceShisu, OnlyTheAdministratorsBlendIsWeighted) {
  AddField(Today, 1);
  AddPastRun(1, 7, "1330");
  SetKijun({Course + "1350"});
  SetTable(Factor::Umaban, {Line("01", 50)});
  config.BlendRatioXUM = "30";
  config.BlendRatioXTM = "10";
  Load();
  // The time index is 95.0 - 93.0 seconds in tenths, 20.0, and its plain mean with 50 is 35.0.
  // Weighted 30 to 10 it becomes (1500 + 200) / 40 = 42.5.
  EXPECT_EQ(Texts(ShisuKind::Sogo), QStringList{"35.0"});
  config.AdminMode = true;
  race.CalcShisu();
  EXPECT_EQ(Texts(ShisuKind::Sogo), QStringList{"42.5"});
}

TEST_F(RaceShisu, RanksAndMarksLeaveOutScratchesAndEmptyIndices) {
  AddField(Today, 5);
  AddEntry(Today, 2, {{SE::IjyoCode, "1"}});
  // The third is the higher by its line, but not as it is shown.
  SetTable(Factor::Umaban, {Line("01", 55), Line("02", 60), Line("03", 55.04), Line("05", 70)});
  Load();
  QStringList shown;
  for (int umaban = 1; umaban <= 5; ++umaban) {
    const RankedShisu& sogo = race.Member(umaban).ShisuOf(ShisuKind::Sogo);
    // Each text is the mark, the rank shown on the card and the rank kept for the rules.
    shown.append(Format("%s%d/%d", MarkText(sogo.mark), sogo.rank, race.Member(umaban).sogoRank));
  }
  // The fourth has no overall index and is ranked by the value 0, ahead of the scratched second, so that the ranks of
  // the starters run from 1 to 4 on the card and for the rules alike.
  EXPECT_EQ(shown, (QStringList{"○2/2", "0/0", "▲3/3", "4/4", "◎1/1"}));
}

TEST_F(RaceShisu, ARunnerWithoutAnOverallIndexIsRankedAboveANegativeOne) {
  AddField(Today, 3);
  AddPastRun(1, 7, "1370");
  AddPastRun(3, 7, "1330");
  SetKijun({Course + "1350"});
  Load();
  ASSERT_EQ(Texts(ShisuKind::Sogo), (QStringList{"-20.0", "", "20.0"}));
  for (const auto& [umaban, rank] : {std::pair{1, 3}, {2, 2}, {3, 1}}) {
    EXPECT_EQ(race.Member(umaban).sogoRank, rank) << umaban;
    EXPECT_EQ(race.Member(umaban).ShisuOf(ShisuKind::Sogo).rank, rank) << umaban;
  }
}

TEST_F(RaceShisu, RatesAddUpTo100) {
  AddField(Today, 4);
  Load();
  EXPECT_EQ(Rates(Factor::Umaban), std::vector(4, 0.1));
  // The four rates sum to 100.19 and are scaled to 100: 30.1 becomes 30.04 and shows as 30.0.
  // Without a table each runner had 0.1; the line for 05 has no runner and must not enter the sum.
  SetTable(Factor::Umaban, {Line("01", 39.95), Line("02", 30.04), Line("03", 30.1), Line("04", 0.1), Line("05", 9)});
  EXPECT_EQ(Rates(Factor::Umaban), (std::vector{39.9, 30.0, 30.0, 0.1}));
}

TEST_F(RaceShisu, InbreedingRateIsThatOfTheClosestAncestorWithOne) {
  AddField(Today, 2);
  AddPedigree(HorseId(1), MakePedigree({{14, 22}}));
  // The 0.09 of the closer ancestor 14 is too small to count, so 30 supplies the 60. The pattern
  // must match in full, or 5×5+5 would answer too.
  SetTable(Factor::Inbreed, {Line(InbreedKey(14, "12.500", "  4×4"), 0.09), Line(InbreedKey(30, "06.250", "  5×5"), 60),
                             Line(InbreedKey(30, "06.250", "  5×5+5"), 2), Line(noInbreeding, 40)});
  config.HaigoBetu = true;
  Load();
  EXPECT_EQ(Rates(Factor::Inbreed), (std::vector{60.0, 40.0}));
}

}  // namespace
}  // namespace sorvane
