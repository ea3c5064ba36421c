/*
 * Lays out what the record writers share: the blank record with its head, and the fields whose
 * form depends on the circuit. A writer starts from BlankRecord and puts its own fields over the
 * blanks, so whatever it leaves out stays blank. Ban'ei weights and moisture go out in
 * hexadecimal, other circuits' figures in decimal.
 */
#include "standin/racing/Records.h"

#include <cstdlib>

#include "sorvane/foundation/RecordLayouts.h"

namespace standin {

using sorvane::Field;

namespace {

void PutDate(Sjis& record, Field field, QDate date) {
  record.PutNumber(field, date.year() * 10000 + date.month() * 100 + date.day());
}

// In capitals and filled up with zeros: 1000 in three bytes gives 3E8.
void PutHexadecimal(Sjis& record, Field field, int number) {
  record.Put(field, Sjis::FromText(QString::number(number, 16).toUpper().rightJustified(field.length, '0')));
}

void PutKilograms(Sjis& record, Field field, const Race& race, int kilograms) {
  if (race.circuit == CircuitKind::Banei) return PutHexadecimal(record, field, kilograms);
  record.PutNumber(field, kilograms);
}

}  // namespace

Sjis BlankRecord(SjisView type, int length, SjisView dataKubun, QDate made) {
  namespace Head = sorvane::RecordHead;
  Sjis record(length, ' ');
  record.Put(Head::Type, type);
  record.Put(Head::DataKubun, dataKubun);
  PutDate(record, Head::MakeDate, made);
  // Positions count from 1, so the line end takes the last two bytes of `length`.
  record.Put({length - 1, 2}, sorvane::CrLf);
  return record;
}

Sjis BlankRecord(SjisView type, int length, SjisView dataKubun, QDate made, const Race& race) {
  namespace Head = sorvane::RaceHead;
  Sjis record = BlankRecord(type, length, dataKubun, made);
  PutDate(record, Head::Date, race.date);
  record.PutNumber(Head::JoCode, race.joCode);
  record.PutNumber(Head::Kaiji, race.kaiji);
  record.PutNumber(Head::Nichiji, race.nichiji);
  record.PutNumber(Head::RaceNum, race.number);
  return record;
}

// A scratched runner gets weight 0 and no change. Without an earlier weight the change stays
// blank; an unchanged weight gives 0 with a blank sign.
void PutBodyWeight(Sjis& record, Field weight, Field sign, Field change, const Race& race, const Runner& runner) {
  if (runner.mishap == Mishap::Scratched) {
    record.PutNumber(weight, 0);
    return;
  }
  PutKilograms(record, weight, race, runner.bodyWeight);
  if (runner.lastBodyWeight == 0) return;
  const int gain = runner.bodyWeight - runner.lastBodyWeight;
  if (gain != 0) record.Put(sign, gain > 0 ? SjisView("+") : SjisView("-"));
  PutKilograms(record, change, race, std::abs(gain));
}

void PutBurden(Sjis& record, Field burden, const Race& race, const Runner& runner) {
  // Burdens are kept in tenths of a kilogram: 6000 becomes 600, written as 258.
  if (race.circuit == CircuitKind::Banei) return PutHexadecimal(record, burden, runner.burden / 10);
  record.PutNumber(burden, runner.burden);
}

void PutGoing(Sjis& record, Field goings, const Race& race) {
  if (race.circuit == CircuitKind::Banei) return PutHexadecimal(record, goings, race.going);
  // Central going 2 gives 22, elsewhere 02.
  const int turfGoing = race.circuit == CircuitKind::Central ? race.going : 0;
  record.PutNumber(goings, turfGoing * 10 + race.going);
}

}  // namespace standin
