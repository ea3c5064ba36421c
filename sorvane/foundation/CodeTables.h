#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "sorvane/foundation/RacingRules.h"
#include "sorvane/foundation/Sjis.h"

// The codes that records carry, as the texts that windows show. A code that a table does not know gives an empty text
// unless its comment says otherwise. Race dates are "yyyymmdd".
namespace sorvane {

// Venues. An unknown code gives "？？", or "外" as one character; an unknown name gives 0.
QString JoCodeToName(int joCode);
QString JoCodeToOneCharName(int joCode);
QString JoCodeToTwoCharName(int joCode);
int JoNameToCode(const QString& name);

// Tracks. An unknown name gives 0.
enum class Surface { None = 0, Turf = 1, Dirt = 2, Jump = 3, Banei = 4 };
QString TrackCodeToName(int trackCode);
QString TrackCodeToShortName(int trackCode);
int TrackNameToCode(const QString& name);
Surface TrackKind(int trackCode);
// Turf, Dirt or None; jump races count as turf.
Surface TurfOrDirt(int trackCode);
// The value that belongs to the track's surface; 0 when it is neither turf nor dirt.
int ChooseByTrack(int trackCode, int turfValue, int dirtValue);

// Races.
QString ShubetsuName(int code);
QString RaceSymbolName(SjisView code);  // for race headers
QString RaceSymbolText(SjisView code);  // for past runs
QString GradeName(SjisView code);
QString JuryoName(int code);
// An unknown code gives a full-width blank.
QString WeatherName(int code);
QString BabaJotaiName(int code);

// Race conditions, whose classes were renamed on 1 June 2019. The short names are four columns wide, blank for an
// unknown code.
QString JokenName(int code);
QString JokenNameByDate(int code, SjisView raceDate);
QString JokenLongName(int code, SjisView raceDate);

// Horses.
QString SexName(int code);
QString SexAgeText(int sexCode, int age);
QString CoatColorName(int code);
QString UmaKigoName(int code);  // "？" for an unknown code but 0
QString BlinkerMark(int flag);
// The change of a horse's weight, such as "+4"; "---" when unweighed, "初" on its first run. Empty when `change` is not
// a number.
QString BataijuZogenText(SjisView sign, SjisView change);
QString BataijuZogenTextHex(SjisView sign, SjisView change);

// Results.
QString IjyoName(int code);
QString IjyoNameMultiLine(int code);
// The finishing position in two digits, or the one character that says why there is none.
QString ChakujunText(int position, int ijyoCode);
QString MarginName(SjisView code);
// A run time whose digits are minutes, seconds and tenths: 1234 gives "1:23:4" and 834 tenths.
QString TimeToText(int time);
constexpr int TimeToTenths(int time) { return time - time / 1000 * 400; }
// Prize money, given in units of 100 yen, behind `prefix`; two blanks follow all but "5着". Empty for no prize.
QString PrizeText(const QString& prefix, std::int64_t prize);

// Bets.
QString KakeshikiName(Kakeshiki type);
// A combination such as "03>12".
QString KumibanText(Kakeshiki type, int first, int second = 0, int third = 0);
// ① to ⑱; "－" for any other number.
QString UmabanToCircled(int umaban);
// The numbers of those of 18 flags that are "1", such as "2,10".
QString FlagsToHorseList(SjisView flags);

// Regional racing numbers bet types and methods in its own way. An unknown regional type gives None.
int KakeshikiJraToNar(Kakeshiki type);
Kakeshiki KakeshikiNarToJra(int code);
std::optional<int> HoshikiNarToJra(int code);
// Three regional legs of 24 flags as three central ones of 18, in the order that the central method `hoshiki` wants.
Sjis NarKaimeToJra(int hoshiki, SjisView selection);

// `text` without round and square brackets.
QString RemoveBrackets(QString text);

}  // namespace sorvane
