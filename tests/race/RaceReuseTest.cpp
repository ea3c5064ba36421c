/*
 * Guards against state that survives in a race model when it moves on to another race. One
 * long-lived model and a newly built one go through the same steps over the same services and
 * tables, and each answer of the two is compared. The three races differ in what they fill in, so
 * a field that a reset or load forgets shows up as a difference.
 */
#include <algorithm>

#include "sorvane/foundation/Format.h"
#include "tests/race/ModelFixture.h"

namespace sorvane {
namespace {

void ExpectSameOdds(const TRace& used, const TRace& fresh) {
  EXPECT_EQ(used.HasOdds(), fresh.HasOdds());
  EXPECT_EQ(used.OddsKubun(), fresh.OddsKubun());
  for (const Kakeshiki type : AllKakeshiki) {
    EXPECT_EQ(used.IsKakeshikiSold(type), fresh.IsKakeshikiSold(type));
    EXPECT_EQ(used.OddsCell(type, {1, 2, 3}), fresh.OddsCell(type, {1, 2, 3}));
  }
}

void ExpectSameModel(const TRace& used, const TRace& fresh) {
  EXPECT_EQ(used.Info(), fresh.Info());
  EXPECT_EQ(used.Kaime(), fresh.Kaime());
  for (int wakuban = 1; wakuban <= WakuCount; ++wakuban) EXPECT_EQ(used.Waku(wakuban), fresh.Waku(wakuban));
  // Runs to MaxRunners rather than to the size of the field: after twelve runners, a race of four
  // could still show old data under 5 to 12.
  for (int umaban = 1; umaban <= MaxRunners; ++umaban) {
    EXPECT_EQ(used.Member(umaban), fresh.Member(umaban)) << umaban;
    EXPECT_TRUE(std::ranges::equal(used.PastRuns(umaban), fresh.PastRuns(umaban))) << umaban;
    EXPECT_TRUE(std::ranges::equal(used.InbredAncestors(umaban), fresh.InbredAncestors(umaban))) << umaban;
    EXPECT_EQ(used.GetRate(umaban), fresh.GetRate(umaban));
  }
  ExpectSameOdds(used, fresh);
}

class RaceReuse : public ModelFixture {
 protected:
  // Today's race has something in every field, so that each could leak into the others.
  RaceReuse() {
    using enum Kakeshiki;
    AddField(Today, 12, {{RA::RaceName, "若葉記念"}, {RA::TurfBaba, "2"}});
    AddEntry(Today, 1, {{SE::Wakuban, "1"}, {SE::Chakujun, "01"}, {SE::Ninki, "02"}});
    AddEntry(Today, 4, {{SE::IjyoCode, "1"}});
    // Runner 1 has a counterpart in the smaller races and 12 has none, so both overwritten and
    // abandoned places are covered.
    for (const int horse : {1, 12}) {
      AddHorse(HorseId(horse), {{UM::Ancestor[0], "1100000001"}});
      AddPedigree(HorseId(horse), MakePedigree({{6, 22}}));
      AddPastRun(horse, 7, "1340");
    }
    AddOdds(Today, {{Tansho, {"01002001"}}, {Fukusho, {"0100110013"}}, {Wakuren, {"1200100"}}});
    for (const Kakeshiki type : {Umaren, Wide, Umatan, Sanrenpuku, Sanrentan})
      AddOdds(Today, {{type, {"01020300001110"}}});
    SetKijun({Course + "1350"});
    SetTable(Factor::Umaban, {Course + "01 50.00000000100000000050"});

    AddRace(banei, 4, {{RA::Kyori, "0200"}, {RA::Moisture, "19"}});
    AddRace(bare, 4, {{RA::DataKubun, "2"}, {RA::Kyori, "1200"}});
    for (int umaban = 1; umaban <= 4; ++umaban) {
      for (const RaceKey& key : {banei, bare}) {
        // The course goes into the horse number, giving 8301 to 8304 and 601 to 604, so these
        // runners do not share the past runs and pedigrees of today's horses.
        AddEntry(key, umaban, {{SE::DataKubun, "2"}, {SE::HorseId, HorseId(key.joCode * 100 + umaban)}});
      }
    }
  }

  static void LoadAll(TRace& model, const RaceKey& key) {
    Load(model, key);
    // The result is dropped on purpose, because banei and bare have no odds records.
    static_cast<void>(model.LoadOdds());
    model.SetRates(Factor::Umaban);
    model.AddKaime(Kakeshiki::Tansho, {1});
  }

  // Both keys are initialised before the constructor's body runs, which already uses them.
  const RaceKey banei{Today.date, 83, 1};
  const RaceKey bare{Today.date, 6, 1};
};

TEST_F(RaceReuse, ARaceAfterAnyOtherIsTheSameAsAFreshOne) {
  for (const RaceKey& before : {Today, banei, bare}) {
    for (const RaceKey& key : {Today, banei, bare}) {
      SCOPED_TRACE(Format("%s after %s", key.Bytes(), before.Bytes()).toStdString());
      // The used model is kept through all nine pairs, including a race after itself, so it also
      // carries whatever the earlier pairs left.
      LoadAll(race, before);
      LoadAll(race, key);
      TRace fresh(services, tables);
      LoadAll(fresh, key);
      ExpectSameModel(race, fresh);
    }
  }
}

TEST_F(RaceReuse, NothingShowsWhereTheNextRaceLoadsNothing) {
  LoadAll(race, Today);
  race.ResetRace(bare);
  TRace fresh(services, tables);
  fresh.ResetRace(bare);
  ExpectSameModel(race, fresh);
}

}  // namespace
}  // namespace sorvane
