// The factor totals over invented racing, against a tally of the truth it was invented from, and the conditions and
// the saving of the factor tables.
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/foundation/RacingRules.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/ClassInbreed.h"
#include "sorvane/race/FactorStatistics.h"
#include "sorvane/race/ReferenceTables.h"
#include "standin/racing/Circuit.h"
#include "standin/racing/Stud.h"
#include "tests/support/Records.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

using testing::ElementsAre;

struct Count {
  int runs = 0;
  int hits = 0;

  bool operator==(const Count&) const = default;
};
// By what a line holds before its score.
using Tally = std::map<std::string, Count>;

std::string Bytes(const Sjis& text) { return std::string(text.Bytes()); }

// Where a line's score starts, and how long its lines are, by factor - 1; as the table formats fix them.
constexpr int ScoreOffsets[] = {30, 39, 10, 18};

Tally TallyOfLines(Factor factor, const std::vector<Sjis>& lines) {
  Tally tally;
  const int offset = ScoreOffsets[static_cast<int>(factor) - 1];
  for (const Sjis& line : lines) {
    const std::string text(line.View().Bytes());
    Count& count = tally[text.substr(0, offset)];
    count = {std::stoi(text.substr(offset + 6, 9)), std::stoi(text.substr(offset + 15, 9))};
    const double rate = std::stod(text.substr(offset, 6));
    EXPECT_NEAR(rate, 100.0 * count.hits / count.runs, 0.005) << text;
  }
  return tally;
}

// The keys whose counts differ, with the totals' counts and then the tally's.
std::vector<std::string> Differences(const Tally& totals, const Tally& tally) {
  std::vector<std::string> differences;
  Tally all = totals;
  all.insert(tally.begin(), tally.end());
  for (const auto& [key, unused] : all) {
    const auto ours = totals.find(key), theirs = tally.find(key);
    const Count a = ours == totals.end() ? Count{-1, -1} : ours->second;
    const Count b = theirs == tally.end() ? Count{-1, -1} : theirs->second;
    if (a != b) {
      differences.push_back(SjisView(key).ToText().toStdString() + ": " + std::to_string(a.runs) + "/" +
                            std::to_string(a.hits) + " against " + std::to_string(b.runs) + "/" +
                            std::to_string(b.hits));
    }
  }
  return differences;
}

// The last place that is a hit, in the words of the rule: the field divided, to two decimals with halves upwards, then
// to a whole place with halves to the even one.
int Threshold(int tosu, int divisor) {
  const double hundredths = std::floor(tosu * 100.0 / divisor + 0.5);
  return std::max(static_cast<int>(std::nearbyint(hundredths / 100)), 1);
}

class WorldTally {
 public:
  explicit WorldTally(ImportedSandbox& box) : box_(box), stud_(box.world.seed) {
    standin::RunCircuits(box.world, box.clock.Today().addDays(1), [this](const standin::RaceDay& day) {
      for (const standin::CodeChange& change : day.codeChanges)
        changes_[Bytes(Sjis(change.kind))][change.oldCode] = change.newCode;
    });
  }

  // A regional jockey's ("KS") or trainer's ("CH") code as the store has it now: the store follows every change.
  int CodeNow(const char* kind, int code) const {
    const auto& changes = changes_.at(kind);
    for (auto found = changes.find(code); found != changes.end(); found = changes.find(code)) code = found->second;
    return code;
  }

  // The keys in which the runner counts; none when the factor leaves it out.
  using KeysOf = std::function<std::vector<std::string>(const standin::Race&, const standin::Runner&)>;

  Tally Count(int divisor, const KeysOf& keysOf) const {
    Tally tally;
    for (const standin::Race& race : box_.Races()) {
      if (race.date >= box_.clock.Today() || race.joCode == 83) continue;
      const int threshold = Threshold(static_cast<int>(race.runners.size()), divisor);
      const std::string course = Format("%02d%02d%04d", race.joCode,
                                        AdjustTrackCode(race.joCode, race.trackCode, DateKey(race.date)), race.distance)
                                     .toStdString();
      for (const standin::Runner& runner : race.runners) {
        if (runner.chakujun <= 0) continue;
        for (const std::string& key : keysOf(race, runner)) {
          auto& [runs, hits] = tally[course + key];
          ++runs;
          hits += runner.chakujun <= threshold;
        }
      }
    }
    return tally;
  }

