// Puts invented racing where the stand-in links serve it from.
#pragma once

#include "standin/racing/Racing.h"

namespace standin {

// Brings the two links' folders under `programFolder` up to the moment `now`, and returns the races of today and
// tomorrow. Called again with a later moment it adds what has happened since; files that are there stay as they are.
//
//   on the eve, 00:00   RACE: the card and early odds, unless the results are out already
//                       DIFN: the day's new horses; BLDN, of the central link: their pedigrees
//   on the eve, 23:30   CHAN: code changes
//   on the day, 23:00   RACE: results, payouts and final odds
//
// The real-time data of today and tomorrow are written anew each time: 0B15 cards and results, 0B12 results (from five
// minutes after the start), 0B11 body weights (from an hour before), 0B14 weather and changes, and 0B30 odds.
//
// Throws sorvane::FileError.
std::vector<Race> PublishRacing(const WorldOptions& options, const QDateTime& now, const QString& programFolder);

// The odds record O`kind` of a race as the stored data carry it once the results are out; empty when the bet types
// of that record are not sold. A feed that publishes only O1 leaves the others to be added this way.
Sjis FinalOddsRecord(const Race& race, int kind);

// The meeting list that names these races.
Sjis MeetingList(const std::vector<Race>& races);

}  // namespace standin
