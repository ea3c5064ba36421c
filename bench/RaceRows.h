#pragma once

#include <vector>

#include "bench/Peer.h"
#include "sorvane/foundation/Record.h"

namespace bench {

// What a pass over all races has met, so that the two sides can be compared.
struct Work {
  int runners = 0;
  int pastRuns = 0;
  int pricedRaces = 0;  // with odds and payouts

  bool operator==(const Work&) const = default;
};

// SQLite fetching what an analysis of `races` reads: race, odds and payouts, entries, horses and pedigrees, past runs.
Work FetchAll(Peer& peer, const std::vector<sorvane::IndexLine>& races);

}  // namespace bench
