/*
 * Makes preliminary versions of the last race of a regional day, together with the ledger entries
 * for its final records. The sketches are the final records with another data kind, so the two
 * differ in that one byte of each record.
 */
#include "standin/racing/Sketches.h"

#include "sorvane/foundation/RecordLayouts.h"
#include "standin/racing/Records.h"

namespace standin {
namespace {

namespace SE = sorvane::SE;
using sorvane::RecordKind;

constexpr SjisView SketchKubun = "A";

Sjis Sketched(SjisView records, int length) {
  Sjis sketches(records);
  // The records lie back to back, so `length` must be that of their type.
  for (int offset = 0; offset < sketches.size(); offset += length)
    sketches.Put({offset + sorvane::RecordHead::DataKubun.position, 1}, SketchKubun);
  return sketches;
}

}  // namespace

AwkwardDay SketchRecords(const RaceDay& day) {
  AwkwardDay sketches;
  // Other circuits and days without races give nothing.
  if (day.circuit != CircuitKind::Regional || day.races.empty()) return sketches;
  const Race& race = day.races.back();
  const Sjis final = RaceRecord(race, Stage::Final);
  const Sjis runners = RunnerRecords(race, Stage::Final);
  sketches.races.emplace_back("RA", Sketched(final, sorvane::RA::Length));
  sketches.races.emplace_back("SE", Sketched(runners, SE::Length));
  // The ledger gets the final records, not the sketches.
  sketches.ledger.push_back({RecordKind::RA, race.Key(), final, false});
  for (int offset = 0; offset < runners.size(); offset += SE::Length) {
    const SjisView runner = runners.View().Drop(offset).Left(SE::Length);
    sketches.ledger.push_back({RecordKind::SE, RunnerKey(runner), Sjis(runner), false});
  }
  return sketches;
}

}  // namespace standin
