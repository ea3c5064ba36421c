/*
 * Gives the betting tests a user's hands and three witnesses of a vote. The helpers choose a bet,
 * tick horses and press buttons on the card or in the navigation; the witnesses read the
 * navigation's grid, the sellers' ledgers and the bet logs. Each witness reduces what it finds to
 * sorted ticket texts, so tests can compare them directly. The ledger and log readers remember how
 * far they have read, so each call reports what was added since the one before.
 */
#include "tests/betting/ui/BettingFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "sorvane/betting/BetLog.h"
#include "sorvane/betting/ShushiBook.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/CommaList.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/race/ui/DenmaGrid.h"
#include "standin/link/RakutenLedger.h"

namespace sorvane {
namespace {

// Grid, sellers and logs may list the same tickets in different orders; sorting makes the lists
// comparable and keeps duplicates.
QStringList Sorted(QStringList tickets) {
  tickets.sort();
  return tickets;
}

// The items from `seen` on, which then counts them too.
template <class Item>
std::vector<Item> Unseen(const std::vector<Item>& items, std::size_t& seen) {
  // exchange yields the old count while storing the new one: with 2 seen and 5 items, items 2 to 4
  // are returned and `seen` becomes 5. The source may only grow between calls.
  return {items.begin() + std::exchange(seen, items.size()), items.end()};
}

}  // namespace

// Must join its parts just as ListedTickets joins the grid's cells, since the results are compared
// as strings.
QString TicketText(Kakeshiki type, const Kumiban& kumiban, Yen stake) {
  return KakeshikiName(type) + ' ' + KumibanText(type, kumiban.first, kumiban.second, kumiban.third) + ' ' +
         QString::number(stake);
}

BettingFixture::BettingFixture() : BettingFixture(SmallWorld(FixedClock().Today(), 7)) {}

BettingFixture::BettingFixture(const standin::WorldOptions& options) : ImportedSandbox(options, FixedClock().now) {
  ipat.EnterAccount(config);
  SetLink(LinkKind::Regional, "Balance", "1000000000");
  // The window takes ownership of the card here. It must also be shown, because SetChecked passes
  // over invisible boxes and ClickCell needs laid-out cells.
  window.setCentralWidget(card);
  window.resize(1016, 740);
  window.show();
}

RaceKey BettingFixture::LargestRace(LinkKind link) const {
  standin::Race largest;
  for (const standin::Race& race : Races()) {
    const bool wanted = race.date == clock.Today() && IsRegionalJo(race.joCode) == (link == LinkKind::Regional);
    // Strictly greater, so the first of several equally large races wins.
    if (wanted && race.runners.size() > largest.runners.size()) largest = race;
  }
  return RaceKey::Parse(largest.Key());
}

void BettingFixture::ShowRace(const RaceKey& key) {
  card->SetRaceTable({{key}});
  card->ShowRace(0);
}

Grid& BettingFixture::NaviGrid() const { return Find<Grid>("grdNavi"); }

void BettingFixture::Choose(Kakeshiki type, Hoshiki method) {
  const std::pair<const char*, int> choices[] = {{"cboKakeshiki", static_cast<int>(type)},
                                                 {"cboHoshiki", static_cast<int>(method)}};
  // Setting an index that is already current emits no change signal; going through entry 0 makes a
  // repeated choice of a later type take effect again. The method is looked up after the type is
  // set, in whatever list that leaves.
  Find<QComboBox>("cboKakeshiki").setCurrentIndex(0);
  for (const auto& [name, code] : choices) Find<QComboBox>(name).setCurrentIndex(Find<QComboBox>(name).findData(code));
}

void BettingFixture::ClickCell(Grid& grid, int row, int column) {
  const QModelIndex cell = grid.Cells().index(row, column);
  grid.scrollTo(cell);
  // A cell may be partly cut off at the edge, so the click goes to the middle of its visible part.
  const QRect visible = grid.visualRect(cell) & grid.viewport()->rect();
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, visible.center());
}

void BettingFixture::Tick(int leg, NumberSet horses) {
  for (const int horse : horses) ClickCell(card->MainGrid(), horse - 1, DenmaGrid::FirstLeg + leg);
}

