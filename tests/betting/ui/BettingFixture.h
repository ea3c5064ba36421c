#pragma once

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <QMainWindow>

#include "sorvane/betting/ui/BettingDesk.h"
#include "sorvane/import/DataImport.h"
#include "sorvane/race/ReferenceTables.h"
#include "sorvane/race/ui/FrameDenma.h"
#include "tests/platform/OwnUserFolder.h"
#include "tests/support/ipat/IpatDesk.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {

class Grid;

// One combination with its stake, as in "馬単 03>12 200". Every witness of a vote is read into these.
QString TicketText(Kakeshiki type, const Kumiban& kumiban, Yen stake);

// The real race card and betting windows on a racing Saturday, before both stand-in sellers, and a user to work them.
// The IPAT account is entered, and every confirmation window is confirmed.
class BettingFixture : public testing::Test, protected ImportedSandbox {
 protected:
  BettingFixture();
  // In another world, at the same moment.
  explicit BettingFixture(const standin::WorldOptions& options);

  // Today's race with the most runners among the central or the regional ones.
  RaceKey LargestRace(LinkKind link) const;
  void ShowRace(const RaceKey& key);

  // The control of that name, on the card or in the navigation, which must exist.
  template <class Control>
  Control& Find(const char* name, const QWidget* within = nullptr) const {
    auto* control = (within ? within : &window)->findChild<Control*>(name);
    if (!control) throw std::logic_error(name);
    return *control;
  }
  QWidget& Navigation() const { return Find<QWidget>("frmBakenNavi"); }
  Grid& NaviGrid() const;

  void Choose(Kakeshiki type, Hoshiki method = Hoshiki::Normal);
  void ClickCell(Grid& grid, int row, int column);
  // Clicks the boxes of these horses in the card's column of that index among the three for horses.
  void Tick(int leg, NumberSet horses);
  void SetChecked(const char* name, bool checked);
  void VoteOnCard(Yen stake);
  // Hands the card's selection to the navigation.
  void Expand();
  void ClickInNavigation(const char* button);
  void AllocateEqualStakes(Yen stake);

  // Each of these gives tickets, sorted.

  // The navigation's selected rows.
  QStringList ListedTickets() const;
  // What the two sellers have sold since the last call. It must all be for `race`.
  QStringList NewlySold(const RaceKey& race);
  // What the bet logs have gained since the last call, as the bet history expands it. It must all be for `race`.
  QStringList NewlyLogged(const RaceKey& race);

  platform::OwnUserFolder userFolder;
  IpatDesk ipat{{.balance = 1'000'000'000}};
  ReferenceTables tables{services};
  DataImports imports{services};
  QMainWindow window;
  TfraDenma* card = new TfraDenma(services, tables, imports);
  BettingDesk desk{services, imports, tables, *card};

 private:
  std::size_t ipatSeen_ = 0;
  std::size_t rakutenSeen_ = 0;
  std::map<QString, std::size_t> logLinesSeen_;
};

}  // namespace sorvane
