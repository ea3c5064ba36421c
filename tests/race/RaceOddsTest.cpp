/*
 * Drives the race model from odds records to answers: prices, bet types on sale, accepted bets and
 * stakes. The fixture loads a race of ten runners; a test then writes records with AddOdds, calls
 * LoadOdds or LoadOddsOfType and queries the same race object. Odds are held in tenths, so a cell
 * of 123 reads as 12.3 through GetOdds.
 */
#include "sorvane/foundation/DataPaths.h"
#include "sorvane/foundation/Files.h"
#include "tests/race/ModelFixture.h"

namespace sorvane {
namespace {

using enum Kakeshiki;

class RaceOdds : public ModelFixture {
 protected:
  RaceOdds() {
    AddField(Today, 10);
    // The scratch of runner 9 bars bets on it and leaves Wakuban 8 one runner short, which decides
    // the {8, 8} case below.
    AddEntry(Today, 9, {{SE::Wakuban, "8"}, {SE::IjyoCode, "1"}});
    Load();
  }

  // The codes of the bet types on sale.
  QString Sold() const {
    QString codes;
    for (const Kakeshiki type : AllKakeshiki) {
      if (race.IsKakeshikiSold(type)) codes += QString::number(static_cast<int>(type));
    }
    return codes;
  }
};

TEST_F(RaceOdds, ReadsAllEightTypes) {
  // An item is the runner numbers followed by the figures: 01012302 is runner 1 at 12.3 with ninki
  // 2. Dashes leave the cell empty, and zero odds become the highest value, such as 9999. Fukusho
  // takes the mean of 512 and 891, cut to 701, while Wide keeps the lower figure, 56.
  AddOdds(Today,
          {{Tansho, {"01012302", "05000007", "09------"}},
           {Fukusho, {"0105120891", "0500000000"}},
           {Wakuren, {"8800456", "1200000"}}},
          {{O1::DataKubun, "4"}});
  AddOdds(Today, {{Umaren, {"0110001234", "0203000000"}}});
  AddOdds(Today, {{Wide, {"01100005600099"}}});
  AddOdds(Today, {{Umatan, {"1001002468"}}});
  AddOdds(Today, {{Sanrenpuku, {"010210012345", "000203000777"}}});
  AddOdds(Today, {{Sanrentan, {"2423221234567", "0102030000000"}}});
  ASSERT_EQ(race.LoadOdds(), Result::Ok);

  // Umaren and Sanrenpuku are found in another order than their items have, but Umatan 10-1 must
  // not answer for 1-10. The numbers 0 and 25 give an empty cell, even where an item for 0 carries
  // odds.
  const struct {
    Kakeshiki type;
    Kumiban kumiban;
    _OddsCell cell;
  } cases[] = {
      {Tansho, {1}, {.odds = 123, .ninki = 2}},
      {Tansho, {5}, {.odds = 9999, .ninki = 7}},
      {Tansho, {9}, {}},
      {Fukusho, {1}, {701, 512, 891}},
      {Fukusho, {5}, {9999}},
      {Wakuren, {8, 8}, {456}},
      {Wakuren, {2, 1}, {99999}},
      {Umaren, {10, 1}, {1234}},
      {Umaren, {2, 3}, {999999}},
      {Wide, {1, 10}, {56}},
      {Umatan, {10, 1}, {2468}},
      {Umatan, {1, 10}, {}},
      {Sanrenpuku, {10, 1, 2}, {12345}},
      {Sanrenpuku, {0, 2, 3}, {}},
      {Sanrentan, {24, 23, 22}, {1234567}},
      {Sanrentan, {1, 2, 3}, {9999999}},
      {Sanrentan, {25, 1, 2}, {}},
  };
  for (const auto& [type, kumiban, cell] : cases) {
    EXPECT_EQ(race.OddsCell(type, kumiban), cell) << static_cast<int>(type) << ' ' << kumiban.first;
  }
  EXPECT_EQ(race.GetOdds(Tansho, {1}), 12.3);
  EXPECT_EQ(race.OddsKubun(), '4');
  EXPECT_EQ(Sold(), "12345678");
}

TEST_F(RaceOdds, NeedsWinOddsAndThenTrustsTheRecords) {
  EXPECT_EQ(race.LoadOdds(), Result::NoData);
  AddOdds(Today, {{Fukusho, {"0100110013"}}}, {{O1::SoldFlag.All(), "377"}});
  EXPECT_EQ(race.LoadOdds(), Result::NoData);
  EXPECT_EQ(race.GetOdds(Fukusho, {1}), 0);

  AddOdds(Today, {{Tansho, {"01002001"}}, {Fukusho, {"0100110013"}}}, {{O1::SoldFlag.All(), "770"}});
  AddOdds(Today, {{Umatan, {}}});
  EXPECT_EQ(race.LoadOddsOfType(Fukusho), Result::Ok);
  EXPECT_EQ(race.LoadOddsOfType(Tansho), Result::Ok);
  EXPECT_EQ(race.GetOdds(Fukusho, {1}), 1.2);
  // Umatan has a record by now, yet its code 6 joins only after LoadOdds below; there a record
  // without items is enough to put the type on sale.
  EXPECT_EQ(Sold(), "12");
  EXPECT_EQ(race.LoadOddsOfType(Wakutan), Result::Failure);

  // A horse that was scratched meanwhile loses the odds that it had.
  AddOdds(Today, {{Tansho, {"01------"}}});
  EXPECT_EQ(race.LoadOdds(), Result::Ok);
  EXPECT_EQ(race.GetOdds(Tansho, {1}), 0);
  EXPECT_EQ(Sold(), "1236");
}

// With no odds loaded, the key and the number of runners decide. Eight runners lack code 4 on the
// last day of 2004 and code 3 a day later; nine lack code 5 at course 83.
TEST_F(RaceOdds, WithoutOddsTheRulesOfRacingTellWhatIsSold) {
  const struct {
    RaceKey key;
    int tosu;
    QString sold;
  } cases[] = {{{QDate(2004, 12, 31), 5, 1}, 8, "1235678"},
               {{QDate(2005, 1, 1), 5, 1}, 8, "1245678"},
               {{QDate(2004, 12, 31), 5, 1}, 9, "12345678"},
               {{QDate(2005, 1, 1), 83, 1}, 9, "1234678"}};
  for (const auto& [key, tosu, sold] : cases) {
    race.ResetRaceWithTosu(key, tosu);
    EXPECT_EQ(Sold(), sold);
  }
}

TEST_F(RaceOdds, PassesOverNumbersOutOfRangeAndRefusesDamagedItems) {
  // A number out of range costs just its item, so Wakuren stays on sale, while the x costs Fukusho
  // all its odds. The same damage in Tansho, further down, fails the whole load and leaves no odds
  // behind.
  AddOdds(Today, {{Tansho, {"28002001", "01003002"}}, {Fukusho, {"010011x013"}}, {Wakuren, {"1900100"}}});
  EXPECT_EQ(race.LoadOdds(), Result::Ok);
  EXPECT_EQ(race.GetOdds(Tansho, {1}), 3);
  EXPECT_EQ(log.Lines().filter("が範囲外です").size(), 2);
  EXPECT_EQ(log.Lines().filter("RaceClass - 単複枠オッズ読込").size(), 1);
  EXPECT_EQ(Sold(), "13");

  AddOdds(Today, {{Tansho, {"1x002001"}}});
  EXPECT_EQ(race.LoadOdds(), Result::Failure);
  EXPECT_FALSE(race.HasOdds());
}

TEST_F(RaceOdds, TakesTheFirstWholeLineOfTheRace) {
  const auto line = [](const char* item) {
    return RaceRecord(RecordKind::O1, KeyText(Today),
                      {{O1::SoldFlag.All(), "777"}, {OddsRecord::BlockOf(Tansho).Items[0], item}});
  };
  // The first line is cut to 500 bytes, so its 1.1 is passed over with one log entry; the next
  // line is whole and gives 2.2 before the third is considered.
  RewriteFile(DatPath(config.ProgramFolder, RecordKind::O1, Today.Bytes()),
              line("01001101").View().Left(500) + CrLf + line("01002201") + line("01003301"));
  const qsizetype linesBefore = log.Lines().size();
  EXPECT_EQ(race.LoadOdds(), Result::Ok);
  EXPECT_EQ(race.GetOdds(Tansho, {1}), 2.2);
  EXPECT_EQ(log.Lines().size(), linesBefore + 1);
}

// AddKaime wants the numbers of an unordered bet ascending, unlike OddsCell. Wakuren {7, 7} needs
// two starters in that Wakuban, which 8 no longer has.
TEST_F(RaceOdds, KnowsWhichCombinationsCanBeBought) {
  const struct {
    Kakeshiki type;
    Kumiban kumiban;
    bool valid;
  } cases[] = {
      {Tansho, {10}, true},           {Tansho, {11}, false},        {Tansho, {0}, false},
      {Fukusho, {9}, false},          {Wakuren, {7, 7}, true},      {Wakuren, {8, 8}, false},
      {Wakuren, {1, 8}, true},        {Wakuren, {8, 1}, false},     {Wakuren, {1, 9}, false},
      {Umaren, {3, 5}, true},         {Umaren, {5, 3}, false},      {Wide, {3, 3}, false},
      {Umatan, {5, 3}, true},         {Umatan, {5, 9}, false},      {Sanrenpuku, {1, 2, 3}, true},
      {Sanrenpuku, {1, 3, 2}, false}, {Sanrentan, {3, 1, 2}, true}, {Sanrentan, {3, 1, 3}, false},
      {Sanrentan, {3, 1, 0}, false},  {None, {1}, false},
  };
  for (const auto& [type, kumiban, valid] : cases) {
    EXPECT_EQ(race.AddKaime(type, kumiban), valid) << static_cast<int>(type) << ' ' << kumiban.first;
  }
  EXPECT_EQ(race.Kaime().size(), 7U);
}

TEST_F(RaceOdds, StakesItsLines) {
  AddOdds(Today, {{Tansho, {"01002001", "02004002", "03004003"}}});
  ASSERT_EQ(race.LoadOdds(), Result::Ok);
  for (const int umaban : {1, 2, 3}) race.AddKaime(Tansho, {umaban});
  EXPECT_EQ(race.AllocateKingaku(TRace::StakeMode::Flat, 300), 900);
  // The refusal must leave the flat stakes of 300 in place.
  EXPECT_EQ(race.AllocateKingaku(TRace::StakeMode::EqualPayout, 200), std::nullopt);
  EXPECT_EQ(race.Kaime()[0].kingaku, 300);
  // Equal payouts at 2.0, 4.0 and 4.0 would take 500, 250 and 250. In whole hundreds that makes
  // 500, 200 and 200, and the remaining 100 ends up on the line at 2.0.
  EXPECT_EQ(race.AllocateKingaku(TRace::StakeMode::EqualPayout, 1000), 1000);
  EXPECT_EQ(race.Kaime(),
            (std::vector<_KaimeInfo>{{Tansho, {1}, 20, 600}, {Tansho, {2}, 40, 200}, {Tansho, {3}, 40, 200}}));
}

}  // namespace
}  // namespace sorvane
