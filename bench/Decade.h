#pragma once

#include <memory>

#include "bench/Peer.h"
#include "sorvane/race/ReferenceTables.h"
#include "standin/install/Installation.h"
#include "standin/racing/Racing.h"

namespace bench {

// What all cases work on: ten generated years of central racing, with O1 odds only.
class Decade {
 public:
  static QDate FirstDay() { return {2014, 1, 1}; }
  static QDate LastDay() { return {2023, 12, 31}; }
  static standin::WorldOptions World() { return {.firstDay = FirstDay(), .regionalVenues = 0, .banei = false}; }

  // Generates the feed below `folder`, which must be an absolute path and takes everything else too.
  explicit Decade(const QString& folder);

  // An empty program folder whose central link serves the ten years; its clock shows the night of the last day. It
  // replaces the last one of that name, which must be closed by then.
  std::unique_ptr<standin::Installation> Install(const QString& name) const;
  // From now on its link serves the week after the ten years, which a differential run will fetch.
  void ServeOneMoreWeek(standin::Installation& installation) const;
  // A database that holds nothing yet, on the same terms.
  std::unique_ptr<Peer> EmptyPeer(const QString& name) const;
  // The feed of the ten years.
  standin::LinkFolder Feed() const;
  // A file of that name beside the folder that the bench was given, which outlives the run, so that what a case
  // wrote can be compared with what another build of it writes.
  QString KeptFile(const QString& name) const;

  // One of each that holds the ten years, filled on first use. Cases share them, and leave their records as they are
  // but for the odds added below.
  standin::Installation& Imported();
  Peer& LoadedPeer();
  // The same installation, whose races also carry their final 馬連 odds (O2) from now on. The feed, and so every
  // import, stays without them, and a case that reads only win odds reads what it read before.
  standin::Installation& ImportedWithQuinellaOdds();
  // The reference tables of that installation, with the ten years totalled into factor tables at their largest (see
  // LoadFullTables), filled on first use and shared like the rest.
  const sorvane::ReferenceTables& FullTables();

 private:
  class LastNight : public platform::Clock {
   public:
    QDateTime Now() const override { return {LastDay(), QTime(23, 59)}; }
  };

  void Serve(const QString& feed, const QString& programFolder) const;

  const QString folder_;
  const LastNight clock_{};
  std::unique_ptr<standin::Installation> imported_;
  std::unique_ptr<Peer> loadedPeer_;
  std::unique_ptr<sorvane::ReferenceTables> fullTables_;
  bool quinellaOdds_ = false;
};

}  // namespace bench
