// book-first-search and book-search: the bet history of ten years of a weekend bettor, searched over the whole range,
// against SQLite holding the same lines and totalling them by race against the payouts.
#include <stdexcept>

#include <QDir>

#include "bench/Case.h"
#include "bench/Decade.h"
#include "sorvane/betting/ShushiBook.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "standin/betlog/BetLogs.h"

namespace bench {
namespace {

using namespace sorvane;

// About 100,000 lines over the ten years.
constexpr int RacesPerDay = 12;
// Twelve races of eight lines are 96 lines a day, which over some 1,040 weekend days comes to
// about 99,800.
constexpr int LinesPerRace = 8;

// What the book shows of a race, and SQLite totals.
struct RaceTotal {
  Sjis race;
  std::int64_t lines, combinations, purchase, payout, refund;

  // Compares member by member, so that two vectors of totals are equal only with the same races in
  // the same order.
  bool operator==(const RaceTotal&) const = default;
};

// Brings the book's result into the form of TotalByRace. The race number is padded to two digits,
// 5 becoming 05, because the key must match the peer's race column byte for byte. The order of the
// races is kept as the book gives it, and has to be ascending by key to equal the query's ORDER
// BY.
std::vector<RaceTotal> TotalsOf(const ShushiResult& result) {
  std::vector<RaceTotal> totals;
  totals.reserve(result.races.size());
  for (const _RaceBetInfo& race : result.races) {
    totals.push_back({Sjis::FromText(race.raceDate + race.joCode + QString::asprintf("%.2d", race.raceNo)),
                      race.betLines, race.combinations, race.purchase, race.payout, race.refund});
  }
  return totals;
}

// The payouts of every race as rows, by race, type and combination as the line buys it, and its refunds as the horses,
// brackets and same-bracket pairs that they are for.
void AddPayoutTables(Peer& peer) {
  // One transaction spans the tables, their rows and the index, up to the COMMIT at the end.
  // Without it SQLite would commit each INSERT by itself.
  peer.Execute(
      "BEGIN; CREATE TABLE payouts (race BLOB, type INTEGER, k1 INTEGER, k2 INTEGER, k3 INTEGER, pay INTEGER); "
      "CREATE TABLE refundtypes (race BLOB, type INTEGER, PRIMARY KEY (race, type)) WITHOUT ROWID; "
      "CREATE TABLE refunded (race BLOB, kind INTEGER, number INTEGER, PRIMARY KEY (race, kind, number)) WITHOUT "
      "ROWID");
  Peer::Statement payouts = peer.Prepare("INSERT INTO payouts VALUES (?, ?, ?, ?, ?, ?)");
  Peer::Statement types = peer.Prepare("INSERT INTO refundtypes VALUES (?, ?)");
  Peer::Statement refunded = peer.Prepare("INSERT OR IGNORE INTO refunded VALUES (?, ?, ?)");
  for (Peer::Statement records = peer.Prepare("SELECT key, record FROM hr"); records.Step();) {
    const SjisView key = records.Bytes(0);
    const SjisView record = records.Bytes(1);
    for (const Kakeshiki type : AllKakeshiki) {
      const HR::PayoutBlock& block = HR::PayoutsOf(type);
      const int typeCode = static_cast<int>(type);
      // A refund takes two facts: that this bet type was refunded in the race, noted here, and
      // which numbers it was for, noted by the flags below. TotalByRace asks for both.
      if (record.Byte(block.RefundFlag) == '1') types.Bind({key, typeCode}).Step();
      for (int i = 0; i < block.Slots.count; ++i) {
        const SjisView slot = record[block.Slots[i]];
        std::array<int, MaxLegs> numbers{};
        for (int leg = 0; leg < block.Numbers.count; ++leg) numbers[leg] = slot[block.Numbers[leg]].ToInt();
        // A zero among the legs marks an unused slot and ends the slots of this type. Only the
        // legs that the type has are looked at, since the third number of a two-leg type stays 0.
        if (std::ranges::count(std::span(numbers).first(block.Numbers.count), 0) > 0) break;
        // TotalByRace finds payouts by equality of all three numbers, so they must be stored in
        // the order in which CombinationsOf gives a bought combination.
        const Kumiban kumiban = NormalKumiban(type, {numbers[0], numbers[1], numbers[2]});
        payouts.Bind({key, typeCode, kumiban.first, kumiban.second, kumiban.third, slot[block.Payout].ToInt64()})
            .Step();
      }
    }
    // Flags are counted from 0 and horses and brackets from 1: a '1' in the third place stores
    // number 3.
    const auto flags = [&](const Repeated& field, int kind) {
      for (int i = 0; i < field.count; ++i) {
        if (record.Byte(field[i]) == '1') refunded.Bind({key, kind, i + 1}).Step();
      }
    };
    // The kinds 0, 1 and 2 are written out again in the query of TotalByRace, and must change
    // together with it.
    flags(HR::RefundedUmaban, 0);
    flags(HR::RefundedWakuban, 1);
    flags(HR::RefundedSameWakuban, 2);
  }
  // Built once the rows are in, which is cheaper than keeping it up to date during the inserts.
  // The query looks up each bought combination by these five columns.
  peer.Execute("CREATE INDEX payouts_by_combination ON payouts (race, type, k1, k2, k3); COMMIT");
}

// A careful user's program stores each line with its combinations, in one transaction.
void InsertLines(Peer& peer, const std::vector<standin::BoughtLine>& lines) {
  // Fails if the tables exist already, so Unsearched, which drops them, has to come before each
  // call.
  peer.Execute(
      "BEGIN; CREATE TABLE bets (id INTEGER PRIMARY KEY, race BLOB, type INTEGER, units INTEGER, combinations "
      "INTEGER); CREATE TABLE combos (bet INTEGER, race BLOB, type INTEGER, k1 INTEGER, k2 INTEGER, k3 INTEGER, "
      "PRIMARY KEY (bet, k1, k2, k3)) WITHOUT ROWID");
  Peer::Statement bets = peer.Prepare("INSERT INTO bets VALUES (?, ?, ?, ?, ?)");
  Peer::Statement combos = peer.Prepare("INSERT INTO combos VALUES (?, ?, ?, ?, ?, ?)");
  int id = 0;
  for (const standin::BoughtLine& line : lines) {
    const int type = static_cast<int>(line.bet.type);
    // A line on three combinations becomes one row in bets, with combinations = 3, and three rows
    // in combos.
    const std::vector<Kumiban> combinations = CombinationsOf(line.bet);
    // The id is raised here and used again for the combos below, which ties them to their bet.
    bets.Bind({++id, line.raceKey, type, line.units, static_cast<int>(combinations.size())}).Step();
    for (const Kumiban& kumiban : combinations)
      combos.Bind({id, line.raceKey, type, kumiban.first, kumiban.second, kumiban.third}).Step();
  }
  peer.Execute("COMMIT");
}

// The book's totals by race: what each combination paid, and whether its tickets were refunded.
std::vector<RaceTotal> TotalByRace(Peer& peer) {
  // The inner query brings the combinations down to one row a bet, so that the join leaves
  // count(*) counting lines. The outer one applies the units at 100 yen each: 2 units on 3
  // combinations cost 600, a payout of 1,500 on one of them gives 3,000, and one refunded
  // combination gives back 200. The coalesce is there because a sum over no payouts is NULL. Type
  // 3 is refunded by bracket: 4-5 when bracket 4 or 5 is flagged under kind 1, 4-4 only when 4 is
  // flagged under kind 2.
  Peer::Statement query = peer.Prepare(R"(
    SELECT b.race, count(*), sum(b.combinations), sum(100 * b.units * b.combinations), sum(b.units * x.pay),
           sum(100 * b.units * x.refunds)
    FROM bets b JOIN (
      SELECT c.bet AS bet,
             sum(coalesce((SELECT sum(p.pay) FROM payouts p WHERE p.race = c.race AND p.type = c.type
                           AND p.k1 = c.k1 AND p.k2 = c.k2 AND p.k3 = c.k3), 0)) AS pay,
             sum(EXISTS (SELECT 1 FROM refundtypes f WHERE f.race = c.race AND f.type = c.type)
                 AND EXISTS (SELECT 1 FROM refunded r WHERE r.race = c.race AND (
                   (c.type <> 3 AND r.kind = 0 AND r.number IN (c.k1, c.k2, c.k3))
                   OR (c.type = 3 AND c.k1 = c.k2 AND r.kind = 2 AND r.number = c.k1)
                   OR (c.type = 3 AND c.k1 <> c.k2 AND r.kind = 1 AND r.number IN (c.k1, c.k2))))) AS refunds
      FROM combos c GROUP BY c.bet) x ON x.bet = b.id
    GROUP BY b.race ORDER BY b.race)");
  std::vector<RaceTotal> totals;
  while (query.Step()) {
    totals.push_back({Sjis(query.Bytes(0)), query.Integer(1), query.Integer(2), query.Integer(3), query.Integer(4),
                      query.Integer(5)});
  }
  return totals;
}

// The bettor's lines, the book of an installation that holds the ten years, and the peer with the payouts.
class Book {
 public:
  // Adds the payout tables to the peer that the cases share. They must not exist yet, so one Book
  // has to be gone before the next is made.
  explicit Book(Decade& decade)
      : services_(decade.Imported().services),
        folder_(services_.config.ProgramFolder + "/TohyoLog"),
        peer_(decade.LoadedPeer()),
        lines_(
            standin::WeekendBets(standin::InventRaces(Decade::World(), Decade::LastDay()), RacesPerDay, LinesPerRace)) {
    AddPayoutTables(peer_);
  }
  // Leaves the shared installation and peer as the next case expects them. The constructor has
  // made the payout tables, but bets and combos exist only if lines were inserted since the last
  // Unsearched, hence their IF EXISTS.
  ~Book() {
    QDir(folder_).removeRecursively();
    peer_.Execute(
        "DROP TABLE IF EXISTS bets; DROP TABLE IF EXISTS combos; DROP TABLE payouts; "
        "DROP TABLE refundtypes; DROP TABLE refunded");
  }

