/*
 * Checks the conversion of text between QString and the bytes of a code page in both directions,
 * and the mapping to full-width katakana. Fixed samples pin single characters, a sweep over the
 * two-byte Shift-JIS range pins the whole table, and broken input shows what is marked and what is
 * kept.
 */
#include <gtest/gtest.h>

#include "platform/CodePage.h"

namespace platform {
namespace {

struct Sample {
  const char* text;
  std::string shiftJis;
  std::string eucJp;
};

TEST(CodePage, GivesTheCharactersOfJapaneseWindows) {
  const Sample samples[] = {
      {"", "", ""},
      {"A亜ｱ", "A\x88\x9F\xB1", "A\xB0\xA1\x8E\xB1"},
      {"～－∥￢", "\x81\x60\x81\x7C\x81\x61\x81\xCA", "\xA1\xC1\xA1\xDD\xA1\xC2\xA2\xCC"},
      {"\\~ソ", "\\~\x83\x5C", "\\~\xA5\xBD"},
      {"≒", "\x81\xE0", "\xA2\xE2"},  // has a second code
  };
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.text);
    EXPECT_EQ(CodePageToWide(ShiftJis, sample.shiftJis).toStdString(), sample.text);
    EXPECT_EQ(CodePageToWide(EucJp, sample.eucJp).toStdString(), sample.text);
    EXPECT_EQ(WideToCodePage(ShiftJis, QString(sample.text)), sample.shiftJis);
    EXPECT_EQ(WideToCodePage(EucJp, QString(sample.text)), sample.eucJp);
  }
  // Two codes, EE E0 and FB FC, decode to the same kanji. Encoding must settle on one, FB FC, so
  // bytes may change on a round trip while the text does not.
  EXPECT_EQ(CodePageToWide(ShiftJis, "\xEE\xE0\xFB\xFC\x87\x40").toStdString(), "髙髙①");
  EXPECT_EQ(WideToCodePage(ShiftJis, u"髙①"), "\xFB\xFC\x87\x40");
  // These look-alikes share the bytes of the full-width forms above, and the yen sign becomes a
  // backslash, so decoding does not give them back.
  EXPECT_EQ(WideToCodePage(ShiftJis, u"\u301C\u2212\u2016\u00A5"), "\x81\x60\x81\x7C\x81\x61\\");
}

// The figure is the same on every system, so files written on one read alike on the other.
TEST(CodePage, EveryShiftJisCharacterSurvivesTheRoundTrip) {
  int characters = 0;
  for (int code = 0x8100; code <= 0xFCFF; ++code) {
    const QString text = CodePageToWide(ShiftJis, std::string{static_cast<char>(code >> 8), static_cast<char>(code)});
    // Some pairs are not one character: a first byte such as B1 is a half-width kana by itself, so
    // the pair yields two units and is not counted.
    if (text.size() != 1 || text[0] == QChar::ReplacementCharacter) continue;
    ++characters;
    ASSERT_EQ(CodePageToWide(ShiftJis, WideToCodePage(ShiftJis, text)), text) << code;
  }
  // JIS X 0208, NEC's symbols, the two copies of IBM's kanji, and the user-defined area.
  EXPECT_EQ(characters, 6879 + 83 + 374 + 388 + 1880);
}

TEST(CodePage, MarksWhatItCannotConvertAndKeepsTheRest) {
  EXPECT_EQ(CodePageToWide(ShiftJis, "a\x88").toStdString(), "a\uFFFD");
  // A first byte without a valid second one costs one mark and must not swallow the line end after
  // it. The well-formed but unassigned pair 85 40 also gives one mark, not two.
  EXPECT_EQ(CodePageToWide(ShiftJis, "\x88\r\n\xFF\x85\x40z").toStdString(), "\uFFFD\r\n\uFFFD\uFFFDz");
  EXPECT_EQ(CodePageToWide(EucJp, "\xB0\"\x8F\xB0\xA1\xB0\xA1").toStdString(), "\uFFFD\"\uFFFD亜");
  EXPECT_EQ(CodePageToWide(ShiftJis, std::string_view("a\0b", 3)).size(), 3);
  // The horse is two UTF-16 units but one character, so it gives a single question mark.
  EXPECT_EQ(WideToCodePage(ShiftJis, u"é🐎亜"), "??\x88\x9F");
}

TEST(CodePage, ServesEveryListedCodePageAndNoOther) {
  for (const TSkCharsetList::Entry& entry : TSkCharsetList::Entries()) {
    EXPECT_EQ(WideToCodePage(entry.codePage, u"abc"), "abc") << entry.name;
    EXPECT_EQ(CodePageToWide(entry.codePage, "abc").toStdString(), "abc") << entry.name;
  }
  EXPECT_EQ(WideToCodePage(65001, u"馬"), "馬");
  // Unlike Shift-JIS, which puts in marks, these code pages give an empty result for the whole
  // text when a part cannot be converted.
  EXPECT_EQ(WideToCodePage(1252, u"馬"), "");
  EXPECT_TRUE(CodePageToWide(65001, "\xFF").isEmpty());
  EXPECT_TRUE(CodePageToWide(12345, "abc").isEmpty());
}

TEST(CodePage, MapsToFullWidthKatakana) {
  // A voiced mark joins the kana before it where a combined form exists. After 2 or ｱ there is
  // none, so it stays as a character of its own.
  EXPECT_EQ(ToFullWidthKatakana(u"ﾊﾟｰﾌｪｸﾄ ｳﾞｨｸﾄﾘｰ2ﾞ").toStdString(), "パーフェクト　ヴィクトリー２゛");
  EXPECT_EQ(ToFullWidthKatakana(u"がんばれ号(A)ｱﾞ｡").toStdString(), "ガンバレ号（Ａ）ア゛。");
}

}  // namespace
}  // namespace platform
