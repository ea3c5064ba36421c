/*
 * Fetches a race's payout record from the store and finds in it what a single combination pays.
 */
#include "sorvane/race/ClassHaito.h"

#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/RecordLayouts.h"

namespace sorvane {

Result THaito::ReadHaito(const RaceKey& race, Sjis& buffer) const {
  Result result = Result::NoData;
  try {
    // A record of another length counts as missing, because HaitoOfBet cuts its fields at fixed
    // positions.
    if (const Record record = services_.store.Find(RecordKind::HR, race.Bytes()); record.size() == HR::Length) {
      buffer = record;
      return Result::Ok;
    }
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Exception, "ClassHaito - 払戻読込", DescribeException(error), race.Detail());
    result = Result::Failure;
  }
  // Reached after a missing record and after an exception alike, so the buffer never keeps another
  // race's payouts.
  buffer = Sjis(HR::Length, ' ');
  return result;
}

Yen THaito::HaitoOfBet(Kakeshiki type, const Kumiban& kumiban, SjisView buffer) {
  if (!IsOffered(type)) return 0;
  const HR::PayoutBlock& block = HR::PayoutsOf(type);
  const std::array numbers{kumiban.first, kumiban.second, kumiban.third};
  for (int i = 0; i < block.Slots.count; ++i) {
    const SjisView slot = buffer[block.Slots[i]];
    const Yen payout = slot[block.Payout].ToInt();
    // The first slot without a payout ends the search; later slots are not looked at.
    if (payout == 0) break;
    bool same = true;
    // Only as many numbers as the type has are compared, so kumiban.third plays no part where a
    // slot holds two.
    for (int leg = 0; leg < block.Numbers.count && same; ++leg) same = slot[block.Numbers[leg]].ToInt() == numbers[leg];
    if (same) return payout;
  }
  return 0;
}

}  // namespace sorvane