  // As the bettor left it: every line in the raw logs, and nothing in the peer.
  void Unsearched() {
    // The folder goes as a whole, with anything that an earlier search left in it, before the raw
    // logs are written afresh.
    QDir(folder_).removeRecursively();
    EnsureFolder(folder_);
    standin::WriteRawLogs(lines_, folder_);
    peer_.Execute("DROP TABLE IF EXISTS bets; DROP TABLE IF EXISTS combos");
  }
  void Search() { ours_ = book_.Search({Decade::FirstDay(), Decade::LastDay()}, std::nullopt); }
  void Total() { theirs_ = TotalByRace(peer_); }
  void InsertAndTotal() {
    InsertLines(peer_, lines_);
    Total();
  }

  void RequireTheSame(const char* name) const {
    // Compares the results of the last run of each side. Payout and refund must not be zero, or
    // two sides that both missed them would pass as equal.
    if (ours_.details.size() != lines_.size() || TotalsOf(ours_) != theirs_ || ours_.totals.payout == 0 ||
        ours_.totals.refund == 0)
      throw std::runtime_error(std::string(name) + ": the two sides differ");
    std::fprintf(stderr, "%s: %zu lines of %zu races, %s yen paid, %s refunded\n", name, lines_.size(),
                 ours_.races.size(), qUtf8Printable(FormatThousands(ours_.totals.payout)),
                 qUtf8Printable(FormatThousands(ours_.totals.refund)));
  }

