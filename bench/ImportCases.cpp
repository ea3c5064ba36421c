// The imports: a set-up of the ten years, its memory, and one more week.
#include <malloc.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "bench/Case.h"
#include "bench/Decade.h"
#include "standin/install/Imports.h"

namespace bench {
namespace {

using sorvane::LinkKind;
using sorvane::RecordKind;

constexpr int Rounds = 3;
constexpr double Megabyte = 1024 * 1024;
constexpr double HeapLimitMegabytes = 256;

// Nobody is to pay for writing out what was done before.
double SecondsOnIdleDisk(const auto& work) {
  sync();
  return Seconds(work);
}

double SetupSeconds(standin::Installation& installation) {
  return SecondsOnIdleDisk([&] { standin::RunSetup(LinkKind::Central, installation.services); });
}

std::int64_t CountOf(standin::Installation& installation, RecordKind kind) {
  return std::ssize(installation.store.ListIndex(kind, {}));
}

void RequireSameRecords(standin::Installation& installation, Peer& peer) {
  for (const RecordKind kind : sorvane::IndexedKinds) {
    const std::string table = sorvane::FormatOf(kind == RecordKind::SD ? RecordKind::SE : kind).name;
    Peer::Statement count = peer.Prepare("SELECT count(*) FROM " + table);
    if (!count.Step() || count.Integer(0) != CountOf(installation, kind))
      throw std::runtime_error("the two sides hold different numbers of " + table + " records");
  }
}

// Each side's best of some rounds, taken in turns so that a busy spell of the machine meets both.
Figures BestOf(const auto& round) {
  Figures best = round();
  for (int done = 1; done < Rounds; ++done) {
    const Figures figures = round();
    best = {std::min(best.ours, figures.ours), std::min(best.peer, figures.peer)};
  }
  return best;
}

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
}

// The most that `work` adds to the heap. It is looked at every millisecond, in which only a few megabytes can be
// filled.
double PeakHeapMegabytes(const auto& work) {
  const double before = HeapMegabytes();
  double peak = before;
  {
    const std::jthread watcher([&peak](const std::stop_token& stop) {
      for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(1)))
        peak = std::max(peak, HeapMegabytes());
    });
    work();
  }
  return peak - before;
}

const Case SetupImport("setup-import", 1.0, [](Decade& decade) {
  return BestOf([&] {
    const auto installation = decade.Install("import");
    const auto peer = decade.EmptyPeer("import");
    const Figures figures{SetupSeconds(*installation), SecondsOnIdleDisk([&] { peer->Load(decade.Feed()); })};
    RequireSameRecords(*installation, *peer);
    return figures;
  });
});

const Case WeekImport("week-import", 0.1, [](Decade& decade) {
  return BestOf([&] {
    const auto installation = decade.Install("import");
    const double setup = SetupSeconds(*installation);
    const std::int64_t races = CountOf(*installation, RecordKind::RA);
    decade.ServeOneMoreWeek(*installation);
    const double week = SecondsOnIdleDisk([&] { standin::RunDifferential(LinkKind::Central, installation->services); });
    if (CountOf(*installation, RecordKind::RA) == races) throw std::runtime_error("the week brought no race");
    return Figures{week, setup};
  });
});

const Case SetupMemory("setup-memory", 1.0, [](Decade& decade) {
  const auto installation = decade.Install("import");
  const double peak = PeakHeapMegabytes([&] { standin::RunSetup(LinkKind::Central, installation->services); });
  return Figures{peak, HeapLimitMegabytes, "MB"};
});

}  // namespace
}  // namespace bench
