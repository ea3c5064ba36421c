/*
 * Pins down the text helpers that the record code leans on: byte-addressed Shift_JIS fields,
 * number parsing, the printf-like and digit-pattern formatters, and the character-wise string
 * functions. The tests share no state; most compare a call with a literal result, and tables hold
 * the numeric edge cases. Positions and widths count bytes in the Sjis and Format tests, but
 * characters in the JString ones, so one Japanese character moves the two differently.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/jString.h"
#include "tests/support/Printers.h"

namespace sorvane {
namespace {

Sjis J(const char* text) { return Sjis::FromText(text); }

// Positions start at 1. A field that runs past the end is cut to what exists, so {10, 8} of these
// 11 bytes gives "01", and one wholly outside is empty instead of failing.
TEST(Sjis, FieldsStopAtTheEndOfTheText) {
  const SjisView text = "RA720240601";
  EXPECT_EQ((text[{4, 4}]), "2024");
  EXPECT_EQ((text[{10, 8}]), "01");
  EXPECT_EQ((text[{40, 2}]), "");
  EXPECT_EQ(text.Byte({12, 1}), '\0');
  EXPECT_LT(SjisView("z"), J("亜"));  // bytes compare unsigned
}

// Put fills exactly its field: "12345" is cut to three bytes, and "x" is padded to two. Writing at
// 8 in a six-byte line first fills byte 7 with a blank. A number too wide for its field throws,
// since cutting 100 to two digits would store a wrong value.
TEST(Sjis, PutKeepsEveryOtherByteInItsPlace) {
  Sjis line("abcdef");
  line.Put({2, 3}, "12345");
  line.Put({8, 2}, "x");
  line.PutNumber({10, 3}, 7);
  EXPECT_EQ(line, "a123ef x 007");
  EXPECT_THROW(line.PutNumber({1, 2}, 100), std::out_of_range);
}

TEST(Sjis, ReadsOnlyWholeNumbers) {
  // The fallback is a value that no row parses to, so a refused text cannot be mistaken for a
  // number that was read.
  constexpr int None = -7;
  const std::pair<std::string_view, int> integers[] = {{"007", 7},
                                                       {"  -12", -12},
                                                       {"+3", 3},
                                                       {"$1F", 31},
                                                       {"0x1f", 31},
                                                       {"", None},
                                                       {"  ", None},
                                                       {"12 ", None},
                                                       {"1.5", None},
                                                       {"--1", None},
                                                       {"2147483647", 2147483647},
                                                       {"2147483648", None}};
  for (const auto& [text, value] : integers) EXPECT_EQ(SjisView(text).ToInt(None), value) << text;
  // Reals accept blanks on both sides, whereas an integer with a trailing blank is refused above.
  // The words inf and nan, which the C library parses, must give the fallback here.
  const std::pair<std::string_view, double> reals[] = {{" 12.50 ", 12.5}, {"-.5", -0.5}, {"1,5", None},
                                                       {"inf", None},     {"nan", None}, {"", None}};
  for (const auto& [text, value] : reals) EXPECT_EQ(SjisView(text).ToReal(None), value) << text;
}

TEST(Format, FollowsPrintfWithItsOwnExceptions) {
  // Differs from printf: a plain %6f has two decimals, an integer is accepted for %f, and a lone %
  // at the end is dropped.
  EXPECT_EQ(Format("%6f%%|%4.1f%", 12.5, 3), " 12.50%| 3.0");
  // The sign counts towards a width but not towards a precision, so -4 gives "-04" with %03d and
  // "-004" with %.3d.
  EXPECT_EQ(Format("%.2d|%4d|%-3d|%03d|%+d|%.3d", 5, 500, 1, -4, 2, -4), "05| 500|1  |-04|+2|-004");
  EXPECT_EQ(Format("%.1f", -0.04), "0.0");
  // String widths count Shift_JIS bytes. 東京 takes four, so %-6s adds two blanks, and %.3s keeps
  // only 東 because the third byte would be half a character.
  EXPECT_EQ(Format("第%-6s|%.3s|%3s", "東京", "東京", SjisView("A")), "第東京  |東|  A");
  EXPECT_THROW(Format("%d", 1.5), std::invalid_argument);
  EXPECT_THROW(Format("%d %d", 1), std::invalid_argument);
}

// Halves round away from zero as the decimal is written: 1.005 gives 1.01, although its binary
// value lies slightly below. A result that rounds to zero loses its minus sign.
TEST(Format, DigitPatterns) {
  const std::tuple<const char*, double, const char*> cases[] = {{"0000", 589, "0589"},
                                                                {"00.000", 9.375, "09.375"},
                                                                {"0.0", 2.25, "2.3"},
                                                                {"0.00", 1.005, "1.01"},
                                                                {"#,##0", -999999.5, "-1,000,000"},
                                                                {"#,##0", 0, "0"},
                                                                {"#,", 0, ""},
                                                                {"0.0", -0.01, "0.0"}};
  for (const auto& [pattern, value, text] : cases) EXPECT_EQ(FormatFloat(pattern, value), text);
  EXPECT_EQ(FormatThousands(-123456789012), "-123,456,789,012");
  EXPECT_EQ(FormatFloatText("0.0", u"x"), "");
  EXPECT_EQ(FormatTruncated(2, 2.3456), "2.34");
  // Plain cutting would give 2.39 here. A value this close to the next step goes up to 2.40, while
  // 2.3456 above is still cut and not rounded to 2.35.
  EXPECT_EQ(FormatTruncated(2, 2.3996), "2.40");
}

TEST(Format, NamesAnExceptionByItsClass) {
  EXPECT_EQ(ExceptionClassName(std::out_of_range("index")), "std::out_of_range");
  const std::invalid_argument thrown("pattern");
  // Caught through the base class, the exception must still be named by its dynamic type.
  const std::exception& caught = thrown;
  EXPECT_EQ(ExceptionClassName(caught), "std::invalid_argument");
}

TEST(JString, CountsAndCutsByCharacters) {
  const Sjis text = J("表能馬AB");  // the first two end in the byte of a backslash
  EXPECT_EQ(JLength(text), 5);
  EXPECT_EQ(JCopy(text, 3, 2), J("馬A"));
  // A start of 0 is taken as 1.
  EXPECT_EQ(JCopy(text, 0, 1), J("表"));
  EXPECT_EQ(JCopy(text, 10, 1), "");
  EXPECT_EQ(JFixLength(J("馬A"), 4), J("馬A  "));
  // Three bytes hold 表 and the first half of 能; the stray lead byte counts as one character.
  EXPECT_EQ(JLength(text.View().Left(3)), 2);
  EXPECT_EQ(JLength("AB\0C"), 2);
}

TEST(JString, TrimsWholeCharactersOnly) {
  EXPECT_EQ(JTrim(J("　 \t東 京　\r\n")), J("東 京"));
  EXPECT_EQ(JTrim(J("＝@")), J("＝@"));  // its last two bytes are those of a full-width blank
  // The last argument says whether full-width blanks are trimmed too. With false, the one between
  // 東 and 京 survives even Everywhere.
  EXPECT_EQ(JTrimMode(J(" 東　京 A "), TrimMode::Everywhere, false), J("東　京A"));
  EXPECT_EQ(JTrimMode(J(" A　"), TrimMode::Trailing, true), " A");
}

TEST(JString, ConvertsWidthsAndScripts) {
  // A kana and its following voice mark merge into one character, as ﾂﾞ into ヅ, except ｳﾞ, which
  // stays two. The way back still splits ヴ into ｳﾞ.
  EXPECT_EQ(HanToZen(J("ｶﾞｯｺｳ ﾊﾟｳﾞﾂﾞ-\\~\"馬")), J("ガッコウ　パウ゛ヅ－￥￣”馬"));
  EXPECT_EQ(HanToZen(J("Aｶﾞ"), WidthOption::Ascii), J("Ａｶﾞ"));
  EXPECT_EQ(ZenToHan(J("ガヴポー馬あＡ１　")), J("ｶﾞｳﾞﾎﾟｰ馬あA1 "));
  EXPECT_EQ(ZenToHan(J("Ａガ"), WidthOption::Katakana), J("Ａｶﾞ"));
  // Covers the printable single bytes, 0x20 to 0x7E and then the half-width katakana 0xA1 to 0xDF;
  // the step at 0x7E jumps the gap between them.
  for (int byte = 0x20; byte <= 0xDF; byte = byte == 0x7E ? 0xA1 : byte + 1) {
    const Sjis narrow(1, static_cast<char>(byte));
    EXPECT_EQ(HanToZen(narrow).size(), 2) << byte;
    EXPECT_EQ(ZenToHan(HanToZen(narrow)), narrow);
  }
  EXPECT_EQ(JConvert(J("ァミムンヴ"), 99, WidthOption::Both, Conversion::ToHiragana), J("ぁみむんヴ"));
  // The number limits the result in bytes: seven leave room for three two-byte characters, and the
  // fourth is dropped whole.
  EXPECT_EQ(JConvert(J("ぁみむん"), 7, WidthOption::Both, Conversion::ToKatakana), J("ァミム"));
  EXPECT_EQ(JConvert(J("ＡｚA"), 99, WidthOption::Both, Conversion::ToSmallLetters), J("ａｚA"));
}

}  // namespace
}  // namespace sorvane
