#pragma once

#include <span>
#include <string>
#include <string_view>

#include <QString>

namespace platform {

inline constexpr int ShiftJis = 932;
inline constexpr int EucJp = 51932;

// The code pages that the converter serves, in ascending order.
class TSkCharsetList {
 public:
  // How the bytes of a text group into characters; `Other` leaves that to the system.
  enum class Form { DoubleByte, Euc, Other };

  struct Entry {
    int codePage;
    const char* name;  // as iconv knows it
    Form form;
  };

  static std::span<const Entry> Entries();

  // Null for a code page that is not served.
  static const Entry* Find(int codePage);
};

// Shift-JIS and EUC-JP convert by table and give the same characters on every system (～ is U+FF5E, － U+FF0D,
// ∥ U+2225, byte 0x5C the backslash). Bytes that form no character become U+FFFD and the rest of the text is kept.
// Any other code page gives an empty text on failure, and so does one that is not served.
QString CodePageToWide(int codePage, std::string_view bytes);

// The reverse. In Shift-JIS and EUC-JP a character without a code becomes '?'; the other spellings of the
// characters above (U+301C, U+2212, U+2016, the yen sign) are accepted.
std::string WideToCodePage(int codePage, QStringView text);

// Widens ASCII and half-width katakana, joining voicing marks to their letters, and turns hiragana into katakana.
QString ToFullWidthKatakana(QStringView text);

}  // namespace platform