  // The breeding number of the horse's ancestor along sires, after `firstStep` (the sire or the dam).
  int Ancestor(int firstStep, int sires) const {
    int number = firstStep;
    for (int step = 0; step < sires && number != 0; ++step) number = stud_.Find(number).sire;
    return number;
  }

  std::span<const _CIInfo> Inbreeding(const standin::Runner& runner) {
    const Record record = box_.store.Find(RecordKind::SK, runner.horse->id);
    inbreed_.Clear();
    if (record) inbreed_.Analyze(record[StoredSK::Pedigree]);
    return inbreed_.Entries();
  }

 private:
  ImportedSandbox& box_;
  standin::Stud stud_;
  TInbreed inbreed_;
  std::map<std::string, std::map<int, int>> changes_;
};

std::vector<Sjis> Totalled(const Services& services, const ReferenceTables& tables,
                           const TotalsConditions& conditions) {
  FactorTotals totals(services, tables);
  ProgressMonitor unwatched;
  EXPECT_EQ(totals.Run(conditions, unwatched), Result::Ok);
  return totals.Lines();
}

class FactorTotalsWorld : public testing::Test {
 protected:
  // The whole world and tomorrow's cards, whose races have no results yet. Every line is kept.
  TotalsConditions Conditions(Factor factor, FactorOptions options = {}) const {
    return {factor, {box.world.firstDay, box.clock.Today().addDays(1)}, 6, 1, options};
  }
  std::vector<Sjis> Lines(const TotalsConditions& conditions) const {
    return Totalled(box.services, tables, conditions);
  }

  ImportedSandbox box;
  ReferenceTables tables{box.services};
  WorldTally world{box};
};

TEST_F(FactorTotalsWorld, KisyuByTrainerOrNot) {
  for (const bool byTrainer : {false, true}) {
    const std::vector<Sjis> lines = Lines(Conditions(Factor::Kisyu, {.byTrainer = byTrainer}));
    const Tally expected = world.Count(6, [&](const standin::Race&, const standin::Runner& runner) {
      return std::vector{Bytes(FormatSjis("%05d%05d", world.CodeNow("KS", runner.jockey.code),
                                          byTrainer ? world.CodeNow("CH", runner.trainer.code) : 0))};
    });
    EXPECT_THAT(Differences(TallyOfLines(Factor::Kisyu, lines), expected), testing::IsEmpty());
    for (const Sjis& line : lines) ASSERT_EQ(line.size(), byTrainer ? 58 : 50);
  }
}

// A table saved by trainer gives the card a jockey index for every finisher of the days it counted, whose jockey and
// trainer it has a line for; and through the card's look-up by trainer, not by jockey alone, which finds no line there.
TEST_F(FactorTotalsWorld, ATableByTrainerGivesTheCardItsJockeyIndex) {
  const TotalsConditions conditions = Conditions(Factor::Kisyu, {.byTrainer = true});
  const std::vector<Sjis> lines = Lines(conditions);
  ASSERT_EQ(SaveFactorTable(box.services, tables, Factor::Kisyu, lines, {conditions, {{}, "6", "1"}}), Result::Ok);
  TRace card(box.services, tables);
  int finishers = 0, indexed = 0;
  for (const standin::Race& truth : box.Races()) {
    if (truth.date >= box.clock.Today() || truth.joCode == 83) continue;
    card.ResetRace(RaceKey::Parse(truth.Key()));
    card.LoadWholeRace();
    for (int umaban = 1; umaban <= card.Tosu(); ++umaban) {
      if (card.Member(umaban).chakujun <= 0) continue;
      ++finishers;
      indexed += !card.Member(umaban).ShisuOf(ShisuKind::Kisyu).value.Text().isEmpty();
    }
  }
  ASSERT_GT(finishers, 0);
  EXPECT_EQ(indexed, finishers);
}

