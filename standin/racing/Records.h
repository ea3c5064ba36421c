// Invented racing in the data links' record layouts. Every function gives whole records, back to back.
#pragma once

#include "standin/racing/Racing.h"
#include "standin/racing/Stud.h"

namespace standin {

// How much of a race is known.
enum class Stage {
  Entered,  // the card, as published on the eve
  Run,      // the result, as flashed after the finish
  Final,    // the result, as confirmed at night
};

// A record of blanks with its type, data kind, creation date and CR LF.
Sjis BlankRecord(SjisView type, int length, SjisView dataKubun, QDate made);
// The same, with the race's key.
Sjis BlankRecord(SjisView type, int length, SjisView dataKubun, QDate made, const Race& race);

// Writes a weight in kilograms and its change since the last run, in hexadecimal for ban'ei.
void PutBodyWeight(Sjis& record, sorvane::Field weight, sorvane::Field sign, sorvane::Field change, const Race& race,
                   const Runner& runner);
void PutBurden(Sjis& record, sorvane::Field burden, const Race& race, const Runner& runner);
// `goings` is the turf going followed by the dirt going; for ban'ei they hold the moisture.
void PutGoing(Sjis& record, sorvane::Field goings, const Race& race);

Sjis RaceRecord(const Race& race, Stage stage);     // RA; nothing when the record is lost
Sjis RunnerRecords(const Race& race, Stage stage);  // SE
Sjis PayoutRecord(const Race& race, Stage stage);   // HR; nothing before the race is run
// O1 to O6 by `kind`, as announced at that moment; nothing when the bet type is not sold.
Sjis OddsRecord(const Race& race, int kind, Stage stage, const QDateTime& announced);

Sjis HorseRecord(const Horse& horse, CircuitKind circuit, const Stud& stud, QDate made);  // UM, or NU
Sjis OffspringRecord(const Horse& horse, QDate made);                                     // SK
Sjis BreedingRecord(const BreedingHorse& horse, QDate made);                              // HN
Sjis CodeChangeRecord(const CodeChange& change, QDate made);                              // CD

Sjis WeatherRecord(const Race& race);     // WE, for the race's venue
Sjis BodyWeightRecord(const Race& race);  // WH
Sjis ChangeRecords(const Race& race);     // AV, JC and TC, as far as there are any

}  // namespace standin
