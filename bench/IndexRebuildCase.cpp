// index-rebuild: the rebuild of every kind's index from the sorted data files, against SQLite's REINDEX of the same
// tables.
#include <unistd.h>

#include <stdexcept>

#include "bench/Case.h"
#include "bench/Decade.h"
#include "sorvane/foundation/ClassMakeIndex.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/RunMonitor.h"

namespace bench {
namespace {

using namespace sorvane;

// The tables that hold the indexed kinds; SE's table also stands for SD, its runners by day.
constexpr const char* Reindex = "REINDEX ra; REINDEX hr; REINDEX se; REINDEX um; REINDEX sk; REINDEX hn";

void RequireEveryRecordIndexed(TReadStructure& store, Peer& peer) {
  for (const RecordKind kind : IndexedKinds) {
    const std::string table = FormatOf(kind == RecordKind::SD ? RecordKind::SE : kind).name;
    Peer::Statement count = peer.Prepare("SELECT count(*) FROM " + table);
    if (!count.Step() || count.Integer(0) != std::ssize(store.ListIndex(kind, {})))
      throw std::runtime_error("index-rebuild: the index of " + table + " lacks records");
  }
}

Figures MeasureIndexRebuild(Decade& decade) {
  TReadStructure& store = decade.Imported().services.store;
  Peer& peer = decade.LoadedPeer();
  RunMonitor unwatched;
  const auto rebuild = [&] {
    for (const RecordKind kind : IndexedKinds) store.RequestRebuild(kind);
    TMakeIndex(store, unwatched).MakeIndexFiles();
  };
  // Nobody is to pay for writing out what was done before.
  const Figures figures = BestInTurns(
      rebuild, [&] { peer.Execute(Reindex); }, [] { sync(); });
  RequireEveryRecordIndexed(store, peer);
  return figures;
}

const Case IndexRebuild("index-rebuild", 0.5, MeasureIndexRebuild);

}  // namespace
}  // namespace bench
