#pragma once

#include <memory>
#include <span>

#include <QObject>

#include "sorvane/betting/ClassTohyoKaime.h"

namespace sorvane {

class ReferenceTables;
class TfraDenma;
class TRace;
struct DataImports;

// Betting from the race card. The main window makes one before the card shows its first race, and has nothing more to
// connect: the desk puts the bet panel on the card, places its votes, and opens the bet navigation for 展開.
class BettingDesk : public QObject {
  Q_OBJECT

 public:
  BettingDesk(const Services& services, DataImports& imports, const ReferenceTables& tables, TfraDenma& card);

  // Places the lines by the route of the race's venue, after asking for an IPAT account if one is needed and none is
  // active. The main window and all that it owns are disabled meanwhile, so no second vote can begin.
  void Place(const RaceKey& race, std::span<const BetLine> lines);

  // Downloads the race's odds and gives a model that holds them, or null when they cannot be had. The card shows them
  // too if it is on that race; otherwise it stays as it is, ticks and all.
  std::unique_ptr<TRace> FetchOdds(const RaceKey& race);

 private:
  void ShowNavigation();
  bool DownloadOdds(const RaceKey& race);

  const Services services_;
  DataImports& imports_;
  const ReferenceTables& tables_;
  TfraDenma& card_;
};

}  // namespace sorvane
