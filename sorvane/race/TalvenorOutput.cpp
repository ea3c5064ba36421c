/*
 * Runs the chosen factors over the races of a date range and hands each race to the writer of its
 * region as a factor record. The index lines are listed once and walked again for each factor,
 * with one TRace reloaded for every line. For each race the order is load, PrepareRace, SetRates,
 * MakeFactorRecord, since the record is built from the rates that were set last. The writers live
 * for the whole run and save their last file at its end.
 */
#include "sorvane/race/TalvenorOutput.h"

#include <cmath>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/foundation/RunMonitor.h"
#include "sorvane/race/FactorRows.h"

namespace sorvane {
namespace {

constexpr int MaxValue = 9999;

// p ÷ r × 10 in whole tenths, from both in tenths of a percent, so that a half is seen as one.
int EstimatedOdds(int payoutTenths, int rateTenths) {
  // A runner without a rate gets odds of 0, which also keeps the division below from dividing by
  // zero.
  if (rateTenths <= 0) return 0;
  // Adding half the divisor before the integer division rounds halves up: a payout of 80% over a
  // rate of 12.8% is 62.5 tenths, and (16000 + 128) / 256 gives 63.
  const std::int64_t value = (20LL * payoutTenths + rateTenths) / (2LL * rateTenths);
  return static_cast<int>(std::min<std::int64_t>(value, MaxValue));
}

// Rounds instead of cutting off, so that a product a hair below a whole number, as binary
// fractions can give, does not lose a tenth.
int Tenths(double value) { return static_cast<int>(std::lround(value * 10)); }

}  // namespace

// The names must stay in the order of the Factor values, which count from 1; at() throws for a
// value outside them.
QString TalvenorTable(Factor factor) {
  constexpr std::array tables{"KETTO", "INBREED", "UMABAN", "KISYU"};
  return tables.at(static_cast<int>(factor) - 1);
}

Sjis MakeFactorRecord(const TRace& race) {
  using namespace FactorRecord;
  Sjis record(Length, ' ');
  const Sjis key = race.Key().Bytes();
  record.Put(FactorRecord::RaceKey, key);
  // The key starts at position 1 of the record too, so the record's JoCode field also finds the
  // venue in the key alone.
  const int payoutTenths = Tenths(PayoutRate(key[JoCode], race.Key().date));
  for (int umaban = 1; umaban <= Horses.count; ++umaban) {
    const Field block = Horses[umaban - 1];
    record.PutNumber(block[Umaban], umaban);
    // The block of a number above the field size keeps its number, while its value and tail stay
    // blank.
    if (umaban > race.Tosu()) continue;
    if (race.Member(umaban).IsScratched()) {
      record.Put(block[Value], "----");
      record.Put(block[Tail], "--");
    } else {
      record.PutNumber(block[Value], EstimatedOdds(payoutTenths, Tenths(race.GetRate(umaban))));
      record.Put(block[Tail], "00");
    }
  }
  return record;
}

TalvenorOutput::TalvenorOutput(Services services, const ReferenceTables& tables)
    : services_(services), tables_(tables) {}

Result TalvenorOutput::RunOutput(const TalvenorConditions& conditions, RunMonitor& monitor) {
  TRace race(services_, tables_);
  const QString& folder = services_.config.TalvenorFolder;
  // The order must follow TalvenorRegion, whose value is the index by which RunFactor picks a
  // writer.
  Writers writers{TalvenorWriter(services_, folder, TalvenorRegion::Central),
                  TalvenorWriter(services_, folder, TalvenorRegion::Regional)};
  monitor.AddLogLine("*** Talvenor出力開始 ***");
  count_ = 0;
  monitor.SetReadingCount(count_);
  if (!services_.store.HasData(RecordKind::RA)) {
    services_.messenger.Inform("レース詳細ファイルがありません");
    return Result::NoData;
  }

  const auto reportFailure = [&](const std::exception& error) {
    monitor.AddLogLine("*** Talvenor出力エラー ***");
    services_.log.LogError(Result::Exception, "OutputTalvenor - Talvenor出力", QString::fromUtf8(error.what()));
  };
  bool failed = false;
  bool cancelled = false;
  std::vector<IndexLine> lines;
  try {
    lines = services_.store.ListIndex(RecordKind::RA, DateKey(conditions.range.first), DateKey(conditions.range.last));
  } catch (const std::exception& error) {
    reportFailure(error);
    // The lines are still empty here, so the loop below skips every factor, but the run still
    // closes its log and returns Failure.
    failed = true;
  }
  // Walking AllFactors instead of the conditions fixes the order and writes a factor once even if
  // it is listed twice.
  for (const Factor factor : AllFactors) {
    if (cancelled || lines.empty() || std::ranges::find(conditions.factors, factor) == conditions.factors.end()) {
      continue;
    }
    try {
      const Result result = RunFactor(factor, lines, race, writers, monitor);
      cancelled = result == Result::Cancelled;
      failed |= result == Result::Failure;
    } catch (const std::exception& error) {
      reportFailure(error);
      failed = true;
    }
  }
  // The last day file of each region is still in hand here, also after a stop or an error. The |=
  // calls the save for both writers, even when a failure is already noted.
  for (TalvenorWriter& writer : writers) failed |= writer.SaveYosoOddsFile() != Result::Ok;
  monitor.AddLogLine("*** Talvenor出力終了 ***");
  monitor.AddLogLine({});
  // A stop outweighs any failure in the result.
  if (cancelled) return Result::Cancelled;
  return failed ? Result::Failure : Result::Ok;
}

Result TalvenorOutput::RunFactor(Factor factor, const std::vector<IndexLine>& lines, TRace& race, Writers& writers,
                                 RunMonitor& monitor) {
  Sjis loggedDate;
  Result result = Result::Ok;
  for (const IndexLine& line : lines) {
    if (monitor.ShouldStop()) return Result::Cancelled;
    monitor.SetReadingCount(++count_);
    // loggedDate starts empty, so the first line logs its date, and after that only a change of
    // date does.
    if (line[RaceLine::Date] != loggedDate) {
      loggedDate = line[RaceLine::Date];
      monitor.AddLogLine(' ' + FactorName(factor) + ShortDateText(DateOfKey(loggedDate)));
    }
    race.ResetRace(RaceKey::Parse(line.Text()));
    // A race that does not load is skipped without turning the result into a failure.
    if (race.LoadRaceInfoByRecord(line) != Result::Ok || race.LoadDenmaInfo() != Result::Ok) continue;
    PrepareRace(factor, race);
    race.SetRates(factor);
    TalvenorWriter& writer = writers[static_cast<int>(RegionOf(line[RaceLine::JoCode]))];
    // A record that cannot be written has its error entry, and the others go on.
    if (writer.ReflectYosoOddsRecord(MakeFactorRecord(race), TalvenorTable(factor)) != Result::Ok) {
      result = Result::Failure;
    }
  }
  return result;
}

void TalvenorOutput::PrepareRace(Factor factor, TRace& race) {
  // As the race card does; each loader has reported its own failure, and the rates make do with what there is.
  switch (factor) {
    case Factor::Ketto:
      static_cast<void>(race.LoadKyosobaInfoFromText());
      static_cast<void>(race.LoadKettoInfo());
      break;
    case Factor::Inbreed: static_cast<void>(race.LoadKettoInbreedInfo()); break;
    // These two factors need nothing beyond what RunFactor has already loaded.
    case Factor::Umaban:
    case Factor::Kisyu: break;
  }
}

}  // namespace sorvane
