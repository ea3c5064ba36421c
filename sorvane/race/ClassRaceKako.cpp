// How the race model finds its runners' past runs and their speed figures.
#include <algorithm>

#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/RecordValues.h"
#include "sorvane/race/ReferenceLayouts.h"
#include "sorvane/race/ReferenceTables.h"

namespace sorvane {
namespace {

// Whether the entry holds a final result: of a central, a regional or an overseas race.
bool IsFinished(SjisView entry) {
  const char kubun = entry.Byte(SE::DataKubun);
  return kubun == '7' || kubun == 'A' || kubun == 'B';
}

void ReadRaceOfRun(SjisView race, _SeisekiCell& run) {
  run.date = DateOfKey(race[RA::Date]);
  run.joCode = race[RA::JoCode].ToInt();
  run.raceNum = race[RA::RaceNum].ToInt();
  run.shortName = race[RA::ShortName3];
  run.kigoCode = race[RA::KigoCode];
  run.jokenCode = race[RA::JokenCode].ToInt();
  run.kyori = race[RA::Kyori].ToInt();
  run.tosu = race[RA::TorokuTosu].ToInt();

  const RaceGround ground = ReadRaceGround(race);
  run.trackCode = ground.trackCode;
  run.babaCode = ground.babaCode;
  run.moisture = ground.moisture.value_or(0);
}

// `run` holds its race already.
void ReadEntryOfRun(SjisView entry, _SeisekiCell& run) {
  run.dataKubun = entry.Byte(SE::DataKubun);
  run.umaban = entry[SE::Umaban].ToInt();
  run.chakujun = entry[SE::Chakujun].ToInt();
  run.ijyoCode = entry[SE::IjyoCode].ToInt();
  run.time = entry[SE::Time].ToInt();
  run.timeDiff = entry[SE::TimeDiff].ToInt();
  run.last3Furlongs = entry[SE::Last3Furlongs].ToInt();
  run.ninki = entry[SE::Ninki].ToInt();
  run.blinker = entry[SE::Blinker].ToInt();
  run.kisyuName = entry[SE::KisyuName3];
  run.futan = ReadFutan(entry[SE::Futan], run.IsBanei());
  run.bataiju = entry[SE::Bataiju];
  for (int i = 0; i < SE::CornerJuni.count; ++i) run.cornerJuni[i] = entry[SE::CornerJuni[i]].ToInt();
}

QString MissingRaceText(SjisView entry) {
  return Format(
      "以下のレースデータが存在しません\r\n\r\n血統登録番号 = %s\r\n馬名 = %s\r\n開催年月日 = %s\r\n競馬場 = %s\r\n"
      "レース番号 = %dR",
      entry[SE::HorseId], entry[SE::HorseName], ShortDateText(DateOfKey(entry[SE::Date])),
      JoCodeToName(entry[SE::JoCode].ToInt()), entry[SE::RaceNum].ToInt());
}

// The key of a race's course among the reference times.
HorseMemory::Course CourseOfRun(SjisView race) {
  HorseMemory::Course course(race[RA::JoCode]);
  course += race[RA::TrackCode];
  course += race[RA::Kyori];
  return course;
}

}  // namespace

Result TRace::LoadKakoInfo() {
  RecallRunners(ownMemory_);
  return ReadPastRuns(Analysis::Card);
}

Result TRace::ReadPastRuns(Analysis analysis) {
  for (auto& runs : pastRuns_) runs.clear();
  int umaban = 1;
  try {
    if (!CheckRaceFile()) return Result::NoData;
    const Sjis raceDate = DateKey(key_.date);
    for (; umaban <= Tosu(); ++umaban)
      LoadPastRuns(Member(umaban).horseId, raceDate, analysis, pastRuns_[umaban - 1], *knownRunners_[umaban - 1]);
    return Result::Ok;
  } catch (const std::exception& error) {
    const QString run = Format("\r\n馬番 = %d\r\n%d前走", umaban, PastRuns(umaban).size());
    LogException("RaceClass - 過去成績情報読込", error, run);
    return Result::Failure;
  }
}

void TRace::LoadPastRuns(SjisView horseId, SjisView raceDate, Analysis analysis, std::vector<_SeisekiCell>& runs,
                         HorseMemory::Horse& known) {
  if (horseId.empty()) return;
  const std::size_t wanted = analysis == Analysis::Card ? MaxPastRuns : TimeShisuRuns;
  // A known horse's runs are listed once, and what each run gave is kept beside its line.
  if (!known.runs) {
    const std::vector<IndexLine> lines = services_.store.ListIndex(RecordKind::SE, horseId);
    known.runs.emplace().reserve(lines.size());
    for (const IndexLine& line : lines) known.runs->push_back({line, std::nullopt});
  }
  std::vector<HorseMemory::RunLine>& lines = *known.runs;
  // The runs before the race, the most recent first; the index lists a horse's runs by date.
  runsBefore_.clear();
  const auto end =
      std::ranges::partition_point(lines, [&](const auto& run) { return run.line[SELine::Date] < raceDate; });
  for (auto run = end; run != lines.begin();) runsBefore_.push_back(&*--run);

  // A round reads the runs that are still wanted and the one that ends the search; there is a second round only when
  // some of them did not count. Runs whose outcome is known are not read again.
  for (std::span<HorseMemory::RunLine* const> rest(runsBefore_); !rest.empty();) {
    const auto round = rest.first(std::min(rest.size(), wanted + 1 - runs.size()));
    rest = rest.subspan(round.size());
    // The entries of the runs not yet read, and the races of those whose course is not known.
    unreadRuns_.clear();
    std::array<const HorseMemory::Course*, MaxPastRuns + 1> courses{};
    std::array<SjisView, MaxPastRuns + 1> raceKeys;
    std::size_t unknownRaces = 0;
    for (const HorseMemory::RunLine* run : round) {
      if (run->outcome) continue;
      const SjisView raceKey = run->line[SELine::RaceKey];
      // The card shows a past run's race, of which the indices need only the course.
      if (analysis == Analysis::Indices) courses[unreadRuns_.size()] = memory_->CourseOf(raceKey);
      if (!courses[unreadRuns_.size()]) raceKeys[unknownRaces++] = raceKey;
      unreadRuns_.push_back(run->line);
    }
    const std::vector<Record> races = services_.store.FindEach(RecordKind::RA, std::span(raceKeys).first(unknownRaces));
    const std::vector<Record> entries = services_.store.ReadEach(unreadRuns_);
    std::size_t read = 0, raceRead = 0;
    for (HorseMemory::RunLine* run : round) {
      if (run->outcome) {
        if (!run->outcome->counts) continue;
        if (runs.size() == wanted) return;
        runs.emplace_back().shisu = run->outcome->shisu;
        continue;
      }
      const auto* course = courses[read];
      const Record& entry = entries[read++];
      const Record* race = course ? nullptr : &races[raceRead++];
      if (!IsFinished(entry)) {
        run->outcome = HorseMemory::KnownRun{};
        continue;
      }
      // A missing race is not remembered, so that the day log tells of it each time, as without remembering.
      if (!course && !*race) {
        services_.log.AddTagged("LoadKakoInfo", MissingRaceText(entry));
      } else if (runs.size() >= wanted) {
        return;
      } else if (course) {
        runs.emplace_back().shisu = CalcRunShisu(*course, entry);
        run->outcome = HorseMemory::KnownRun{true, runs.back().shisu};
      } else {
        AppendPastRun(*race, entry, analysis, runs);
        run->outcome = HorseMemory::KnownRun{true, runs.back().shisu};
        if (analysis == Analysis::Indices) memory_->NoteCourse(run->line[SELine::RaceKey], CourseOfRun(*race));
      }
    }
  }
}

void TRace::AppendPastRun(SjisView race, SjisView entry, Analysis analysis, std::vector<_SeisekiCell>& runs) {
  if (analysis == Analysis::Indices) {
    runs.emplace_back().shisu = CalcRunShisu(race, entry);
    return;
  }
  _SeisekiCell run;
  ReadRaceOfRun(race, run);
  ReadEntryOfRun(entry, run);
  run.shisu = CalcRunShisu(race, entry);
  run.daysToNext = run.date.daysTo(runs.empty() ? key_.date : runs.back().date);
  if (!runs.empty()) runs.back().daysSincePrevious = run.daysToNext;
  runs.push_back(run);
}

Shisu TRace::CalcRunShisu(SjisView race, SjisView entry) { return CalcRunShisu(CourseOfRun(race), entry); }

Shisu TRace::CalcRunShisu(const InlineSjis<KijunLine::Course.length>& course, SjisView entry) {
  const int reference = tables_.KijunTenths(course);
  const int time = TimeToTenths(entry[SE::Time].ToInt());
  if (reference != 0 && time != 0) return Shisu(reference - time);

  // A back-test meets every run ten times, and the day log is held in memory: each gap is worth one line.
  if (loggedGaps_.insert(course.View() + entry[SE::Time]).second) {
    services_.log.AddLine(Format("指数計算に必要な値が０／基準タイムキー：%s／基準タイム値：%d／走破タイム：%d",
                                 course.View(), reference, time));
  }
  return {};
}

}  // namespace sorvane