TEST_F(FactorTotalsWorld, UmabanShowsOnlyNumbersThatRan) {
  const std::vector<Sjis> lines = Lines(Conditions(Factor::Umaban));
  const Tally expected = world.Count(6, [](const standin::Race&, const standin::Runner& runner) {
    return std::vector{Bytes(FormatSjis("%02d", runner.umaban))};
  });
  EXPECT_THAT(Differences(TallyOfLines(Factor::Umaban, lines), expected), testing::IsEmpty());
  for (const Sjis& line : lines) ASSERT_EQ(line.size(), 34);
}

TEST_F(FactorTotalsWorld, KettoAlongEitherLine) {
  struct Kinds {
    int sire;
    int dam;
  };
  for (const auto [sireKind, damKind] : {Kinds{1, 0}, Kinds{2, 1}, Kinds{0, 3}}) {
    SCOPED_TRACE(sireKind * 10 + damKind);
    const std::vector<Sjis> lines = Lines(Conditions(Factor::Ketto, {.sireKind = sireKind, .damKind = damKind}));
    const Tally expected = world.Count(6, [&](const standin::Race&, const standin::Runner& runner) {
      const int sire = sireKind == 0 ? 0 : world.Ancestor(runner.horse->sire, sireKind - 1);
      const int dam = damKind == 0 ? 0 : world.Ancestor(runner.horse->dam, damKind);
      if ((sireKind != 0 && sire == 0) || (damKind != 0 && dam == 0)) return std::vector<std::string>();
      return std::vector{Bytes(FormatSjis("%d%010d%d%010d", sireKind, sire, damKind, dam))};
    });
    EXPECT_THAT(Differences(TallyOfLines(Factor::Ketto, lines), expected), testing::IsEmpty());
    for (const Sjis& line : lines) ASSERT_EQ(line.size(), 126);
  }
}

TEST_F(FactorTotalsWorld, InbreedByPatternOrNot) {
  for (const bool byPattern : {false, true}) {
    const std::vector<Sjis> lines = Lines(Conditions(Factor::Inbreed, {.byPattern = byPattern}));
    int inbred = 0;
    const Tally expected = world.Count(6, [&](const standin::Race&, const standin::Runner& runner) {
      std::vector<std::string> keys;
      for (const _CIInfo& entry : world.Inbreeding(runner)) {
        if (!entry.kept) continue;
        const Sjis pattern = byPattern ? entry.GenerationText() : Sjis();
        keys.push_back(Bytes(FormatSjis("%10s%06.3f%-15s", entry.id.View(), entry.BloodPercent(), pattern)));
      }
      if (keys.empty()) keys.push_back(std::string(31, ' ').replace(10, 6, "00.000"));
      inbred += keys.front()[0] != ' ';
      return keys;
    });
    EXPECT_THAT(Differences(TallyOfLines(Factor::Inbreed, lines), expected), testing::IsEmpty());
    EXPECT_GT(inbred, 0);
    for (const Sjis& line : lines) ASSERT_EQ(line.size(), 99);
  }
}

TEST(FactorTotals, HitThresholdRoundsTheShareOfTheField) {
  struct Case {
    int tosu, divisor, threshold;
  };
  for (const auto [tosu, divisor, threshold] :
       {Case{18, 6, 3}, Case{16, 6, 3}, Case{15, 6, 2}, Case{9, 6, 2}, Case{8, 6, 1}, Case{3, 6, 1}, Case{18, 0, 1},
        Case{7, 2, 4}, Case{5, 2, 2}, Case{18, 24, 1}}) {
    EXPECT_EQ(HitThreshold(tosu, divisor), threshold) << tosu << " / " << divisor;
    if (divisor > 0) {
      EXPECT_EQ(Threshold(tosu, divisor), threshold);
    }
  }
}

TEST_F(FactorTotalsWorld, RacesWithoutResultsCountNothing) {
  const QDate tomorrow = box.clock.Today().addDays(1);
  EXPECT_THAT(Lines({Factor::Umaban, {tomorrow, tomorrow}, 6, 1}), testing::IsEmpty());
}