// Clicks instead of setting the state, so the handlers of a user's click run. A hidden box is left
// as it is, without complaint.
void BettingFixture::SetChecked(const char* name, bool checked) {
  auto& box = Find<QAbstractButton>(name);
  if (box.isVisible() && box.isChecked() != checked) box.click();
}

// The same card button votes at once or opens the navigation, depending on chkTenkai; Expand is
// the other case. The search is limited to the card because the navigation has a btnTohyo too.
void BettingFixture::VoteOnCard(Yen stake) {
  SetChecked("chkTenkai", false);
  Find<QLineEdit>("edtHaibunTanka", card).setText(QString::number(stake));
  Find<QAbstractButton>("btnTohyo", card).click();
}

void BettingFixture::Expand() {
  SetChecked("chkTenkai", true);
  Find<QAbstractButton>("btnTohyo", card).click();
}

void BettingFixture::ClickInNavigation(const char* button) { Find<QAbstractButton>(button, &Navigation()).click(); }

void BettingFixture::AllocateEqualStakes(Yen stake) {
  SetChecked("radHaibunKinto", true);
  Find<QLineEdit>("edtHaibunTanka", &Navigation()).setText(QString::number(stake));
  ClickInNavigation("btnHaibun");
}

QStringList BettingFixture::ListedTickets() const {
  const GridModel& cells = NaviGrid().Cells();
  QStringList tickets;
  for (int row = 0; row < cells.rowCount(); ++row) {
    // Column 1 is the tick. A row without a stake yet gives a text that ends in a space.
    if (cells.IsChecked(row, 1)) tickets << cells.Text(row, 2) + ' ' + cells.Text(row, 3) + ' ' + cells.Text(row, 5);
  }
  return Sorted(tickets);
}

QStringList BettingFixture::NewlySold(const RaceKey& race) {
  QStringList tickets;
  // One ledger entry can hold several tickets, each at the full stake of the entry.
  for (const standin::IpatBet& bet : Unseen(ipat.server.Ledger(), ipatSeen_)) {
    EXPECT_EQ(std::pair(bet.venue, bet.race), std::pair(race.joCode, race.raceNum));
    for (const auto& [first, second, third] : bet.tickets)
      tickets << TicketText(static_cast<Kakeshiki>(bet.type), {first, second, third}, bet.stake);
  }
  const standin::RakutenLedger rakuten(FolderOf(LinkKind::Regional));
  for (const standin::RakutenTicket& sold : Unseen(rakuten.Tickets(), rakutenSeen_)) {
    // The ledger has month and day as one number: 1 June is 601.
    EXPECT_EQ(std::tuple(sold.monthDay, sold.joCode, sold.raceNumber),
              std::tuple(race.date.month() * 100 + race.date.day(), race.joCode, race.raceNum));
    tickets << TicketText(sold.type, {sold.numbers[0], sold.numbers[1], sold.numbers[2]}, sold.yen);
  }
  return Sorted(tickets);
}

QStringList BettingFixture::NewlyLogged(const RaceKey& race) {
  QStringList tickets;
  for (const QString& name : ListFiles(BetLogFolder(config))) {
    // A log file not met before starts at count 0, so its lines are all new.
    for (const Sjis& line : Unseen(ReadLines(BetLogFolder(config) + '/' + name), logLinesSeen_[name])) {
      using namespace BetLogField;
      const QStringList fields = SplitCommaList(line.ToText());
      EXPECT_EQ(fields[RaceDate] + fields[JoCode] + fields[RaceNo], race.Bytes().ToText());
      const auto type = static_cast<Kakeshiki>(fields[Type].toInt());
      const Legs legs = LegsOfFlags(Sjis::FromText(fields[LegFlags]));
      // A logged line can stand for several combinations, as with a box. Each costs the line's
      // units times BetUnit.
      for (const Kumiban& kumiban : ShushiBook::ExpandKaime(type, fields[Method], fields[Multi] == "1", legs))
        tickets << TicketText(type, kumiban, fields[Units].toInt() * BetUnit);
    }
  }
  return Sorted(tickets);
}

}  // namespace sorvane
