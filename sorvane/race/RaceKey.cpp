/*
 * Converts a race key to and from the 12 bytes that begin index and meeting-list lines; venue 5
 * and race 11 end them as "0511".
 */
#include "sorvane/race/RaceKey.h"

#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/RecordKind.h"

namespace sorvane {

RaceKey RaceKey::Parse(SjisView key) {
  return {DateOfKey(key[RaceLine::Date]), key[RaceLine::JoCode].ToInt(), key[RaceLine::RaceNum].ToInt()};
}

Sjis RaceKey::Bytes() const { return DateKey(date) + Sjis::FromNumber(joCode, 2) + Sjis::FromNumber(raceNum, 2); }

QString RaceKey::Detail() const {
  return Format("開催日 = %s\r\n競馬場 = %.2d\r\nレース番号 = %d", ShortDateText(date), joCode, raceNum);
}

}  // namespace sorvane
