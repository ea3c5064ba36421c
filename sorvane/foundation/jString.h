#pragma once

#include <string>

#include "platform/ShiftJis.h"
#include "sorvane/foundation/Sjis.h"

// Shift-JIS text taken by characters rather than bytes. For these routines a text ends at its first zero byte. Views
// that they return point into their argument.
namespace sorvane {

using platform::IsSJISLeadByte;
using platform::IsSJISTrailByte;

// The number of characters.
int JLength(SjisView text);
// At most `count` characters from the `start`-th on, counted from 1 (0 counts as 1).
SjisView JCopy(SjisView text, int start, int count);
// The first `count` characters, filled up to that many with half-width blanks.
Sjis JFixLength(SjisView text, int count);
// `text`, `count` times over.
Sjis JDupe(SjisView text, int count);

// Without blanks of either width and control bytes at either end.
SjisView JTrim(SjisView text);

enum class TrimMode { BothEnds, Leading, Trailing, Everywhere };
Sjis JTrimMode(SjisView text, TrimMode mode, bool fullWidthToo);

// Which characters a change of width touches.
enum class WidthOption { Ascii = 1, Katakana = 2, Both = 3 };
// To full width; a voicing mark joins its letter where there is such a character.
Sjis HanToZen(SjisView text, WidthOption option = WidthOption::Both);
// To half width; a character that has no such form stays.
Sjis ZenToHan(SjisView text, WidthOption option = WidthOption::Both);

enum class Conversion { ToFullWidth = 1, ToHalfWidth, ToHiragana, ToKatakana, ToSmallLetters, ToCapitals };
// `text` converted, as far as whole characters fit into `room` bytes. The last two conversions are of full-width
// letters.
Sjis JConvert(SjisView text, int room, WidthOption option, Conversion conversion);

// The same characters as EUC-JP bytes.
std::string SjisToEuc(SjisView text);

}  // namespace sorvane