TEST(FactorTotals, PassOverBaneiAndNamelessVenues) {
  Sandbox box;
  const ReferenceTables tables(box.services);
  for (const char* key : {"202406018301", "202406019901"}) {
    PutRecord(box.store, RaceRecord(RecordKind::RA, key, {{RA::TorokuTosu, "01"}, {RA::Kyori, "0200"}}));
    PutRecord(box.store, RunnerRecord(key, 1, "2020100001", {{SE::Chakujun, "01"}}));
  }
  FactorTotals totals(box.services, tables);
  ProgressMonitor unwatched;
  EXPECT_EQ(totals.Run({Factor::Umaban, {QDate(2024, 6, 1), QDate(2024, 6, 1)}, 6, 1}, unwatched), Result::NoData);
}

// Damaged numbers in the store are passed over as a race card passes them over, and told in the day log as it tells
// them; an undrawn entry, which has no number yet, is passed over without a word.
TEST(FactorTotals, TellTheDayLogOfNumbersOutOfRange) {
  for (const Factor factor : {Factor::Umaban, Factor::Kisyu}) {
    SCOPED_TRACE(static_cast<int>(factor));
    Sandbox box;
    const ReferenceTables tables(box.services);
    PutRecord(box.store, RaceRecord(RecordKind::RA, "202406010501", {{RA::TorokuTosu, "02"}, {RA::Kyori, "1200"}}));
    PutRecord(box.store, RunnerRecord("202406010501", 1, "2020100001", {{SE::Chakujun, "01"}, {SE::Wakuban, "9"}}));
    PutRecord(box.store, RunnerRecord("202406010501", 99, "2020100002", {{SE::Chakujun, "02"}}));
    PutRecord(box.store, RaceRecord(RecordKind::RA, "202406010502", {{RA::TorokuTosu, "28"}, {RA::Kyori, "1200"}}));
    PutRecord(box.store, RunnerRecord("202406010502", 1, "2020100003", {{SE::Chakujun, "01"}}));
    PutRecord(box.store, RaceRecord(RecordKind::RA, "202406010503", {{RA::TorokuTosu, "01"}, {RA::Kyori, "1200"}}));
    PutRecord(box.store, RunnerRecord("202406010503", 0, "2020100004"));
    PutRecord(box.store, RunnerRecord("202406010503", 1, "2020100005",
                                      {{SE::Chakujun, "01"}, {SE::KisyuCode, "00042"}, {SE::TrainerCode, "00013"}}));

    FactorTotals totals(box.services, tables);
    ProgressMonitor unwatched;
    ASSERT_EQ(totals.Run({factor, {QDate(2024, 6, 1), QDate(2024, 6, 1)}, 6, 1}, unwatched), Result::Ok);
    QStringList told;
    for (const QString& line : box.log.Lines().filter("範囲外")) told << line.section(' ', 2);
    EXPECT_THAT(told, ElementsAre("[LoadDenmaInfo] 枠番が範囲外です:202406010501／9",
                                  "[LoadDenmaInfo] 馬番が範囲外です:202406010501／99",
                                  "[SetTosu] 頭数が範囲外です:202406010502／28"));
    // Only the third race, whose entries are whole, counts: its one finisher.
    ASSERT_EQ(totals.Lines().size(), 1);
    EXPECT_THAT(std::string(totals.Lines()[0].View().Bytes()), testing::HasSubstr(Bytes(ScoreText(1, 1))));
  }
}

// A race whose entries run past the race record's count (it counts the starters, say) counts with all its runners,
// whether a factor reads the entries alone or through the race model.
TEST(FactorTotals, ARaceWhoseNumbersRunPastItsCountCountsAllItsRunners) {
  Sandbox box;
  const ReferenceTables tables(box.services);
  PutRecord(box.store, RaceRecord(RecordKind::RA, "202406010501", {{RA::TorokuTosu, "02"}, {RA::Kyori, "1200"}}));
  for (int umaban = 1; umaban <= 3; ++umaban) {
    PutRecord(box.store, RunnerRecord("202406010501", umaban, "202010000" + std::to_string(umaban),
                                      {{SE::Chakujun, "0" + std::to_string(umaban)}}));
  }
  for (const Factor factor : {Factor::Umaban, Factor::Inbreed}) {
    SCOPED_TRACE(static_cast<int>(factor));
    // With the divisor 1 every finisher of the whole field is a hit.
    Count all;
    for (const auto& [key, count] :
         TallyOfLines(factor, Totalled(box.services, tables, {factor, {QDate(2024, 6, 1), QDate(2024, 6, 1)}, 1, 1}))) {
      all.runs += count.runs;
      all.hits += count.hits;
    }
    EXPECT_EQ(all, (Count{3, 3}));
  }
}

