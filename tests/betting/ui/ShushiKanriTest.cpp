#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "sorvane/betting/ui/FormShushiKanri.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/ui/Grid.h"
#include "standin/racing/Market.h"
#include "tests/betting/ui/BettingFixture.h"

namespace sorvane {
namespace {

using enum Kakeshiki;

// A bet as the user places it, and what the truth of its race makes of it.
struct Placed {
  const standin::Race* race;
  Kakeshiki type;
  Hoshiki method;
  Legs legs;
  Yen stake;  // on each combination
};

struct Outcome {
  Yen purchase = 0;
  Yen payout = 0;
  Yen refund = 0;
};

// Worked out from the races themselves, not from the records that the program imported.
Outcome OutcomeOf(const std::vector<Placed>& bets) {
  Outcome outcome;
  for (const Placed& bet : bets) {
    const standin::Market market(*bet.race, standin::Market::Moment::Start);
    for (const Kumiban& kumiban : CombinationsOf({bet.type, bet.method, bet.legs})) {
      outcome.purchase += bet.stake;
      const std::array numbers{kumiban.first, kumiban.second, kumiban.third};
      const bool refunded = std::ranges::any_of(std::span(numbers).first(LegCount(bet.type)),
                                                [&](int horse) { return !bet.race->runners[horse - 1].Starts(); });
      if (refunded) outcome.refund += bet.stake;
      for (const standin::Payout& payout : market.Payouts(bet.type)) {
        const Kumiban paid{payout.numbers[0], payout.numbers[1], payout.numbers[2]};
        if (NormalKumiban(bet.type, paid) == kumiban) outcome.payout += payout.yen * bet.stake / BetUnit;
      }
    }
  }
  return outcome;
}

// The bytes of `text` as files may keep it: as it is, and in UTF-16.
std::vector<QByteArray> Spellings(const QString& text) {
  return {text.toLatin1(), QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)};
}

class ShushiKanriTest : public BettingFixture {
 protected:
  // A world with dead heats for first place among the central races of today and tomorrow.
  static standin::WorldOptions World() {
    standin::WorldOptions world = SmallWorld(FixedClock().Today(), 7);
    world.seed = 20;
    world.mishapFactor = 20;
    return world;
  }

  ShushiKanriTest() : BettingFixture(World()) {
    const QDate today = clock.Today();
    for (const standin::Race& race : races) {
      if (IsRegionalJo(race.joCode) || race.date < today) continue;
      // Tomorrow's scratches are not known yet, so a bet on such a horse is bought and then refunded.
      const bool hasScratch = std::ranges::any_of(race.runners, [](const auto& runner) { return !runner.Starts(); });
      if (!refunded && race.date == today.addDays(1) && hasScratch) refunded = &race;
      const auto winners = std::ranges::count_if(race.runners, [](const auto& runner) { return runner.chakujun == 1; });
      if (!deadHeat && winners == 2) deadHeat = &race;
    }
  }

  void Vote(const Placed& bet) {
    ShowRace(RaceKey::Parse(bet.race->Key()));
    Choose(bet.type, bet.method);
    // The partners of a nagashi stand in the card's second column.
    const bool nagashi = bet.method == Hoshiki::Nagashi;
    for (int leg = 0; leg < MaxLegs; ++leg) Tick(nagashi && leg == 2 ? 1 : leg, bet.legs[leg]);
    VoteOnCard(bet.stake);
    const QStringList sold = NewlySold(RaceKey::Parse(bet.race->Key()));
    ASSERT_EQ(sold.size(), std::ssize(CombinationsOf({bet.type, bet.method, bet.legs})));
  }
  void Type(const char* name, const QString& text) { Find<QLineEdit>(name, history).setText(text); }
  QString Total(int column) const { return Find<Grid>("grdGokei", history).Cells().Text(0, column); }

  // Every file of the folder, and of those below it.
  static QStringList FilesBelow(const QString& folder) {
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
      files << it.next();
    return files;
  }

