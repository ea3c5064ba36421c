#pragma once

#include <QDate>
#include <QString>

// The codes of IPAT and what they are called on screen. A code that is not known is called "？？".
namespace betgate {

enum Kakeshiki { Tansho = 1, Fukusho, Wakuren, Umaren, Wide, Umatan, Sanrenpuku, Sanrentan };

// How IPAT groups the methods.
enum class MethodClass { Normal, Nagashi, NagashiMulti, Box, Formation };

// IPAT's verdict on one bet.
inline constexpr char16_t StatusNormal = u'1';
inline constexpr char16_t StatusClosed = u'2';
inline constexpr char16_t StatusDosho = u'4';

inline bool IsAcceptedStatus(char16_t status) { return status == StatusNormal || status == StatusDosho; }

QString GetStatusCaption(char16_t status);
QString GetJoName(int joCode);
QString GetKakeshikiName(char16_t kakeshiki);
QString GetHoshikiName(char16_t hoshiki);

// The two characters by which IPAT knows a regional venue; empty for a venue that needs none or is not sold.
QString GetExtraJoSuffix(int joCode);

// Reads a venue or race digit: "1" to "9" and "A" to "C" give 1 to 12, anything else 0.
int HexCodeToInt(char16_t code);

// The day of the week of a race day, "1" for Sunday to "7" for Saturday; empty when there is no such date. Bet lines
// carry no year: it is this year, except that in December a day in January lies ahead.
QString CalcYobiCode(QDate today, int month, int day);

}  // namespace betgate