// Texts of the boxes: the dates, divisor 6 and minimum 10.
FactorConditionTexts Texts(DateTexts dates, const QString& divisor = "6", const QString& minimum = "10") {
  return {dates, divisor, minimum};
}

TEST(FactorConditions, RefuseWhatMakesNoRun) {
  const QDate today(2024, 6, 1);
  struct Case {
    FactorConditionTexts texts;
    Factor factor;
    QString message;
    ConditionProblem::Box box;
    DateBox dateBox;
  };
  const DateTexts year2023{"2023", "1", "1", "2023", "12", "31"};
  const char* const wrongDate = "日付の値が不正です";
  for (const auto& [texts, factor, message, box, dateBox] : {
           Case{Texts({"2023", "1", "1", "2022", "12", "31"}), Factor::Umaban, wrongDate, ConditionProblem::Dates,
                FirstYear},
           Case{Texts({"2023", "1", "1", "2023", "13", "1"}), Factor::Umaban, "月を正しく指定して下さい",
                ConditionProblem::Dates, LastMonth},
           Case{Texts({"2023", "2", "30", "2023", "3", "1"}), Factor::Umaban, wrongDate, ConditionProblem::Dates,
                FirstYear},
           Case{Texts({"0", "1", "1", "", "", ""}), Factor::Umaban, "年を正しく指定して下さい", ConditionProblem::Dates,
                FirstYear},
           Case{Texts({"2023", "1", "32", "", "", ""}), Factor::Umaban, "日を正しく指定して下さい",
                ConditionProblem::Dates, FirstDay},
           Case{Texts(year2023, "25"), Factor::Umaban, "集計着順は1～24の範囲で入力してください",
                ConditionProblem::Divisor, FirstYear},
           Case{Texts(year2023, "0"), Factor::Kisyu, "集計着順は1～24の範囲で入力してください",
                ConditionProblem::Divisor, FirstYear},
           Case{Texts(year2023), Factor::Ketto, "血統を選択する場合は父系か母系の選択も必要です",
                ConditionProblem::SireKind, FirstYear},
       }) {
    const auto reading = ReadTotalsConditions(factor, texts, {.sireKind = 0, .damKind = 0}, today);
    ASSERT_TRUE(std::holds_alternative<ConditionProblem>(reading)) << message.toStdString();
    const auto& problem = std::get<ConditionProblem>(reading);
    EXPECT_EQ(problem.message, message);
    EXPECT_EQ(problem.box, box);
    if (box == ConditionProblem::Dates) {
      EXPECT_EQ(problem.dateBox, dateBox) << message.toStdString();
    }
  }
}

TEST(FactorConditions, FillWhatIsLeftEmpty) {
  const QDate today(2024, 6, 1);
  const auto reading = ReadTotalsConditions(Factor::Ketto, Texts({}, "", "0"), {.sireKind = 0, .damKind = 2}, today);
  ASSERT_TRUE(std::holds_alternative<TotalsConditions>(reading));
  const auto& conditions = std::get<TotalsConditions>(reading);
  EXPECT_EQ(conditions.range.first, QDate(1986, 1, 1));
  EXPECT_EQ(conditions.range.last, today);
  EXPECT_EQ(conditions.divisor, 0);  // only winners
  EXPECT_EQ(conditions.minimumRuns, 1);
  EXPECT_EQ(conditions.options.damKind, 2);
}

