/*
 * Loads every stored race and asks for its header, past runs, results and payouts, dropping the
 * texts: only getting through matters. `SmallRaceBox` supplies a sandbox with one race of eight
 * runners, shared between inputs, and `VisitEveryRace` works on the store of whichever services it
 * is given.
 */
#include "tests/support/fuzz/RaceVisit.h"

#include <memory>

#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/ClassHaito.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/RaceResults.h"
#include "tests/support/Records.h"
#include "tests/support/Sandbox.h"

namespace sorvane::fuzz {
namespace {

// Each text is built for its own sake; taking its size merely uses it.
void ShowPastRuns(const TRace& race, int umaban) {
  for (const _SeisekiCell& run : race.PastRuns(umaban)) {
    for (const QString& text :
         {run.JoText(), run.DateText(), run.RaceNameText(), run.TosuText(), run.FinishText(), run.ClassText(),
          run.TimeDiffText(), run.NinkiText(), run.Last3FurlongsText(), run.CornerText()}) {
      std::ignore = text.size();
    }
  }
}

void ShowResults(TReadStructure& store, const RaceKey& key) {
  // Without a header there is nothing to load results for, so the race is passed over.
  const std::optional<SeisekiHeader> header = LoadRaceHeader(store, key);
  if (header) std::ignore = LoadResults(store, key, *header);
}

void StoreSmallRace(TReadStructure& store) {
  const std::string race(SmallRace.Bytes());
  PutRecord(store, RaceRecord(RecordKind::RA, race,
                              {{RA::TrackCode, "11"},
                               {RA::Kyori, "1600"},
                               {RA::HassoTime, "1540"},
                               {RA::TorokuTosu, "08"},
                               {RA::SyussoTosu, "08"}}));
  for (int umaban = 1; umaban <= 8; ++umaban) {
    // Adding 10 keeps the tail at two digits, so the IDs run from 2021000011 to 2021000018, ten
    // digits each.
    const std::string horse = "20210000" + std::to_string(10 + umaban);
    PutRecord(store, RunnerRecord(race, umaban, horse));
    PutRecord(store, NewRecord(RecordKind::UM, {{UM::HorseId, horse}}));
    PutRecord(store, PedigreeRecord(horse));
  }
  store.Flush();
}

}  // namespace

// The reference holds only until a later call replaces the box, so fetch it anew for each input.
Sandbox& SmallRaceBox() {
  static std::unique_ptr<Sandbox> box;
  // The day log and the messages shown only grow: a fresh box now and then keeps a long run's memory flat.
  constexpr qsizetype MostLines = 10'000;
  if (!box || box->log.Lines().size() > MostLines || box->messenger.shown.size() > MostLines) {
    // The old box goes first; assigning alone would keep both alive while the new one is built.
    box.reset();
    box = std::make_unique<Sandbox>();
    StoreSmallRace(box->store);
  }
  return *box;
}

void VisitEveryRace(const Services& services, const ReferenceTables& tables) {
  TRace race(services, tables);
  const THaito haito(services);
  for (const IndexLine& line : services.store.ListIndex(RecordKind::RA, SjisView())) {
    const RaceKey key = RaceKey::Parse(line.Text());
    // One `TRace` serves all races, so it is reset to the new key before loading.
    race.ResetRace(key);
    race.LoadWholeRace();
    std::ignore = race.ShowRaceHeader();
    for (int umaban = 1; umaban <= race.Tosu(); ++umaban) ShowPastRuns(race, umaban);
    ShowResults(services.store, key);
    Sjis payouts;
    // Payout texts are made only when the race's payouts could be read, and then for each bet
    // type.
    if (haito.ReadHaito(key, payouts) == Result::Ok) {
      for (const Kakeshiki type : AllKakeshiki) std::ignore = PayoutTextsOf(type, payouts);
    }
  }
}

}  // namespace sorvane::fuzz