  const std::vector<standin::Race> races = Races();
  const standin::Race* refunded = nullptr;
  const standin::Race* deadHeat = nullptr;
  TfrmShushiKanri* history = nullptr;
};

TEST_F(ShushiKanriTest, FromTheTicksToTheBalanceWithADeadHeatAndARefund) {
  ASSERT_TRUE(refunded && deadHeat);
  std::vector<int> scratched, starters;
  for (const standin::Runner& runner : refunded->runners)
    (runner.Starts() ? starters : scratched).push_back(runner.umaban);
  std::vector<int> winners;
  for (const standin::Runner& runner : deadHeat->runners)
    if (runner.chakujun == 1) winners.push_back(runner.umaban);

  const std::vector<Placed> bets{
      {refunded, Tansho, Hoshiki::Normal, {NumberSet{scratched[0]}}, 300},
      {refunded, Umaren, Hoshiki::Nagashi, {NumberSet{scratched[0]}, {}, NumberSet{starters[0], starters[1]}}, 200},
      {refunded, Wide, Hoshiki::Box, {NumberSet{starters[0], starters[1], starters[2]}}, 100},
      {deadHeat, Tansho, Hoshiki::Normal, {NumberSet{winners[0]}}, 500},
      {deadHeat, Tansho, Hoshiki::Normal, {NumberSet{winners[1]}}, 100},
      {deadHeat, Umatan, Hoshiki::Normal, {NumberSet{winners[0]}, NumberSet{winners[1]}}, 100},
  };
  for (const Placed& bet : bets) ASSERT_NO_FATAL_FAILURE(Vote(bet));

  // The payouts come in with the next start after the races.
  AdvanceTo({refunded->date.addDays(1), QTime(9, 0)});
  history = new TfrmShushiKanri(services, &window);
  const QDate first = std::min(refunded->date, deadHeat->date);
  Type("edtYY1", QString::number(first.year()));
  Type("edtMM1", QString::number(first.month()));
  Type("edtDD1", QString::number(first.day()));
  Find<QCheckBox>("chkKaisaiYMDRange", history).click();
  Type("edtYY2", QString::number(refunded->date.year()));
  Type("edtMM2", QString::number(refunded->date.month()));
  Type("edtDD2", QString::number(refunded->date.day()));
  Find<QPushButton>("btnKensaku", history).click();

  const Outcome expected = OutcomeOf(bets);
  ASSERT_GT(expected.refund, 0);
  ASSERT_GT(expected.payout, 0);
  EXPECT_EQ(Total(0), QString::number(refunded == deadHeat ? 1 : 2));
  EXPECT_EQ(Total(1), FormatThousands(expected.purchase));
  EXPECT_EQ(Total(2), FormatThousands(expected.refund));
  EXPECT_EQ(Total(4), FormatThousands(expected.payout));
  EXPECT_EQ(Total(5), FormatThousands(expected.payout + expected.refund - expected.purchase));
  const GridModel& raceRows = Find<Grid>("grdRace", history).Cells();
  int hitRows = 0;
  for (int row = 0; row < raceRows.rowCount(); ++row) hitRows += raceRows.Text(row, 6) == "有";
  EXPECT_GE(hitRows, 1);

  history->close();
  config.SaveConfig();

  // No file that the run has left holds a secret code in the clear.
  QStringList files = FilesBelow(config.ProgramFolder) + FilesBelow(QFileInfo(userFolder.Path("")).path());
  files += FilesBelow(IpatDesk::Folder() + "/IpatLog");
  files << IpatDesk::Folder() + "/betgate.ini";
  // The four-digit codes are also looked for, but not among the records of the links, where any four digits occur.
  const QStringList codes{config.IpatInetID, config.IpatKanyushaNo};
  const QStringList numbers{config.IpatAnshoNo, config.IpatParsNo};
  const QRegularExpression linkData("/(Data|links|Sokuho)/");
  for (const QString& path : files) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    const bool isLinkData = path.mid(config.ProgramFolder.size()).contains(linkData);
    for (const QString& secret : isLinkData ? codes : codes + numbers) {
      for (const QByteArray& spelling : Spellings(secret))
        EXPECT_FALSE(bytes.contains(spelling)) << path.toStdString() << " holds " << secret.toStdString();
    }
  }
  const QStringList secrets = codes + numbers;
  for (const QString& secret : secrets) EXPECT_FALSE(LogText().contains(secret));
}

}  // namespace
}  // namespace sorvane
