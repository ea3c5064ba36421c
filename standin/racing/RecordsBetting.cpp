/*
 * Turns a race's betting into payout and odds records. Both builders set up a Market from the
 * race, for the eve or for the start, and go through the bet types, asking it what is sold, quoted
 * or paid. The layout blocks tell where the figures of each type belong, so one loop serves them
 * all. Refunds follow from the runners that do not start.
 */
#include <algorithm>

#include "sorvane/foundation/RecordLayouts.h"
#include "standin/racing/Market.h"
#include "standin/racing/Records.h"

namespace standin {
namespace {

using sorvane::Field;
using sorvane::Kakeshiki;
namespace HR = sorvane::HR;

// The legs' positions count from the start of `item`, and `numbers` needs an entry for each leg.
void PutNumbers(Sjis& record, Field item, sorvane::Repeated legs, const Combination& numbers) {
  for (int leg = 0; leg < legs.count; ++leg) record.PutNumber(item[legs[leg]], numbers[leg]);
}

// Whether any bracket bet is refunded.
bool PutRefundedBrackets(Sjis& record, const Race& race) {
  bool any = false;
  for (int wakuban = 1; wakuban <= sorvane::WakuCount; ++wakuban) {
    const auto entered = std::ranges::count(race.runners, wakuban, &Runner::wakuban);
    const auto starting = std::ranges::count_if(
        race.runners, [&](const Runner& runner) { return runner.wakuban == wakuban && runner.Starts(); });
    const bool emptied = entered > 0 && starting == 0;
    // With two entered and one out, bets on the bracket paired with itself are off, while its
    // pairs with other brackets stand. A bracket with one horse had no such pair to refund.
    const bool unpaired = entered > 1 && starting < 2;
    record.PutNumber(HR::RefundedWakuban[wakuban - 1], emptied);
    record.PutNumber(HR::RefundedSameWakuban[wakuban - 1], unpaired);
    any |= emptied || unpaired;
  }
  return any;
}

void PutRefunds(Sjis& record, const Race& race, const Market& market) {
  // Numbers without a runner need a 0 too, so the whole row is filled before the runners are gone
  // through.
  record.Put(HR::RefundedUmaban.All(), Sjis(HR::RefundedUmaban.count, '0'));
  for (const Runner& runner : race.runners) record.PutNumber(HR::RefundedUmaban[runner.umaban - 1], !runner.Starts());
  const bool horses = race.StarterCount() < std::ssize(race.runners);
  const bool brackets = PutRefundedBrackets(record, race);
  for (const Kakeshiki type : sorvane::AllKakeshiki) {
    // Any horse that is out refunds the other bet types, but not always the bracket bets: with
    // three in a bracket and one out, two still start and nothing is refunded there.
    const bool refunded = market.IsSold(type) && (type == Kakeshiki::Wakuren ? brackets : horses);
    record.PutNumber(HR::PayoutsOf(type).RefundFlag, refunded);
  }
}

void PutOdds(Sjis& record, Kakeshiki type, const std::vector<Quote>& quotes) {
  const auto& block = sorvane::OddsRecord::BlockOf(type);
  std::vector<double> chances;
  chances.reserve(quotes.size());
  for (const Quote& quote : quotes) chances.push_back(quote.chance);
  // Sorted from the greatest down, the place of a chance is its rank. Equal chances share the
  // first place: 0.4, 0.3, 0.3 and 0.1 rank 1, 2, 2 and 4.
  std::ranges::sort(chances, std::greater{});

  int index = 0;
  for (const auto& [numbers, chance] : quotes) {
    const Field item = block.Items[index++];
    PutNumbers(record, item, block.Numbers, numbers);
    // No odds can be worked out from a chance of 0, so dashes fill the item from the odds through
    // the rank.
    if (chance == 0) {
      const Field figures = block.Odds.Through(block.Ninki);
      record.Put(item[figures], Sjis(figures.length, '-'));
      continue;
    }
    const bool ranged = block.HighOdds.length > 0;
    // Types quoted as a range get one end from a chance 15 percent higher and the other from one
    // 20 percent lower.
    record.PutNumber(item[block.Odds], Market::Odds(type, ranged ? chance * 1.15 : chance));
    if (ranged) record.PutNumber(item[block.HighOdds], Market::Odds(type, chance * 0.8));
    record.PutNumber(item[block.Ninki],
                     std::ranges::lower_bound(chances, chance, std::greater{}) - chances.begin() + 1);
  }
}

}  // namespace

Sjis PayoutRecord(const Race& race, Stage stage) {
  if (stage == Stage::Entered) return {};
  const Market market(race, Market::Moment::Start);
  Sjis record = BlankRecord("HR", HR::Length, stage == Stage::Run ? SjisView("1") : SjisView("2"), race.date, race);
  record.PutNumber(HR::TorokuTosu, std::ssize(race.runners));
  PutRefunds(record, race, market);
  for (const Kakeshiki type : sorvane::AllKakeshiki) {
    const HR::PayoutBlock& block = HR::PayoutsOf(type);
    int index = 0;
    for (const Payout& payout : market.Payouts(type)) {
      // Payouts fill the slots in the market's order, and slots left over stay blank.
      const Field slot = block.Slots[index++];
      PutNumbers(record, slot, block.Numbers, payout.numbers);
      record.PutNumber(slot[block.Payout], payout.yen);
      record.PutNumber(slot[block.Ninki], payout.ninki);
    }
  }
  return record;
}

Sjis OddsRecord(const Race& race, int kind, Stage stage, const QDateTime& announced) {
  namespace Layout = sorvane::OddsRecord;
  static constexpr std::array<SjisView, 3> DataKubuns{"1", "4", "5"};
  // The date of the announcement decides which market is quoted, not the stage.
  const bool eve = announced.date() < race.date;
  const Market market(race, eve ? Market::Moment::Eve : Market::Moment::Start);
  Sjis record = BlankRecord("O" + Sjis::FromNumber(kind), Layout::Lengths.at(kind - 1),
                            DataKubuns[static_cast<int>(stage)], announced.date(), race);
  // Month, day, hour and minute in one number: 3 May at 15:40 gives 5031540.
  const int day = announced.date().month() * 100 + announced.date().day();
  record.PutNumber(Layout::HappyoTime, day * 10000 + announced.time().hour() * 100 + announced.time().minute());

  for (const Kakeshiki type : sorvane::AllKakeshiki) {
    if (Layout::BlockOf(type).Kind != kind) continue;
    // Kind 1 has a flag for each of its types, so one that is not sold is marked with 0 there. The
    // other kinds give no record at all.
    if (kind > 1 && !market.IsSold(type)) return {};
    if (kind == 1) record.PutNumber(sorvane::O1::SoldFlag[static_cast<int>(type) - 1], market.IsSold(type) ? 7 : 0);
    PutOdds(record, type, market.Quotes(type));
  }
  return record;
}

}  // namespace standin