TEST(FactorConditions, TwoYearsBackUnlessATableWasSaved) {
  Sandbox box;
  EXPECT_EQ(StoredConditionTexts(box.config, Factor::Inbreed, QDate(2024, 6, 1)),
            Texts({"2022", "06", "01", "2024", "06", "01"}));
  const FactorConditionTexts leapDay = StoredConditionTexts(box.config, Factor::Umaban, QDate(2024, 2, 29));
  const auto reading = ReadTotalsConditions(Factor::Umaban, leapDay, {}, QDate(2024, 2, 29));
  ASSERT_TRUE(std::holds_alternative<ConditionProblem>(reading));
  EXPECT_EQ(std::get<ConditionProblem>(reading).message, "日付の値が不正です");

  box.config.FacterSyukei[1] = {{"2020", "01", "05", "2021", "02", "03"}, false, "4", "12"};
  EXPECT_EQ(StoredConditionTexts(box.config, Factor::Inbreed, QDate(2024, 6, 1)),
            Texts({"2020", "01", "05", "2021", "02", "03"}, "4", "12"));
  for (const int stored : {0, 1, 5}) {
    box.config.SyukeiFacterIndex = stored;
    EXPECT_EQ(StoredFactor(box.config), Factor::Ketto);
  }
  box.config.SyukeiFacterIndex = 4;
  EXPECT_EQ(StoredFactor(box.config), Factor::Kisyu);
}

class FactorSaving : public testing::Test, protected Sandbox {
 protected:
  QStringList SavedLines(Factor factor) const {
    QStringList texts;
    for (const Sjis& line : ReadLines(tables.FactorPath(factor))) texts << line.ToText();
    return texts;
  }

  ReferenceTables tables{services};
  // A rate that its counts do not give, as a table edited by hand might have.
  const std::vector<Sjis> lines{Sjis("0511160001 99.99000000003000000001"), Sjis("0511160002  0.00000000004000000000")};
};

TEST_F(FactorSaving, WorksOutTheRatesAndNotesTheRun) {
  const TotalsConditions run{Factor::Umaban, {QDate(2023, 1, 2), QDate(2024, 3, 4)}, 5, 2};
  config.HaigoBetu = true;
  ASSERT_EQ(SaveFactorTable(services, tables, Factor::Umaban, lines, {run, Texts({}, "5", "2")}), Result::Ok);
  EXPECT_THAT(SavedLines(Factor::Umaban),
              ElementsAre("0511160001 33.33000000003000000001", "0511160002  0.00000000004000000000"));
  EXPECT_EQ(tables.Table(Factor::Umaban).Find("0511160002").size(), 1);
  EXPECT_EQ(messenger.shown.last(), "保存しました。");

  const FacterSyukeiSettings& settings = config.FacterSyukei[2];
  EXPECT_EQ(settings.range, (DateTexts{"2023", "01", "02", "2024", "03", "04"}));
  EXPECT_FALSE(settings.FacterSyukeiDef);
  EXPECT_EQ(settings.SyukeiChakujun, "5");
  EXPECT_EQ(settings.SyukeiDataNum, "2");
  EXPECT_EQ(config.SyukeiFacterIndex, 3);
  EXPECT_TRUE(config.HaigoBetu);  // another factor's option
}

TEST_F(FactorSaving, ATableThatWasOnlyShownKeepsItsDaysAndOptions) {
  FacterSyukeiSettings& settings = config.FacterSyukei[3];
  settings.range = {"2020", "01", "01", "2021", "12", "31"};
  settings.FacterSyukeiDef = false;
  config.ChokyosiBetu = true;
  const std::vector<Sjis> kisyu{Sjis("051116000004200013 99.99000000003000000001ABCDEFGHabcdefgh")};
  ASSERT_EQ(SaveFactorTable(services, tables, Factor::Kisyu, kisyu, {std::nullopt, Texts({}, "3", "1")}), Result::Ok);
  EXPECT_EQ(settings.range, (DateTexts{"2020", "01", "01", "2021", "12", "31"}));
  EXPECT_FALSE(settings.FacterSyukeiDef);
  EXPECT_TRUE(config.ChokyosiBetu);
  EXPECT_EQ(settings.SyukeiChakujun, "3");
  EXPECT_THAT(SavedLines(Factor::Kisyu), ElementsAre("051116000004200013 33.33000000003000000001ABCDEFGHabcdefgh"));
}

TEST_F(FactorSaving, NothingToSaveIsSaid) {
  EXPECT_EQ(SaveFactorTable(services, tables, Factor::Ketto, {}, {}), Result::NoData);
  EXPECT_THAT(messenger.shown, ElementsAre("集計データがありません"));
  EXPECT_FALSE(FileExists(tables.FactorPath(Factor::Ketto)));
}

}  // namespace
}  // namespace sorvane
