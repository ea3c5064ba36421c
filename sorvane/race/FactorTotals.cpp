#include "sorvane/race/FactorTotals.h"

#include <algorithm>

#include <QElapsedTimer>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/race/InbreedKeys.h"
#include "sorvane/race/ReferenceLayouts.h"

namespace sorvane {
namespace {

constexpr int RacesPerTimingLine = 100;

bool IsTotalledJo(int joCode) {
  constexpr int ObihiroBanei = 83;
  return joCode != ObihiroBanei && JoCodeToName(joCode) != "？？";
}

bool IsKnown(const Ancestor& ancestor) {
  return !ancestor.id.View().Trimmed().empty() && ancestor.id.View() != "0000000000";
}

Sjis Filled(SjisView text, Field field) { return text + Sjis(field.length - text.size(), ' '); }

}  // namespace

// Counts the runners of the race in hand. The factors differ only in what they load for the race and in the lines
// that a runner counts in.
class FactorTotals::Tally {
 public:
  explicit Tally(FactorTotals& owner)
      : totals_(owner.totals_),
        race_(owner.race_),
        options_(owner.conditions_.options),
        course_(race_.GetCourseKey()),
        threshold_(HitThreshold(race_.Tosu(), owner.conditions_.divisor)) {}

  void CountRunners(Factor factor) {
    struct Rule {
      Result (Tally::*load)();
      void (Tally::*count)(int umaban);
    };
    static constexpr std::array<Rule, AllFactors.size()> rules{{
        {&Tally::LoadAncestors, &Tally::CountKetto},
        {&Tally::LoadInbreeding, &Tally::CountInbreed},
        {nullptr, &Tally::CountUmaban},
        {nullptr, &Tally::CountKisyu},
    }};
    const Rule& rule = rules.at(static_cast<int>(factor) - 1);
    if (rule.load && (this->*rule.load)() != Result::Ok) return;
    for (int umaban = 1; umaban <= race_.Tosu(); ++umaban) {
      if (race_.Member(umaban).chakujun > 0) (this->*rule.count)(umaban);
    }
  }

 private:
  Result LoadAncestors() { return race_.LoadKyosobaFactorInfo(options_.damKind); }
  Result LoadInbreeding() { return race_.LoadKettoInbreedInfo(); }

  void CountKetto(int umaban) {
    const Ancestor& sire = race_.Member(umaban).SireOfKind(options_.sireKind);
    const Ancestor& dam = race_.Member(umaban).DamOfKind(options_.damKind);
    if ((options_.sireKind != 0 && !IsKnown(sire)) || (options_.damKind != 0 && !IsKnown(dam))) return;
    Count(umaban, {Sjis::FromNumber(options_.sireKind), sire.id, Sjis::FromNumber(options_.damKind), dam.id},
          [&] { return Filled(sire.Name(), KettoLine::SireName) + Filled(dam.Name(), KettoLine::DamName); });
  }

  void CountInbreed(int umaban) {
    const auto count = [&](SjisView ancestor, SjisView blood, SjisView pattern, SjisView name) {
      Count(umaban, {ancestor, blood, Filled(pattern, InbreedLine::Pattern)},
            [&] { return Filled(name, InbreedLine::AncestorName); });
    };
    const auto entries = race_.InbredAncestors(umaban);
    if (std::ranges::none_of(entries, &_CIInfo::kept)) return count(NoInbreedKey, {}, {}, {});
    for (const _CIInfo& entry : entries) {
      if (entry.kept) count(entry.id, BloodKey(entry), options_.byPattern ? PatternKey(entry) : Sjis(), entry.name);
    }
  }

  void CountUmaban(int umaban) {
    Count(umaban, {Sjis::FromNumber(umaban, UmabanLine::Umaban.length)}, [] { return Sjis(); });
  }

  void CountKisyu(int umaban) {
    const _MemberInfo& member = race_.Member(umaban);
    if (member.kisyuCode <= 0 || (options_.byTrainer && member.trainerCode <= 0)) return;
    Count(umaban,
          {Sjis::FromNumber(member.kisyuCode, KisyuLine::KisyuCode.length),
           Sjis::FromNumber(options_.byTrainer ? member.trainerCode : 0, KisyuLine::TrainerCode.length)},
          [&] { return member.kisyuName.View() + (options_.byTrainer ? member.trainerName.View() : SjisView()); });
  }

