/*
 * Replays past races against a betting plan and adds up what the bets would have cost and paid.
 * MakeRaceList must run first: it picks the races that meet the plan's conditions into raceList_,
 * and RunSimulation takes them one by one through RunRace. There the horses for each place are
 * chosen, and their combinations go through tempKaime_, where odds and stakes are settled, into
 * tohyoKaime_, whose bets are held against the payouts. One race model, race_, holds the race at
 * hand for all steps, so each relies on the loads before it. Counts flow from the race into
 * period_ and run_.
 */
#include "sorvane/betting/ClassBakenSimulation.h"

#include <algorithm>

#include <QScopeGuard>

#include "platform/Clock.h"
#include "sorvane/betting/OddsCondition.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/RacingRules.h"
#include "sorvane/race/ClassHaito.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/Combinations.h"
#include "sorvane/race/ConditionLists.h"

namespace sorvane {
namespace {

// A log is saved and begun again past this many lines, so that a long run keeps about this many in memory.
constexpr int MaxLogLines = 1'000'000;

constexpr NumberSet AllWaku{1, 2, 3, 4, 5, 6, 7, 8};

Sjis DateBytes(QDate date) { return Sjis::FromText(date.toString("yyyyMMdd")); }

// Where the race conditions put a race; the lists' codes are looked up once.
struct RaceFilter {
  // Index 0, a negative one and one past the list give code 0, which Passes takes as no condition.
  explicit RaceFilter(const SimulationPlan& plan) : plan(plan) {
    const auto codeOf = [](const std::vector<ComboItem>& items, int index) {
      return index > 0 && index < std::ssize(items) ? items[index].code : 0;
    };
    shubetsu = codeOf(FillShubetsuCombo(), plan.joken.ShubetsuIndex);
    joken = codeOf(FillJokenCombo(), plan.joken.JokenIndex);
    juryo = codeOf(FillJuryoCombo(), plan.joken.JuryoIndex);
  }

  bool Passes(const RaceKey& key, const _RaceInfo& info) const {
    if (info.dataKubun != '5' && info.dataKubun != '6' && info.dataKubun != '7' && info.dataKubun != 'A') return false;
    // The item 帯広 stands for the ban'ei races there too, whose venue is named 帯広(ば).
    if (!plan.jomei.isEmpty() && JoCodeToName(key.joCode) != plan.jomei && JoNameToCode(plan.jomei) != key.joCode) {
      return false;
    }
    const int jo = key.joCode;
    const bool regional = IsRegionalJo(jo);
    const bool minamiKanto = jo >= 42 && jo <= 45;
    // 0 takes the venues that are not regional, 1 all regional ones, 2 those with codes 42 to 45,
    // and 3 the regional ones without these. Other values set no limit.
    switch (plan.joken.TohyoAreaIndex) {
      case 0:
        if (regional) return false;
        break;
      case 1:
        if (!regional) return false;
        break;
      case 2:
        if (!minamiKanto) return false;
        break;
      case 3:
        if (!regional || minamiKanto) return false;
        break;
      default: break;
    }
    const int track = info.trackCode;
    // 1 takes track codes 10 to 22, 2 takes 23 to 26 and also 29, 3 takes 51 and above. Other
    // values set no limit.
    switch (plan.joken.TrackIndex) {
      case 1:
        if (track < 10 || track > 22) return false;
        break;
      case 2:
        if ((track < 23 || track > 26) && track != 29) return false;
        break;
      case 3:
        if (track < 51) return false;
        break;
      default: break;
    }
    if (shubetsu != 0 && info.shubetsuCode != shubetsu) return false;
    if (joken != 0 && info.jokenCode != joken) return false;
    if (juryo != 0 && info.juryoCode != juryo) return false;
    const CheckedJoken& checked = plan.checked;
    if (info.kyori < checked.kyoriFrom || info.kyori > checked.kyoriTo) return false;
    if (info.syussoTosu < checked.tosuFrom || info.syussoTosu > checked.tosuTo) return false;
    if (key.raceNum < checked.raceNoFrom || key.raceNum > checked.raceNoTo) return false;
    // A race without a going, such as a ban'ei race, passes whatever is ticked.
    if (info.babaCode >= 1 && info.babaCode <= 4 && !checked.babaJotai[info.babaCode - 1]) return false;
    return true;
  }

