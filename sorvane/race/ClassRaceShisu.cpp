// How the race model turns past runs and factor tables into indices, marks and win rates.
#include <algorithm>
#include <cmath>
#include <optional>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/InbreedKeys.h"
#include "sorvane/race/ReferenceLayouts.h"
#include "sorvane/race/ReferenceTables.h"
#include "sorvane/race/ShisuRules.h"

namespace sorvane {
namespace {

// The lines of one course in the factor tables. A score is a line's FactorScore, and empty when there is no line.
class CourseFactors {
 public:
  CourseFactors(const ReferenceTables& tables, SjisView course) : tables_(tables), course_(course) {}

  // For the kinds of ancestor that the table was made for.
  SjisView KettoScore(const _MemberInfo& member) const {
    const auto lines = tables_.Table(Factor::Ketto).Lines();
    if (lines.empty()) return {};
    const SjisView sireKind = lines.front()[KettoLine::SireKind];
    const SjisView damKind = lines.front()[KettoLine::DamKind];
    return FirstScore(Factor::Ketto, {sireKind, member.SireOfKind(sireKind.ToInt()).id, damKind,
                                      member.DamOfKind(damKind.ToInt()).id});
  }

  // With the runner's trainer, or else with any.
  SjisView KisyuScore(const _MemberInfo& member) const {
    const Sjis kisyu = Sjis::FromNumber(member.kisyuCode, KisyuLine::KisyuCode.length);
    const Sjis trainer = Sjis::FromNumber(member.trainerCode, KisyuLine::TrainerCode.length);
    const SjisView score = FirstScore(Factor::Kisyu, {kisyu, trainer});
    return score.empty() ? FirstScore(Factor::Kisyu, {kisyu, "00000"}) : score;
  }

  SjisView UmabanScore(int umaban) const {
    return FirstScore(Factor::Umaban, {Sjis::FromNumber(umaban, UmabanLine::Umaban.length)});
  }

  // Of the first line of that ancestor and share of blood whose mating pattern, trimmed, `suits`.
  SjisView InbreedScore(const _CIInfo& entry, const auto& suits) const {
    for (const SjisView line : Find(Factor::Inbreed, {entry.id, BloodKey(entry)})) {
      if (suits(line[InbreedLine::Pattern].Trimmed())) return line[InbreedLine::Score];
    }
    return {};
  }

  SjisView NoInbreedScore() const { return FirstScore(Factor::Inbreed, {NoInbreedKey}); }

 private:
  InlineSjis<KettoLine::Score.Offset()> KeyOf(std::initializer_list<SjisView> parts) const {
    InlineSjis<KettoLine::Score.Offset()> key(course_);
    for (const SjisView part : parts) key += part;
    return key;
  }

  std::span<const SjisView> Find(Factor factor, std::initializer_list<SjisView> parts) const {
    return tables_.Table(factor).Find(KeyOf(parts));
  }

  SjisView FirstScore(Factor factor, std::initializer_list<SjisView> parts) const {
    const SjisView line = tables_.Table(factor).FirstOf(KeyOf(parts));
    return line.empty() ? SjisView() : tables_.Table(factor).ScoreOf(line);
  }

