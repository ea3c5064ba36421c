#include <QDir>

#include "sorvane/betting/BetLog.h"
#include "sorvane/betting/IpatUtility.h"
#include "sorvane/betting/ShushiBook.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "tests/support/Records.h"
#include "tests/support/Sandbox.h"
#include "tests/support/fuzz/Inputs.h"

namespace sorvane::fuzz {
namespace {

// A race with a dead heat for first place and refunds, so that judging takes every turn.
void StorePayouts(TReadStructure& store) {
  const auto slot = [](Kakeshiki type, int index) { return HR::PayoutsOf(type).Slots[index]; };
  PutRecord(store, RaceRecord(RecordKind::HR, "202406010511",
                              {{HR::TorokuTosu, "12"},
                               {slot(Kakeshiki::Tansho, 0), "03000000250"},
                               {slot(Kakeshiki::Tansho, 1), "12000000480"},
                               {HR::PayoutsOf(Kakeshiki::Fukusho).RefundFlag, "1"},
                               {HR::RefundedUmaban[6], "1"},
                               {slot(Kakeshiki::Umaren, 0), "0103000001250"},
                               {slot(Kakeshiki::Sanrentan, 0), "040102000012340"}}));
}

}  // namespace

// The first byte picks the file: a raw central or regional log, or a central or regional day file of 2024-06-01.
void BetLogs(Bytes input) {
  if (input.empty()) return;
  static Sandbox box;
  static const bool stored = (StorePayouts(box.store), true);
  std::ignore = stored;
  const QString folder = BetLogFolder(box.config);
  QDir(folder).removeRecursively();
  const QString paths[] = {folder + "/ipat240601120000.log", folder + "/nar240601120000.log",
                           DayFilePath(folder, DayFileKind::Central, "20240601"),
                           DayFilePath(folder, DayFileKind::Regional, "20240601")};
  WriteBytes(paths[input[0] % std::size(paths)], ViewOf(input.subspan(1)));

  ShushiBook book(box.services, folder);
  const DateRange june{QDate(2024, 6, 1), QDate(2024, 6, 30)};
  const ShushiResult result = book.Search(june, std::nullopt);
  for (const _DetailBetInfo& detail : result.details) std::ignore = KaimeText(detail);
  std::ignore = book.Search(june, DetailCondition{.area = DetailCondition::Area::Central});
}

}  // namespace sorvane::fuzz
