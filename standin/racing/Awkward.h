// What real data links send besides the plain records of a day: marks of deletion, resends, repeated odds.
#pragma once

#include <vector>

#include "sorvane/foundation/RecordKind.h"
#include "standin/racing/Racing.h"
#include "standin/racing/Stud.h"

namespace standin {

// What the store must hold under one key once the awkward records of a day are imported: the record that an import of
// the feed day by day keeps, or nothing.
struct LedgerEntry {
  sorvane::RecordKind kind;
  Sjis key;      // as the store finds it: a race key, a horse ID, or a runner's horse ID, race key and horse number
  Sjis record;   // empty when no record may be stored
  bool central;  // sent by the central link, else by the regional one
};

// The key of a ledger entry for the runner record `runner`.
Sjis RunnerKey(SjisView runner);

// The awkward records of one day whose results are out, by record type, and the ledger of what they leave.
//
// In RACE, after the final results: the final race record sent again on its creation date with a changed name; a
// deletion mark for a stored race, for one of its runners and for its odds, and for a race that was never sent; the
// card and entries of a race once more, after its final records; the final odds of a race announced a second time, and
// that second announcement once more with other odds. In DIFN: deletion marks for a horse that is stored and for one
// that never was.
//
// By the merge rules: a deletion mark leaves the stored record alone and stores nothing; of two records with one
// creation date the later stays; an older record, such as a card after the results, leaves the stored one; odds of
// one date go by their announcement time, the first of equal ones staying.
struct AwkwardDay {
  std::vector<std::pair<QString, Sjis>> races;  // "RA", "SE", "O1"
  Sjis horses;                                  // UM, or NU
  std::vector<LedgerEntry> ledger;
};

AwkwardDay AwkwardRecords(const RaceDay& day, const Stud& stud);

// The moment at which the awkward records of a race day are sent, after its final results.
QDateTime AwkwardTime(QDate raceDay);

// The entries of the race of AwkwardRecords whose draw swaps the numbers of its first two runners, as sent before the
// draw (data kind "1", a day before the card) with each other's numbers; empty when that race is not held. Sent at
// PreDrawTime, on the day before the eve.
Sjis PreDrawRecords(const RaceDay& day);
QDateTime PreDrawTime(QDate raceDay);

// The ledger of every awkward day that PublishRacing has sent up to `now`.
std::vector<LedgerEntry> AwkwardLedger(const WorldOptions& options, const QDateTime& now);

}  // namespace standin
