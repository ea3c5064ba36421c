/*
 * Checks how TRace puts a race together from stored records and from the flash files that bring
 * late changes. A test fills the store and, where needed, writes flash files, then runs Load and
 * looks at the header, members, brackets and past runs. Tests of missing or failing data call the
 * loading steps one by one instead, because Load expects them all to succeed. The order matters:
 * what is stored after a load is not seen until the next one.
 */
#include <QDir>

#include "sorvane/foundation/DataPaths.h"
#include "sorvane/import/FlashFiles.h"
#include "tests/race/ModelFixture.h"

namespace sorvane {
namespace {

class RaceLoading : public ModelFixture {
 protected:
  // Writes one line for each set of fields. The blank line is shorter than `length` by the line
  // end, which WriteLines adds.
  void WriteFlash(const RaceKey& key, SjisView type, int length, std::initializer_list<FieldTexts> records) {
    QStringList lines;
    for (const FieldTexts fields : records) lines.append(With(Sjis(length - CrLf.size(), ' '), fields).ToText());
    WriteLines(FlashFilePath(config.ProgramFolder, type, key.Bytes()), lines);
  }

  const RaceKey banei{Today.date, 83, 1};
};

// Prize money is stored in hundreds of yen: 01800000 is 180 million yen, shown as 18,000万円, and
// 00000800 is 80,000 yen. Places 2 to 4 are blank and left out. Track code 11 is turf, so the
// going comes from TurfBaba and not from DirtBaba.
TEST_F(RaceLoading, ShowsACentralHeader) {
  AddField(Today, 2,
           {{RA::RaceName, "若葉記念　　"},
            {RA::ShortName10, "若葉　"},
            {RA::GradeRound, "074"},
            {RA::GradeCode, "A"},
            {RA::ShubetsuCode, "13"},
            {RA::KigoCode, "N01"},
            {RA::JuryoCode, "4"},
            {RA::JokenCode, "999"},
            {RA::CourseKubun, "C "},
            {RA::WeatherCode, "2"},
            {RA::TurfBaba, "2"},
            {RA::DirtBaba, "4"},
            {RA::Syokin[0], "01800000"},
            {RA::Syokin[4], "00000800"}});
  Load();
  const RaceHeaderTexts texts = race.ShowRaceHeader();
  EXPECT_EQ((QStringList{texts.kaisaiYMD, texts.jomei, texts.raceNo, texts.raceName, texts.joken, texts.kyoriString,
                         texts.tosu, texts.weather, texts.babaCaption, texts.babaJotai, texts.hassoTime, texts.syokin}),
            (QStringList{"24/06/01", "東京", "11", "第74回 若葉（Ｇ１）", "サラ系３歳上(国際)(指定) オープン 定量",
                         "芝1600ｍ Cｺｰｽ ", "2頭", "曇", "馬場", "稍重", "15:40", "賞金 1着18,000万円  5着80,000円"}));
  // The title uses the full name, whereas the header above uses the ten-character one.
  EXPECT_EQ(race.GetRaceTitle(), "第74回 若葉記念（Ｇ１）");
}

// 2DA is 2 × 256 + 13 × 16 + 10 = 730, 3F2 is 1010, 00C is 12 and the moisture 19 is 25, that is
// 2.5%. The carried weight is in whole units here, not in tenths as in other races.
TEST_F(RaceLoading, ReadsBaneiFiguresAsHexadecimal) {
  AddRace(banei, 1,
          {{RA::Kyori, "0200"},
           {RA::TrackCode, "90"},
           {RA::Moisture, "19"},
           {RA::JokenName, "Ｂ１　－2組組組組組組組組組組組組組組組"}});
  AddEntry(banei, 1,
           {{SE::BreedCode, "B"}, {SE::Futan, "2DA"}, {SE::Bataiju, "3F2"}, {SE::ZogenSign, "-"}, {SE::Zogen, "00C"}});
  Load(banei);
  EXPECT_EQ(race.ShowRaceHeader().babaCaption, "水分");
  EXPECT_EQ(race.ShowRaceHeader().babaJotai, "2.5%");
  // The 36th byte is half a character.
  EXPECT_EQ(race.ShowRaceHeader().joken, " Ｂ１－2" + QString(13, u'組'));
  EXPECT_EQ(race.Member(1).futan, 730);
  EXPECT_EQ(race.Member(1).bataiju, 1010);
  EXPECT_EQ(race.Member(1).ZogenText(), "-12");
}

TEST_F(RaceLoading, ReadsEntriesAndHorsesWhoseIdBeginsWithZeros) {
  const std::string id = "0019100001";
  AddRace(Today, 2);
  AddEntry(Today, 1,
           {{SE::HorseId, id},
            {SE::HorseName, "ハヤテ　　"},
            {SE::BreedCode, "1"},
            {SE::Futan, "550"},
            {SE::CoatColorCode, "04"},
            {SE::Chakujun, "03"},
            {SE::IjyoCode, "4"}});
  // At this DataKubun the finishing position is ignored, so member 2 ends up with 0.
  AddEntry(Today, 2, {{SE::DataKubun, "2"}, {SE::Chakujun, "01"}, {SE::IjyoCode, "3"}});
  // Ancestors 0 and 1 are the parents, 6 is the third sire in the male line, and 10 the second in
  // the dam's sire line.
  AddHorse(id, {{UM::Ancestor[0], "1000000000ガイア　"},
                {UM::Ancestor[1], "1000000001ハハ"},
                {UM::Ancestor[6], "1000000006"},
                {UM::Ancestor[10], "1000000010"}});
  AddPedigree(id, MakePedigree({{14, 34}}));
  AddPastRun(1, 7, "1350", {{SE::HorseId, id}});
  Load();

  const _MemberInfo& member = race.Member(1);
  EXPECT_EQ(member.HorseName().ToText(), "ハヤテ");
  EXPECT_EQ(member.futan, 55);
  EXPECT_EQ(member.CoatColorText(), "黒鹿");
  EXPECT_EQ(member.chakujun, 3);
  EXPECT_EQ(member.SireOfKind(1).Name().ToText(), "ｶﾞｲｱ");
  EXPECT_EQ(member.dam.Name().ToText(), "ﾊﾊ");
  EXPECT_EQ(member.SireOfKind(3).id.View(), "1000000006");
  EXPECT_EQ(member.DamOfKind(2).id.View(), "1000000010");
  EXPECT_EQ(race.InbredAncestors(1).size(), 1U);
  EXPECT_EQ(race.PastRuns(1).size(), 1U);
  EXPECT_EQ(race.Member(2).chakujun, 0);
  // Code 3 takes horse 2 out of the starters, while horse 1 with code 4 still counts as one.
  EXPECT_EQ(race.GetSyussoTosu(), 1);
  EXPECT_TRUE(LogText().contains("競走馬該当レコード無し:2020100002"));

  // The dam's sire line goes 4, 10, 22. Ancestor 22 is not in the horse record above, so it stays
  // empty until LoadKyosobaFactorInfo takes it from the pedigree block.
  EXPECT_TRUE(member.DamOfKind(3).id.empty());
  EXPECT_EQ(race.LoadKyosobaFactorInfo(3), Result::Ok);
  EXPECT_EQ(member.DamOfKind(3).id.View(), "1000000022");
}

// Both entries have the number 0. Loading for the race card numbers them in turn, so the second
// becomes member 2; LoadDenmaSummary fails instead and leaves the member empty.
TEST_F(RaceLoading, NumbersUndrawnEntriesButNotForStatistics) {
  AddRace(Today, 2);
  for (const int horse : {8, 9}) AddEntry(Today, 0, {{SE::HorseId, HorseId(horse)}});
  Load();
  EXPECT_EQ(race.Member(2).horseId.View().Bytes(), HorseId(9));

  race.ResetRaceWithTosu(Today, 2);
  EXPECT_EQ(race.LoadDenmaSummary(), Result::Failure);
  EXPECT_TRUE(race.Member(1).horseId.empty());
}

TEST_F(RaceLoading, TellsWhatIsMissing) {
  race.ResetRace(Today);
  EXPECT_EQ(race.LoadRaceInfoFromText(), Result::NoData);
  EXPECT_EQ(race.LoadKakoInfo(), Result::NoData);
  // One message from each of the two loads above.
  EXPECT_EQ(messenger.shown, QStringList(2, "レース詳細ファイルがありません"));
  EXPECT_EQ(race.LoadDenmaInfo(), Result::NoData);

  AddRace(banei, 1);
  // Once there is a race file, a race that it lacks is only logged, and the result is Ok.
  EXPECT_EQ(race.LoadRaceInfoFromText(), Result::Ok);
  EXPECT_TRUE(LogText().contains("[LoadRaceInfoFromText] レース詳細該当レコード無し:202406010511"));

  AddRace(Today, 2);
  AddEntry(Today, 2);
  EXPECT_EQ(race.LoadRaceInfoByRecord(store.ListIndex(RecordKind::RA, Today.Bytes()).at(0)), Result::Ok);
  // Entry 1 of 2 is missing, which makes the result a Failure, but entry 2 is loaded all the same.
  EXPECT_EQ(race.LoadDenmaInfo(), Result::Failure);
  race.AnalyzeRunners();
  EXPECT_EQ(race.Member(2).horseId.View().Bytes(), HorseId(2));
}

TEST_F(RaceLoading, AStoreThatFailsMakesAnErrorEntry) {
  // A directory in the place of the index file makes the store fail when it opens it.
  ASSERT_TRUE(QDir().mkpath(IdxPath(config.ProgramFolder, RecordKind::RA)));
  race.ResetRace(Today);
  EXPECT_EQ(race.LoadRaceInfoFromText(), Result::Exception);
  EXPECT_TRUE(LogText().contains("RaceClass - レース情報読込"));
  EXPECT_TRUE(LogText().contains("開催日 = 2024/06/01\r\n競馬場 = 05\r\nレース番号 = 11"));
}

TEST_F(RaceLoading, PassesOverNumbersThatTheTablesHaveNoRoomFor) {
  AddRace(Today, 28, {{RA::DataKubun, "2"}});
  // Numbers 25 to 28 are past MaxRunners and give four log lines. Entry 1 has bracket 9, which
  // gives one more, so bracket 8 holds horses 2 to 24, 23 in all.
  for (int umaban = 1; umaban <= 28; ++umaban) AddEntry(Today, umaban, {{SE::Wakuban, umaban == 1 ? "9" : "8"}});
  WriteFlash(Today, "AV", AV::Length, {{{AV::DataKubun, "1"}, {AV::Umaban, "25"}}});
  WriteFlash(Today, "JC", JC::Length, {{{JC::Umaban, "00"}}});
  Load();
  EXPECT_EQ(race.GetSyussoTosu(), MaxRunners);
  EXPECT_EQ(race.Waku(8).horses, 23);
  EXPECT_EQ(log.Lines().filter("[LoadDenmaInfo] 馬番が範囲外です").size(), 4);
  EXPECT_EQ(log.Lines().filter("[LoadDenmaInfo] 枠番が範囲外です").size(), 1);
  EXPECT_EQ(log.Lines().filter("[LoadSokuhoChange] 馬番が範囲外です").size(), 2);
}

// Two were scratched, and the race record counts the starters only.
TEST_F(RaceLoading, EveryRunnerOfARaceWhoseNumbersRunPastItsCountIsShown) {
  AddRace(Today, 14);
  for (int umaban = 1; umaban <= 16; ++umaban) {
    // The remainder is 3 for the numbers 3 and 16, so the highest number is one of the scratched
    // horses. It must still be shown, and the count rises from 14 to 16.
    AddEntry(Today, umaban,
             {{SE::Wakuban, std::to_string(WakubanOf(umaban, 16))}, {SE::IjyoCode, umaban % 13 == 3 ? "1" : "0"}});
  }
  Load();
  EXPECT_EQ(race.Tosu(), 16);
  EXPECT_EQ(race.GetSyussoTosu(), 14);
  EXPECT_EQ(race.Member(16).horseId.View().Bytes(), HorseId(16));
  EXPECT_EQ(race.Waku(8).horses, 2);
  EXPECT_EQ(race.ShowRaceHeader().tosu, "16頭");

  // The same holds for LoadDenmaSummary, which is given 14 as the count.
  race.ResetRaceWithTosu(Today, 14);
  EXPECT_EQ(race.LoadDenmaSummary(), Result::Ok);
  EXPECT_EQ(race.Member(16).horseId.View().Bytes(), HorseId(16));
}

TEST_F(RaceLoading, TakesTheLatestWeatherBeforeTheStartUntilThereAreResults) {
  const Field announced = WE::HappyoTime.Through(WE::DirtBaba);  // time, change, weather, turf, dirt
  const struct {
    int joCode;
    const char* dataKubun;
    QString shown;
  } cases[] = {{5, "2", "雨重"}, {5, "3", "　　"}, {44, "6", "雨重"}, {44, "7", "　　"}, {83, "2", "雨5.2"}};
  // Reports stop counting at DataKubun 3 for venue 5, but still count at 6 for venue 44, and no
  // longer at 7.
  for (const auto& [joCode, dataKubun, shown] : cases) {
    const RaceKey key{Today.date, joCode, 1};
    AddField(key, 1, {{RA::DataKubun, dataKubun}});
    // The lines are not in order of time. Zero means no news: the 15:40 report gives the weather 3
    // but no going, so the going 3 comes from 12:00. The 15:41 report is after the start and
    // ignored. For venue 83 the two going digits, 34, are read together as hexadecimal, which is
    // 52 or 5.2.
    WriteFlash(
        key, "WE", WE::Length,
        {{{announced, "15402300"}}, {{announced, "12003034"}}, {{announced, "08001111"}}, {{announced, "15411544"}}});
    Load(key);
    EXPECT_EQ(race.ShowRaceHeader().weather + race.Info().BabaText(), shown) << joCode << dataKubun;
  }
}

TEST_F(RaceLoading, AppliesScratchesWeightsAndJockeys) {
  AddField(Today, 9, {{RA::DataKubun, "2"}});
  // Puts entry 8 again, now with a weight change of its own. It must win over the +010 of the
  // flash file, although the weight 502 is taken from there.
  AddEntry(Today, 8, {{SE::Wakuban, "8"}, {SE::ZogenSign.Through(SE::Zogen), "+002"}});
  const Field weight = WH::HorseItem::Bataiju.Through(WH::HorseItem::Zogen);
  WriteFlash(Today, "AV", AV::Length, {{{AV::DataKubun, "1"}, {AV::Umaban, "08"}}});
  WriteFlash(Today, "WH", WH::Length, {{{WH::Horse[0][weight], "480-004"}, {WH::Horse[7][weight], "502+010"}}});
  WriteFlash(Today, "JC", JC::Length,
             {{{JC::Umaban, "02"}, {JC::Futan, "535"}, {JC::KisyuCode, "01234"}, {JC::KisyuName, "山田太郎"}}});
  Load();
  // The scratched horse 8 still belongs to its bracket but is no longer a starter.
  EXPECT_EQ(race.Waku(8), (_WakuInfo{.horses = 2, .starters = 1}));
  EXPECT_EQ(race.Member(1).ZogenText(), "-4");
  EXPECT_EQ(race.Member(8).bataiju, 502);
  EXPECT_EQ(race.Member(8).ZogenText(), "+2");
  EXPECT_EQ(race.Member(2).kisyuCode, 1234);
  // The name is cut to three characters.
  EXPECT_EQ(race.Member(2).kisyuName.ToText(), "山田太");
  EXPECT_EQ(race.Member(2).futan, 53.5);
}

TEST_F(RaceLoading, KeepsTheTenLatestFinishedRuns) {
  AddField(Today, 2);
  // The runs lie 1, 4, 9 and so on up to 144 days back, so the ten latest end at 100 days.
  for (int run = 1; run <= 12; ++run) AddPastRun(1, run * run, "1350");
  // These three would be among the latest ten, but their DataKubun keeps them out.
  for (const int days : {6, 7, 8}) AddPastRun(1, days, "0000", {{SE::DataKubun, "9"}});
  // Of horse 2's four earlier entries only the one 5 days back counts. The others are a run on the
  // same day, one with DataKubun 6, and an entry whose race is not stored, which is logged.
  AddPastRun(2, 0, "1350");
  AddPastRun(2, 2, "1350", {{SE::DataKubun, "6"}});
  AddEntry({Today.date.addDays(-3), 6, 4}, 2);
  AddPastRun(2, 5, "1350", {{SE::DataKubun, "A"}});
  Load();

  const auto runs = race.PastRuns(1);
  ASSERT_EQ(runs.size(), 10U);
  EXPECT_EQ(runs[0].daysToNext, 1);
  EXPECT_EQ(runs[0].daysSincePrevious, 3);
  // From 100 to 81 days back. The run at 121 days was dropped, so the days since the previous one
  // are unknown and given as -1.
  EXPECT_EQ(runs[9].daysToNext, 19);
  EXPECT_EQ(runs[9].daysSincePrevious, -1);
  ASSERT_EQ(race.PastRuns(2).size(), 1U);
  EXPECT_EQ(race.PastRuns(2)[0].daysToNext, 5);
  EXPECT_TRUE(LogText().contains("開催年月日 = 2024/05/29\r\n競馬場 = 中山\r\nレース番号 = 4R"));
}

TEST_F(RaceLoading, GivesAPastRunItsTexts) {
  AddField(Today, 1);
  const RaceKey past{QDate(2011, 9, 8), 7, 3};
  // The short name is all zero bytes, so the text is made from KigoCode instead.
  AddRace(past, 8,
          {{RA::ShortName3, std::string(6, '\0')}, {RA::KigoCode, "A01"}, {RA::JokenCode, "005"}, {RA::TurfBaba, "3"}});
  AddEntry(past, 5,
           {{SE::HorseId, HorseId(1)},
            {SE::Chakujun, "03"},
            {SE::TimeDiff, "+003"},
            {SE::Ninki, "02"},
            {SE::Last3Furlongs, "000"},
            {SE::CornerJuni.All(), "00000302"},
            {SE::Time, "1350"}});
  // The lines differ in the track code, 91 and 11. The run's 1:35.0 is 0.2 seconds faster than the
  // 1:35.2 of the second line, which gives the index 2.0; the first line's time would give a quite
  // different one.
  SetKijun({"079116001000", "071116001352"});
  Load();
  ASSERT_EQ(race.PastRuns(1).size(), 1U);
  const _SeisekiCell& run = race.PastRuns(1)[0];
  EXPECT_EQ(
      (QStringList{run.JoText(), run.DateText(), run.RaceNameText(), run.TosuText(), run.FinishText(), run.ClassText(),
                   run.TimeDiffText(), run.NinkiText(), run.Last3FurlongsText(), run.CornerText()}),
      (QStringList{"名", "09/08", "混合指", "08", "03", " 500", " 0.3", "②", "---", "－－③②"}));
  EXPECT_EQ(run.babaCode, 3);
  // The old course has a code of its own, but its reference time goes by the stored one.
  EXPECT_EQ(run.trackCode, 91);
  EXPECT_EQ(run.shisu.Text(), "2.0");
}

}  // namespace
}  // namespace sorvane