  // Held by reference, so the plan must outlive the filter.
  const SimulationPlan& plan;
  int shubetsu = 0, joken = 0, juryo = 0;
};

}  // namespace

SimulationCounts& SimulationCounts::operator+=(const SimulationCounts& other) {
  points += other.points;
  races += other.races;
  hits += other.hits;
  hitRaces += other.hitRaces;
  purchase += other.purchase;
  payout += other.payout;
  return *this;
}

TBakenSimulation::TBakenSimulation(Services services, const ReferenceTables& tables, ProgressMonitor& monitor)
    : services_(services),
      tables_(tables),
      monitor_(monitor),
      race_(std::make_unique<TRace>(services, tables)),
      tempKaime_(services.log),
      tohyoKaime_(services) {}

TBakenSimulation::~TBakenSimulation() = default;

// With both ends empty even a rank of 0 passes. Once one end is given, 0 fails and the empty end
// falls back to 1 or 18: nothing to "3" admits 1, 2 and 3.
bool TBakenSimulation::IsNinkiInRange(int ninki, const TextRange& range) {
  if (range.from.isEmpty() && range.to.isEmpty()) return true;
  return ninki != 0 && ToInt(range.from, 1) <= ninki && ninki <= ToInt(range.to, 18);
}

bool TBakenSimulation::IsOddsInRange(const TextRange& range, int oddsTenths) {
  if (range.from.isEmpty() && range.to.isEmpty()) return true;
  return oddsTenths != 0 && OddsBound(range.from, 1.0) <= oddsTenths && oddsTenths <= OddsBound(range.to, 999.9);
}

// Fills raceList_ with the index lines of the races that pass, in the order the store lists them.
// Unknown venues and races whose record does not load are left out without a message. A cancel
// empties the list again, so that false comes with no races.
bool TBakenSimulation::MakeRaceList(const SimulationPlan& plan) {
  raceList_.clear();
  const RaceFilter filter(plan);
  const std::vector<IndexLine> lines =
      services_.store.ListIndex(RecordKind::RA, DateBytes(plan.dates.first), DateBytes(plan.dates.last));
  for (const IndexLine& line : lines) {
    if (monitor_.ShouldStop()) {
      services_.messenger.Inform("キャンセルしました。");
      raceList_.clear();
      return false;
    }
    const RaceKey key = RaceKey::Parse(line.Text());
    if (JoCodeToName(key.joCode) == "？？") continue;
    race_->ResetRace(key);
    if (race_->LoadRaceInfoByRecord(line) != Result::Ok) continue;
    if (filter.Passes(key, race_->Info())) raceList_.push_back(line);
  }
  if (!raceList_.empty()) return true;
  services_.messenger.Inform("該当するレースがありません");
  return false;
}

// Clears the results of an earlier run first, so it can run again over the same raceList_. False
// means that it was stopped or failed; totals_ then stays empty and the log lines since the last
// saved part are not saved.
bool TBakenSimulation::RunSimulation(const SimulationPlan& plan) {
  log_.clear();
  logLines_ = 0;
  logPart_ = 1;
  logFiles_.clear();
  run_ = period_ = {};
  periodText_.clear();
  raceRuikei_ = periodRuikei_ = 0;
  maxShushi_ = minShushi_ = maxRuikei_ = minRuikei_ = std::nullopt;
  passedRaces_ = 0;
  rows_.clear();
  totals_.reset();
  monitor_.SetMax(static_cast<int>(raceList_.size()));
  blendLines_ = Sjis::FromText(services_.config.BlendRatioText());
  // A horse, its pedigree and its past runs come up again in each of its later races; the store stays as it is while
  // the run lasts.
  horses_.Clear();
  race_->ReadHorsesThrough(&horses_);
  // Detaches the cache from the race model on every way out from here, a cancel and an error
  // included, so that later reads do not meet horses kept from this run.
  const auto forget = qScopeGuard([this] {
    race_->ReadHorsesThrough(nullptr);
    horses_.Clear();
  });

  for (const IndexLine& line : raceList_) {
    monitor_.StepBy(1);
    if (monitor_.ShouldStop()) return false;
    // Checked between races only, so a part may exceed the limit by the lines of one race.
    if (logLines_ > MaxLogLines) SaveLogPart();
    try {
      if (!RunRace(plan, line)) return false;
    } catch (const std::exception& error) {
      const RaceKey& key = race_->Key();
      services_.log.LogError(Result::Exception, "馬券購入シミュレーション - 統計処理",
                             ExceptionClassName(error) + " " + QString::fromUtf8(error.what()),
                             "開催日 = " + ShortDateText(key.date) +
                                 "\r\n競馬場 = " + QString("%1").arg(key.joCode, 2, 10, QChar('0')) +
                                 "\r\nレース番号 = " + QString::number(key.raceNum));
      return false;
    }
  }

  // A period's row is written when the next period begins; the last one has no successor and is
  // written here.
  if (plan.checked.shukeiTanni == ShukeiTanni::Day || plan.checked.shukeiTanni == ShukeiTanni::Month) {
    if (!periodText_.isEmpty()) WritePeriodRow(plan);
  }
  totals_ = MakeTotals(plan);
  if (!log_.empty()) SaveLogPart();
  return true;
}

// Counts races that met the odds conditions on the favourites, whether or not a bet came of them.
bool TBakenSimulation::AnyRacePassed() const { return passedRaces_ > 0; }

// False ends the run.
bool TBakenSimulation::RunRace(const SimulationPlan& plan, const IndexLine& line) {
  const RaceKey key = RaceKey::Parse(line.Text());
  race_->ResetRace(key);
  const QString jomei = JoCodeToName(key.joCode);
  monitor_.SetSubMessage(ShortDateText(key.date) + " " + jomei + " " + line.Text()[{11, 2}].ToText() + "R");
  static_cast<void>(race_->LoadRaceInfoByRecord(line));
  if (THaito(services_).ReadHaito(key, payouts_) == Result::NoData) return true;
  if (race_->LoadDenmaInfo() != Result::Ok) {
    services_.messenger.Error("馬毎レース情報が正しくありません\r\n\r\n開催年月日：" + ShortDateText(key.date) +
                              "\r\n競馬場：" + jomei + "\r\nレース番号：" + QString::number(key.raceNum));
    return false;
  }
  // The rules rank by the indices and the log shows them; the past runs' texts are for the race card.
  race_->AnalyzeRunners(TRace::Analysis::Indices);
  // Written before the odds are checked, so the log also shows races that the conditions then
  // drop.
  WriteRaceLog();
  // The win odds whatever the conditions: they tell, as on the race card, which bet types were sold.
  const Kakeshiki type = plan.checked.type;
  if (race_->LoadOddsWithWin(type) == Result::Failure) return false;
  if (!CheckNinkiOdds(plan)) return true;
  ++passedRaces_;

  const ShukeiTanni unit = plan.checked.shukeiTanni;
  if (unit == ShukeiTanni::Day || unit == ShukeiTanni::Month) {
    const QString period = key.date.toString(unit == ShukeiTanni::Day ? "yyyy/MM/dd" : "yyyy/MM");
    // A new day or month closes the one before: by months, the first race of "2024/06" writes the
    // row of "2024/05" and starts from zero. This needs the races of one period side by side in
    // raceList_.
    if (period != periodText_) {
      if (!periodText_.isEmpty()) WritePeriodRow(plan);
      period_ = {};
      periodText_ = period;
    }
  }

  SimulationCounts race{.races = 1};
  SelectTaishoba(plan);
  tohyoKaime_.ClearLines();
  // The result is dropped because the list itself tells: bets added before a failure still count,
  // and an empty list passes the race over.
  static_cast<void>(MakeKaime(plan));
  if (tohyoKaime_.Lines().empty()) return true;
  if (plan.checked.haibun == HaibunType::Haraimodoshi && ReallocateByRace(plan.checked.amount) != Result::Ok) {
    return true;
  }
  race.points = std::ssize(tohyoKaime_.Lines());
  race.purchase = tohyoKaime_.Total();
  for (const TTohyoKaime::ListedBet& bet : tohyoKaime_.Lines()) {
    // haito is what one unit pays: 1,250 yen with 3 units pays 3,750. A result of 0 or less is no
    // hit.
    if (const Yen haito = THaito::HaitoOfBet(bet.type, bet.kumiban, payouts_); haito > 0) {
      race.payout += haito * bet.units;
      ++race.hits;
    }
  }
  race.hitRaces = race.hits > 0 ? 1 : 0;
  if (unit == ShukeiTanni::Race) WriteRaceRow(race);
  period_ += race;
  run_ += race;
  return true;
}

// Looks up the first, second and third favourite in turn and tests the win odds of each against
// its own range. A rank that no horse holds fails, but only where a range was given.
bool TBakenSimulation::CheckNinkiOdds(const SimulationPlan& plan) const {
  for (int favourite = 1; favourite <= 3; ++favourite) {
    const TextRange& range = plan.joken.NinkiOdds[favourite - 1];
    if (range.from.isEmpty() && range.to.isEmpty()) continue;
    int odds = -1;
    for (int umaban = 1; umaban <= race_->Tosu() && odds < 0; ++umaban) {
      const _OddsCell& cell = race_->OddsCell(Kakeshiki::Tansho, {umaban});
      if (cell.ninki == favourite) odds = cell.odds;
    }
    if (odds < 0 || !IsOddsInRange(range, odds)) return false;
  }
  return true;
}

// Finds for each place of the bet type the horses that meet that place's conditions on overall
// rank, win popularity and win odds. One horse may serve in several places. Brackets leave all
// places empty, since MakeKaime takes the full set of them.
void TBakenSimulation::SelectTaishoba(const SimulationPlan& plan) {
  taishoba_.fill({});
  const Kakeshiki type = plan.checked.type;
  if (type == Kakeshiki::Wakuren) return;
  const int places = LegCount(type);
  const int n = race_->Tosu();
  const int s = race_->GetSyussoTosu();
  const bool byRank = plan.joken.TaishobaIndex == 0;
  for (int place = 0; place < places; ++place) {
    const _SimulationJokenRec::Uma& uma = plan.joken.Umas[place];
    const int percentFrom = ToInt(uma.Percent.from, 0);
    const int percentTo = ToInt(uma.Percent.to, 100);
    // Ceil and Trunc of the share of the field; neither bound is below 0.
    const int low = (std::max(percentFrom, 0) * s + 99) / 100;
    const int high = std::max(percentTo, 0) * s / 100;
    const int rankFrom = ToInt(uma.Rank.from, 1);
    const int rankTo = ToInt(uma.Rank.to, 99);
    for (int umaban = 1; umaban <= n; ++umaban) {
      const int rank = race_->Member(umaban).sogoRank;
      if (byRank ? rank < rankFrom || rank > rankTo : rank < low || rank > high) continue;
      const _OddsCell& win = race_->OddsCell(Kakeshiki::Tansho, {umaban});
      if (!IsNinkiInRange(win.ninki, uma.TanshoNinki) || !IsOddsInRange(uma.TanshoOdds, win.odds)) continue;
      taishoba_[place].Set(umaban);
    }
  }
}

// Gathers the combinations in tempKaime_ and copies them to tohyoKaime_ only at the end, so a
// failure before that adds no bets. An equal stake is known beforehand and goes in with each
// combination; an equal payout depends on the whole list with its odds, so those go in with 0 and
// are allocated afterwards.
Result TBakenSimulation::MakeKaime(const SimulationPlan& plan) {
  tempKaime_.ClearTempKaime();
  const Kakeshiki type = plan.checked.type;
  const bool kinto = plan.checked.haibun == HaibunType::Kinto;
  const Yen stake = kinto ? RoundTo100Yen(static_cast<double>(plan.checked.amount),
                                          StakeRounding(services_.config.HaibunTekichuRitsuKubun))
                          : 0;
  const OddsCondition oddsJoken{ParseReal(plan.joken.Odds.from), ParseReal(plan.joken.Odds.to), plan.joken.OddsRange};
  // The lower bound counts by itself, the upper one alone only with OddsRange. Without a condition
  // the test is skipped, whatever the odds.
  const bool oddsJokenSet = !plan.joken.Odds.from.isEmpty() || (!plan.joken.Odds.to.isEmpty() && plan.joken.OddsRange);

  if (std::ranges::find(AllKakeshiki, type) == AllKakeshiki.end()) return Result::Failure;
  // Brackets are taken by whether they run, which the check of each combination tells.
  const Bet bet{type, Hoshiki::Formation, type == Kakeshiki::Wakuren ? Legs{AllWaku, AllWaku} : taishoba_};
  Result result = Result::Ok;
  Kumiban checking;
  try {
    // The log lists them ascending: by the first number, then by the second, then by the third.
    std::vector<Kumiban> combinations = CombinationsOf(bet);
    std::ranges::sort(combinations);
    for (const Kumiban& kumiban : combinations) {
      checking = kumiban;
      if (!race_->IsKaimeValid(type, kumiban)) continue;
      const int odds = race_->OddsCell(type, kumiban).odds;
      if (oddsJokenSet && !oddsJoken.IsTenthsInRange(odds)) continue;
      result = tempKaime_.AddTempKaime(type, kumiban, odds, stake);
      if (result != Result::Ok) break;
    }
  } catch (const std::exception& error) {
    LogKaimeError(type, checking, error);
    return Result::Exception;
  }
  if (result != Result::Ok) return result;
  if (!kinto) {
    // A race whose money does not reach 100 yen a bet is not bought; that is no fault worth a message.
    const QuietErrors quiet(services_.log);
    if (tempKaime_.AllocateTempKaime(HaibunType::Haraimodoshi, plan.checked.amount) != Result::Ok) {
      return Result::Failure;
    }
  }
  return DecideKaime();
}

// Copies the bets into the list of bet lines, until it is full.
Result TBakenSimulation::DecideKaime() try {
  static_cast<void>(tempKaime_.MarkTempKaime());
  for (const TTempKaime::Entry& entry : tempKaime_.Entries()) {
    if (const Result added = tohyoKaime_.AddLine(entry.type, entry.kumiban, entry.amount); added != Result::Ok) {
      return added;
    }
  }
  return Result::Ok;
} catch (const std::exception& error) {
  services_.log.LogError(Result::Exception, "馬券シミュレーション - 購入買い目の決定", QString::fromUtf8(error.what()));
  return Result::Exception;
}

void TBakenSimulation::LogKaimeError(Kakeshiki type, const Kumiban& kumiban, const std::exception& error) const {
  // Relies on the order of Kakeshiki: types before Umaren are not logged.
  if (type < Kakeshiki::Umaren) return;
  const RaceKey& key = race_->Key();
  QStringList numbers;
  for (const int number : {kumiban.first, kumiban.second, kumiban.third}) {
    // 0 marks a place without a number, so a pair reads "3-7".
    if (number != 0) numbers << QString::number(number);
  }
  services_.log.LogError(Result::Exception,
                         "馬券シミュレーション - " + KakeshikiName(type) + "買い目検証\r\n" +
                             key.date.toString("yy/MM/dd") + "\r\n" + JoCodeToName(key.joCode) + "\r\n" +
                             QString::number(key.raceNum) + "R\r\n" + numbers.join('-'),
                         QString::fromUtf8(error.what()));
}

// The stakes of an equal payout come from the race model's allocation over its odds; the list's only decided
// whether the race is bought at all.
Result TBakenSimulation::ReallocateByRace(Yen amount) {
  if (tohyoKaime_.Lines().empty()) return Result::NoData;
  race_->ClearKaime();
  for (const TTohyoKaime::ListedBet& bet : tohyoKaime_.Lines())
    static_cast<void>(race_->AddKaime(bet.type, bet.kumiban));
  {
    // Silences only the allocation; the block ends it before the list is refilled.
    const QuietErrors quiet(services_.log);
    if (!race_->AllocateKingaku(TRace::StakeMode::EqualPayout, amount)) return Result::Failure;
  }
  // Emptied only now that the allocation has succeeded, and refilled with the lines that got
  // money. A bet left at 0 yen drops out and is no longer counted among the points.
  tohyoKaime_.ClearLines();
  for (const _KaimeInfo& line : race_->Kaime()) {
    if (line.kingaku > 0) static_cast<void>(tohyoKaime_.AddLine(line.type, line.kumiban, line.kingaku));
  }
  return tohyoKaime_.Lines().empty() ? Result::Failure : Result::Ok;
}

}  // namespace sorvane