 private:
  // The order of these members matters: they are initialised as declared, folder_ reads services_,
  // and book_ is built from both.
  const Services& services_;
  const QString folder_;
  Peer& peer_;
  const std::vector<standin::BoughtLine> lines_;
  ShushiBook book_{services_, folder_};
  ShushiResult ours_;
  std::vector<RaceTotal> theirs_;
};

// Unsearched runs untimed before each run of either side, so that each search starts from the raw
// logs and each insert finds no tables.
const Case BookFirstSearch("book-first-search", 1.0, [](Decade& decade) {
  Book book(decade);
  const Figures figures =
      BestInTurns([&] { book.Search(); }, [&] { book.InsertAndTotal(); }, [&] { book.Unsearched(); });
  book.RequireTheSame("book-first-search");
  return figures;
});

const Case BookSearch("book-search", 0.5, [](Decade& decade) {
  Book book(decade);
  book.Unsearched();
  // This first search and the insert below are not timed. They leave the book searched once and
  // the peer's tables filled, so that the turns compare a repeated search with the query alone.
  book.Search();
  book.InsertAndTotal();
  const Figures figures = BestInTurns([&] { book.Search(); }, [&] { book.Total(); });
  book.RequireTheSame("book-search");
  return figures;
});

}  // namespace
}  // namespace bench