  const ReferenceTables& tables_;
  const Sjis course_;
};

bool HasPattern(const _CIInfo& entry, SjisView pattern) { return PatternKey(entry).View().Trimmed() == pattern; }

// The index of a score.
Shisu ShisuOfScore(const TConfig& config, SjisView score) {
  if (score.empty()) return {};
  return Shisu(config.ShrinkRate(score[FactorScore::Rate], score[FactorScore::Runs], score[FactorScore::Hits]));
}

// The best figure of the most recent runs.
Shisu GetTimeShisu(std::span<const _SeisekiCell> runs) {
  Shisu best;
  for (const _SeisekiCell& run : runs.first(std::min<std::size_t>(runs.size(), TRace::TimeShisuRuns)))
    best = std::max(best, run.shisu);
  return best;
}

// The best value of the closest inbred ancestors that were kept.
Shisu GetInbreedShisu(const TConfig& config, const CourseFactors& factors, std::span<const _CIInfo> entries) {
  constexpr std::size_t Closest = 12;
  entries = entries.first(std::min(entries.size(), Closest));
  if (std::ranges::none_of(entries, &_CIInfo::kept)) return ShisuOfScore(config, factors.NoInbreedScore());
  Shisu best;
  for (const _CIInfo& entry : entries) {
    if (!entry.kept) continue;
    // The entry's pattern is made once, when a line first asks for it.
    std::optional<Sjis> ownPattern;
    const auto suits = [&](SjisView pattern) {
      if (pattern.empty()) return true;
      if (!ownPattern) ownPattern = PatternKey(entry);
      return ownPattern->View().Trimmed() == pattern;
    };
    best = std::max(best, ShisuOfScore(config, factors.InbreedScore(entry, suits)));
  }
  return best;
}

// Only the administrator's blend is weighted.
std::optional<BlendWeights> BlendWeightsOf(const TConfig& config) {
  if (!config.AdminMode) return std::nullopt;
  static_assert(std::size(BlendRatios) == BlendedCount, "one weight for each blended index");
  BlendWeights weights{};
  std::ranges::transform(BlendRatios, weights.begin(),
                         [&](const BlendRatioSetting& blend) { return ToReal(config.*blend.ratio); });
  return weights;
}

// A runner without an overall index is ranked by this value, so that the starters are ranked from 1 without a gap.
constexpr double SogoEmptyValue = 0;

std::array<int, MaxRunners> RankRunners(std::span<const _MemberInfo> runners, ShisuKind kind, double emptyValue) {
  std::array<Contender, MaxRunners> field;
  std::ranges::transform(runners, field.begin(), [&](const _MemberInfo& member) {
    return Contender{member.ShisuOf(kind).value.ValueOr(emptyValue), member.IsScratched()};
  });
  return RankValues(std::span(field).first(runners.size()));
}

// A score's rate as it is written, in hundredths of a percent.
int WrittenRate(SjisView score) { return std::clamp(std::round(score[FactorScore::Rate].ToReal() * 100), 0.0, 1e4); }

// The score of the closest inbred ancestor that has a rate worth the name.
SjisView InbreedRateScore(const CourseFactors& factors, std::span<const _CIInfo> entries, bool byPattern) {
  const auto counts = [](SjisView score) { return WrittenRate(score) >= 10; };
  if (entries.empty() && counts(factors.NoInbreedScore())) return factors.NoInbreedScore();
  for (const _CIInfo& entry : entries) {
    const SjisView score =
        factors.InbreedScore(entry, [&](SjisView pattern) { return !byPattern || HasPattern(entry, pattern); });
    if (counts(score)) return score;
  }
  return {};
}

}  // namespace

void TRace::CalcShisu() {
  const TConfig& config = services_.config;
  const CourseFactors factors(tables_, GetCourseKey());
  const auto weights = BlendWeightsOf(config);
  for (int umaban = 1; umaban <= Tosu(); ++umaban) {
    _MemberInfo& member = members_[umaban - 1];
    BlendParts parts;
    if (info_.trackCode != BaneiTrackCode) {
      parts[BlendIndex(ShisuKind::Ketto)] = ShisuOfScore(config, factors.KettoScore(member));
    }
    parts[BlendIndex(ShisuKind::Inbreed)] = GetInbreedShisu(config, factors, InbredAncestors(umaban));
    parts[BlendIndex(ShisuKind::Time)] = GetTimeShisu(PastRuns(umaban));
    parts[BlendIndex(ShisuKind::Kisyu)] = ShisuOfScore(config, factors.KisyuScore(member));
    parts[BlendIndex(ShisuKind::Umaban)] = ShisuOfScore(config, factors.UmabanScore(umaban));
    member.shisu = {};
    member.ShisuOf(ShisuKind::Sogo).value = weights ? GetSogoShisu(parts, *weights) : GetSogoShisu(parts);
    for (const ShisuKind kind : AllShisuKinds) {
      if (kind != ShisuKind::Sogo) member.ShisuOf(kind).value = parts[BlendIndex(kind)];
    }
  }
  for (const ShisuKind kind : AllShisuKinds) SetMarks(kind);
  for (_MemberInfo& member : Runners()) member.sogoRank = member.ShisuOf(ShisuKind::Sogo).rank;
}

void TRace::SetMarks(ShisuKind kind) {
  // The overall rank is the one that the back-test's rules go by (_MemberInfo::sogoRank), so the card shows it for
  // every starter.
  const bool sogo = kind == ShisuKind::Sogo;
  const auto ranks = RankRunners(Runners(), kind, sogo ? SogoEmptyValue : NoValue);
  const int starters = GetSyussoTosu();
  for (int i = 0; i < Tosu(); ++i) {
    RankedShisu& shisu = members_[i].ShisuOf(kind);
    if (!sogo && shisu.value.empty() && !members_[i].IsScratched()) continue;
    shisu.rank = ranks[i];
    shisu.mark = MarkOfRank(ranks[i], starters);
  }
}

void TRace::SetRates(Factor factor) {
  rateTenths_.fill(LeastRate);
  if (tables_.Table(factor).LinesOf(GetCourseKey()).empty()) return;

  const CourseFactors factors(tables_, GetCourseKey());
  const auto scoreOf = [&](int umaban) {
    switch (factor) {
      case Factor::Ketto: return factors.KettoScore(Member(umaban));
      case Factor::Inbreed: return InbreedRateScore(factors, InbredAncestors(umaban), services_.config.HaigoBetu);
      case Factor::Kisyu: return factors.KisyuScore(Member(umaban));
      default: return factors.UmabanScore(umaban);
    }
  };
  int total = 0;
  std::vector<int*> starters;
  for (int umaban = 1; umaban <= Tosu(); ++umaban) {
    int& rate = rateTenths_[umaban - 1];
    if (const SjisView score = scoreOf(umaban); !score.empty()) {
      rate = (WrittenRate(score) + 5) / 10;
      total += rate;
    }
    if (!Member(umaban).IsScratched()) starters.push_back(&rate);
  }
  AdjustTanshoRitsu(std::move(starters), total - WholeRate);
}

}  // namespace sorvane
