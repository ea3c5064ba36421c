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
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/FactorTable.h"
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

// The runners of 騎手 and 馬番 are told apart by their entries alone.
bool CountsEntriesOnly(Factor factor) { return factor == Factor::Kisyu || factor == Factor::Umaban; }

// What those two read of an entry: a few fields of its record, in place.
struct EntryFields {
  int chakujun = 0;
  int kisyuCode = 0;
  int trainerCode = 0;
  SjisView kisyuName;
  SjisView trainerName;
};

// The day log's line for a number of a stored record that the tables have no room for, as a race card writes it.
void LogOutOfRange(TErrorLog& log, const char* source, const char* what, SjisView race, int number) {
  log.AddTagged(source, Format("%sが範囲外です:%s／%s", what, race, QString::number(number)));
}

EntryFields ReadEntryFields(SjisView record) {
  const bool hasResults = record.Byte(SE::DataKubun) >= '3';
  return {.chakujun = hasResults ? record[SE::Chakujun].ToInt() : 0,
          .kisyuCode = record[SE::KisyuCode].ToInt(),
          .trainerCode = record[SE::TrainerCode].ToInt(),
          .kisyuName = record[SE::KisyuName],
          .trainerName = record[SE::TrainerName]};
}

}  // namespace

// Counts a runner in the line whose key is the course and `parts`. Only a new line asks for its `names`.
void FactorTotals::Count(SjisView course, std::initializer_list<SjisView> parts, bool hit, const auto& names) {
  InlineSjis<InbreedLine::Score.Offset()> key(course);
  for (const SjisView part : parts) key += part;
  auto found = totals_.find(key.View());
  if (found == totals_.end()) found = totals_.emplace(Sjis(key), Total{.names = names()}).first;
  Total& total = found->second;
  ++total.runs;
  if (hit) ++total.hits;
}

// Counts the runners of the race in hand. The factors differ only in what they load for the race and in the lines
// that a runner counts in.
class FactorTotals::Tally {
 public:
  explicit Tally(FactorTotals& owner)
      : owner_(owner),
        race_(owner.race_),
        options_(owner.conditions_.options),
        course_(race_.GetCourseKey()),
        threshold_(HitThreshold(race_.Tosu(), owner.conditions_.divisor)) {}

  void CountRunners(Factor factor) {
    struct Rule {
      Result (Tally::*load)();
      void (Tally::*count)(int umaban);
    };
    // The factors of the entries alone are counted from their records, by CountEntries.
    static constexpr std::array<Rule, 2> rules{{
        {&Tally::LoadAncestors, &Tally::CountKetto},
        {&Tally::LoadInbreeding, &Tally::CountInbreed},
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

  void Count(int umaban, std::initializer_list<SjisView> parts, const auto& names) {
    owner_.Count(course_, parts, race_.Member(umaban).chakujun <= threshold_, names);
  }

  FactorTotals& owner_;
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
  // The entries of all races, which come by race as the races do, in one pass over their index.
  const bool entriesOnly = CountsEntriesOnly(conditions.factor);
  const std::vector<IndexLine> entries =
      entriesOnly ? services_.store.ListIndex(RecordKind::SD, DateKey(first), DateKey(last)) : std::vector<IndexLine>();
  auto entry = entries.begin();
  for (const IndexLine& line : services_.store.ListIndex(RecordKind::RA, DateKey(first), DateKey(last))) {
    if (monitor.ShouldStop()) return Result::Cancelled;
    if (!IsTotalledJo(line[RaceLine::JoCode].ToInt())) continue;
    if (line[RaceLine::Date] != shownDate) {
      shownDate = line[RaceLine::Date];
      monitor.SetPosition(first.daysTo(DateOfKey(shownDate)));
      monitor.SetSubMessage(ShortDateText(DateOfKey(shownDate)));
    }
    if (entriesOnly) {
      const SjisView race = line[RaceLine::RaceKey];
      while (entry != entries.end() && (*entry)[SDLine::RaceKey] < race) ++entry;
      const auto first = entry;
      while (entry != entries.end() && (*entry)[SDLine::RaceKey] == race) ++entry;
      CountEntries(line, {first, entry});
    } else {
      CountRace(line);
    }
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

// As CountRace with TRace's loading, but reading only the race's course and runner count and the fields of the
// entries that the factor needs, each record once.
void FactorTotals::CountEntries(const IndexLine& line, std::span<const IndexLine> entries) try {
  if (entries.empty()) return;
  const Record race = services_.store.Read(line);
  const int joCode = race ? race[RA::JoCode].ToInt() : 0;
  if (joCode == 0) return;
  const SjisView raceKey = line[RaceLine::RaceKey];
  const int storedTosu = race[RA::TorokuTosu].ToInt();
  int tosu = std::clamp(storedTosu, 0, MaxRunners);
  if (tosu != storedTosu) [[unlikely]]
    LogOutOfRange(services_.log, "SetTosu", "頭数", raceKey, storedTosu);
  const int trackCode = AdjustTrackCode(joCode, race[RA::TrackCode].ToInt(), race[RA::Date]);
  const Sjis course = CourseKey(line[RaceLine::JoCode].ToInt(), trackCode, race[RA::Kyori].ToInt());

  // As the entries of a race card: an undrawn one is passed over, and a number drawn twice keeps its last horse.
  const std::vector<Record> records = services_.store.ReadEach(entries);
  std::array<EntryFields, MaxRunners> runners{};
  int count = 0;
  int highest = 0;
  for (const Record& record : records) {
    if (!record) break;
    const int umaban = record[SE::Umaban].ToInt();
    if (umaban < 1 || umaban > MaxRunners) [[unlikely]] {
      // An undrawn entry has no number yet; any other is a damaged record, passed over but told.
      if (umaban != 0) LogOutOfRange(services_.log, "LoadDenmaInfo", "馬番", raceKey, umaban);
      continue;
    }
    if (const int wakuban = record[SE::Wakuban].ToInt(); wakuban > WakuCount) [[unlikely]]
      LogOutOfRange(services_.log, "LoadDenmaInfo", "枠番", raceKey, wakuban);
    runners[umaban - 1] = ReadEntryFields(record);
    ++count;
    highest = std::max(highest, umaban);
  }
  // A runner numbered past the race record's count raises it, as the race card's loading does.
  tosu = std::max(tosu, highest);
  if (count != tosu) return;

  const int threshold = HitThreshold(tosu, conditions_.divisor);
  const FactorOptions& options = conditions_.options;
  for (int umaban = 1; umaban <= tosu; ++umaban) {
    const EntryFields& runner = runners[umaban - 1];
    if (runner.chakujun <= 0) continue;
    const bool hit = runner.chakujun <= threshold;
    if (conditions_.factor == Factor::Umaban) {
      Count(course, {Sjis::FromNumber(umaban, UmabanLine::Umaban.length)}, hit, [] { return Sjis(); });
      continue;
    }
    if (runner.kisyuCode <= 0 || (options.byTrainer && runner.trainerCode <= 0)) continue;
    Count(course,
          {Sjis::FromNumber(runner.kisyuCode, KisyuLine::KisyuCode.length),
           Sjis::FromNumber(options.byTrainer ? runner.trainerCode : 0, KisyuLine::TrainerCode.length)},
          hit, [&] { return runner.kisyuName + (options.byTrainer ? runner.trainerName : SjisView()); });
  }
} catch (const std::exception& error) {
  services_.log.LogError(Result::Exception, "予想ファクター集計 - 出馬表情報読込", DescribeException(error));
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