  // Counts the runner in the line whose key is the course and `parts`. Only a new line asks for its `names`.
  void Count(int umaban, std::initializer_list<SjisView> parts, const auto& names) {
    InlineSjis<InbreedLine::Score.Offset()> key(course_);
    for (const SjisView part : parts) key += part;
    auto found = totals_.find(key.View());
    if (found == totals_.end()) found = totals_.emplace(Sjis(key), Total{.names = names()}).first;
    Total& total = found->second;
    ++total.runs;
    if (race_.Member(umaban).chakujun <= threshold_) ++total.hits;
  }

  decltype(FactorTotals::totals_)& totals_;
  TRace& race_;
  const FactorOptions& options_;
  const Sjis course_;
  const int threshold_;
};

Sjis ScoreText(int runs, int hits) {
  return FormatSjis("%6f%.9d%.9d", runs > 0 ? 100.0 * hits / runs : 0.0, runs, hits);
}

int HitThreshold(int tosu, int divisor) {
  if (divisor <= 0) return 1;
  const int hundredths = (200 * tosu + divisor) / (2 * divisor);
  return std::max<int>(RoundHalfEven(hundredths / 100.0), 1);
}

void RememberTableConditions(TConfig& config, const TotalsConditions& conditions) {
  const auto& [first, last] = conditions.range;
  FacterSyukeiSettings& settings = config.FacterSyukei.at(static_cast<int>(conditions.factor) - 1);
  settings.range = {first.toString("yyyy"), first.toString("MM"), first.toString("dd"),
                    last.toString("yyyy"),  last.toString("MM"),  last.toString("dd")};
  settings.FacterSyukeiDef = false;
  switch (conditions.factor) {
    case Factor::Ketto:
      config.HaigoFIndex = conditions.options.sireKind;
      config.HaigoMIndex = conditions.options.damKind;
      break;
    case Factor::Inbreed: config.HaigoBetu = conditions.options.byPattern; break;
    case Factor::Umaban: break;
    case Factor::Kisyu: config.ChokyosiBetu = conditions.options.byTrainer; break;
  }
}

FactorTotals::FactorTotals(Services services, const ReferenceTables& tables)
    : services_(services), race_(services, tables) {}

Result FactorTotals::Run(const TotalsConditions& conditions, ProgressMonitor& monitor) {
  conditions_ = conditions;
  totals_.clear();
  const auto& [first, last] = conditions.range;
  const int days = first.daysTo(last) + 1;
  monitor.SetMax(days);

  QElapsedTimer timer;
  timer.start();
  int races = 0;
  Sjis shownDate;
  for (const IndexLine& line : services_.store.ListIndex(RecordKind::RA, DateKey(first), DateKey(last))) {
    if (monitor.ShouldStop()) return Result::Cancelled;
    if (!IsTotalledJo(line[RaceLine::JoCode].ToInt())) continue;
    if (line[RaceLine::Date] != shownDate) {
      shownDate = line[RaceLine::Date];
      monitor.SetPosition(first.daysTo(DateOfKey(shownDate)));
      monitor.SetSubMessage(ShortDateText(DateOfKey(shownDate)));
    }
    CountRace(line);
    if (++races % RacesPerTimingLine == 0) {
      services_.log.AddTagged(Format("予想ファクター集計 %d", static_cast<int>(conditions.factor)),
                              Format("%dR %s msec %s", races, FormatThousands(timer.restart()), shownDate));
    }
  }
  monitor.SetPosition(days);
  monitor.SetSubMessage({});
  return races > 0 ? Result::Ok : Result::NoData;
}

void FactorTotals::CountRace(const IndexLine& line) {
  race_.ResetRace(RaceKey::Parse(line.Text()));
  if (race_.LoadRaceInfoByRecord(line) != Result::Ok || race_.LoadDenmaSummary() != Result::Ok) return;
  Tally(*this).CountRunners(conditions_.factor);
}

std::vector<Sjis> FactorTotals::Lines() const {
  std::vector<Sjis> lines;
  for (const auto& [key, total] : totals_) {
    if (total.runs >= conditions_.minimumRuns) lines.push_back(key + ScoreText(total.runs, total.hits) + total.names);
  }
  std::ranges::sort(lines, {}, &Sjis::View);
  return lines;
}

}  // namespace sorvane
