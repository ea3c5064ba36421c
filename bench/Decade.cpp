/*
 * Publishes a generated feed once, moves what is later than the last night into a feed of its own,
 * and serves either one to a program folder by switching a symbolic link. The split is done in the
 * constructor, so an installation made afterwards sees the ten years alone. The shared
 * installation, its added odds, the reference tables and the peer are made on first request and
 * kept. Installation and peer are filled from the same feed, which is what lets the cases compare
 * their results.
 */
#include "bench/Decade.h"

#include <QDir>

#include "bench/FullTables.h"
#include "platform/DataLink.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "standin/install/Imports.h"
#include "standin/racing/Feed.h"
#include "standin/racing/Venues.h"

namespace bench {
namespace {

constexpr std::array DataSpecs{"RACE", "DIFN", "BLDN"};

QString CentralLinkOf(const QString& programFolder) { return programFolder + "/links/" + platform::JVLinkIdentifier; }

void Link(const QString& target, const QString& path) {
  sorvane::EnsureFolder(QFileInfo(path).path());
  // QFile::link fails on a name that exists. Removing the old link leaves its target alone, which
  // is how Serve can switch feeds.
  QFile::remove(path);
  QFile file(target);
  if (!file.link(path)) throw sorvane::FileError(file);
}

}  // namespace

Decade::Decade(const QString& folder) : folder_(folder) {
  // Seven days beyond the clock: the ten years end on 31 December 2023 and the feed on 7 January
  // 2024.
  standin::PublishRacing(World(), clock_.Now().addDays(7), folder_ + "/years");
  for (const QString dataSpec : DataSpecs) {
    const QString week = CentralLinkOf(folder_ + "/week") + '/' + dataSpec;
    sorvane::EnsureFolder(week);
    for (const auto& later : Feed().StoredFiles(dataSpec, sorvane::TimeStamp(clock_.Now()))) {
      QFile file(later.path);
      // Moved, not copied, so that a set-up from the ten years cannot fetch the extra week.
      if (!file.rename(week + '/' + later.name)) throw sorvane::FileError(file);
    }
  }
}

standin::LinkFolder Decade::Feed() const { return standin::LinkFolder(CentralLinkOf(folder_ + "/years")); }

QString Decade::KeptFile(const QString& name) const { return QFileInfo(folder_).path() + '/' + name; }

void Decade::Serve(const QString& feed, const QString& programFolder) const {
  Link(CentralLinkOf(folder_ + '/' + feed), CentralLinkOf(programFolder));
}

std::unique_ptr<standin::Installation> Decade::Install(const QString& name) const {
  const QString programFolder = folder_ + "/installations/" + name;
  // Removes the links in the folder but does not follow them, so the feed survives.
  QDir(programFolder).removeRecursively();
  Link(STANDIN_PLUGIN, CentralLinkOf(programFolder) + ".so");
  Serve("years", programFolder);
  sorvane::RewriteFile(programFolder + "/Data/Kijun.DAT", standin::ReferenceTimes());
  return std::make_unique<standin::Installation>(programFolder, clock_);
}

void Decade::ServeOneMoreWeek(standin::Installation& installation) const {
  Serve("week", installation.config.ProgramFolder);
}

std::unique_ptr<Peer> Decade::EmptyPeer(const QString& name) const {
  const QString path = folder_ + '/' + name + ".sqlite";
  QFile::remove(path);
  return std::make_unique<Peer>(path);
}

standin::Installation& Decade::Imported() {
  if (!imported_) {
    imported_ = Install("shared");
    standin::RunSetup(sorvane::LinkKind::Central, imported_->services);
  }
  return *imported_;
}

standin::Installation& Decade::ImportedWithQuinellaOdds() {
  standin::Installation& installation = Imported();
  if (quinellaOdds_) return installation;
  sorvane::TReadStructure& store = installation.services.store;
  // The new record wins over one already stored under its key.
  const auto replaces = [](sorvane::SjisView, sorvane::SjisView) { return true; };
  for (const standin::Race& race : standin::InventRaces(World(), LastDay())) {
    const sorvane::Sjis record = standin::FinalOddsRecord(race, 2);
    if (!record.empty()) store.Merge(sorvane::RecordKind::O2, record, replaces);
  }
  store.Flush();
  // Set after the flush, so that a call which throws midway is done again by the next.
  quinellaOdds_ = true;
  return installation;
}

const sorvane::ReferenceTables& Decade::FullTables() {
  if (!fullTables_) {
    const sorvane::Services& services = Imported().services;
    fullTables_ = std::make_unique<sorvane::ReferenceTables>(services);
    LoadFullTables(services, *fullTables_);
  }
  return *fullTables_;
}

Peer& Decade::LoadedPeer() {
  if (!loadedPeer_) {
    loadedPeer_ = EmptyPeer("shared");
    loadedPeer_->Load(Feed());
    // Lets SQLite read up to 2 GB of the file through a memory map instead of copying pages by
    // read calls.
    loadedPeer_->Execute("PRAGMA mmap_size = 2000000000");
  }
  return *loadedPeer_;
}

}  // namespace bench
