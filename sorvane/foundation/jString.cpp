/*
 * Walks Shift-JIS text from the front, since a byte on its own doesn't tell which half of a
 * character it is. Counting, copying and trimming step by DropChars, which takes two bytes after a
 * lead byte whatever the second one is; conversion steps by FirstUnit, which checks the trail byte
 * too. JConvert turns each unit into a number, maps it through ConvertChar and writes it back by
 * CharFromCode. Changes of width look the number up in one table that is built at first use and
 * shared from then on.
 */
#include "sorvane/foundation/jString.h"

#include <cstdint>
#include <vector>

namespace sorvane {
namespace {

// Without a zero byte, find gives npos and substr takes the whole text.
SjisView UpToZero(SjisView text) { return SjisView(text.Bytes().substr(0, text.Bytes().find('\0'))); }

// The first character of a text that is not empty.
SjisView FirstChar(SjisView text) { return text.Left(IsSJISLeadByte(*text.data()) ? 2 : 1); }

int CodeOfChar(SjisView character) { return platform::CodeOfBytes(character.Bytes()); }

// The high byte goes first: 0x82A0 gives the bytes 82 A0, and 0x41 gives one byte. Code 0 gives an
// empty text.
Sjis CharFromCode(int code) {
  Sjis character;
  if (code > 0xFF) character += static_cast<char>(code >> 8);
  if (code > 0) character += static_cast<char>(code & 0xFF);
  return character;
}

bool IsBlankChar(SjisView character, bool fullWidthToo) {
  const int code = CodeOfChar(character);
  return code <= ' ' || code == 0x7F || (fullWidthToo && code == 0x8140);
}

// Stops at the end of the text. A count of zero or less drops nothing, which JCopy relies on for a
// start of 0.
SjisView DropChars(SjisView text, int count) {
  for (; count > 0 && !text.empty(); --count) text = text.Drop(FirstChar(text).size());
  return text;
}

SjisView TrimLeading(SjisView text, bool fullWidthToo) {
  while (!text.empty() && IsBlankChar(FirstChar(text), fullWidthToo)) text = DropChars(text, 1);
  return text;
}

// Walks forward, because a byte looked at from behind may be either half of a character.
SjisView TrimTrailing(SjisView text, bool fullWidthToo) {
  // The end of the last character that is not blank. The bytes 83 81 40 are メ and "@", so all
  // three stay, though the last two alone would read as a full-width blank.
  int size = 0;
  for (SjisView rest = text; !rest.empty();) {
    const SjisView character = FirstChar(rest);
    rest = rest.Drop(character.size());
    if (!IsBlankChar(character, fullWidthToo)) size = text.size() - rest.size();
  }
  return text.Left(size);
}

// The full-width forms of the bytes from 0x20 and from 0xA1 on, and the voiced forms of some of the latter.
constexpr QStringView WideAscii =
    u"　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？"
    u"＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿"
    u"‘ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝￣";
// AddRun numbers these characters consecutively, so their order is that of the byte codes; one
// left out would shift all that follow.
constexpr QStringView WideKatakana =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソ"
    u"タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
constexpr int FirstAscii = 0x20;
constexpr int FirstKatakana = 0xA1;
constexpr int VoicedMark = 0xDE;
constexpr int SemiVoicedMark = 0xDF;
constexpr int HalfWidthU = 0xB3;
constexpr int FullWidthVu = 0x8394;

bool IsHaToHo(int byte) { return byte >= 0xCA && byte <= 0xCE; }
bool TakesVoicedMark(int byte) { return (byte >= 0xB6 && byte <= 0xC4) || IsHaToHo(byte); }

// The codes of characters that have both widths. A half-width letter and its mark count as one two-byte code.
class WidthTable {
 public:
  // The runs come first, because the loop derives the voiced forms from their entries. For カ, 0xB6
  // maps to 0x834A, so 0xB6DE maps to 0x834B, which is ガ. Such joined codes can't clash with real
  // two-byte characters, as 0xB6 to 0xCE are not lead bytes.
  WidthTable() {
    AddRun(FirstAscii, WideAscii);
    AddRun(FirstKatakana, WideKatakana);
    for (int letter = FirstKatakana; letter < VoicedMark; ++letter) {
      // A voiced letter follows its plain one in Shift-JIS, and the semi-voiced one follows that.
      if (TakesVoicedMark(letter)) Add(letter << 8 | VoicedMark, wide_[letter] + 1);
      if (IsHaToHo(letter)) Add(letter << 8 | SemiVoicedMark, wide_[letter] + 2);
    }
    // Entered in one direction only: ヴ narrows to ウ and its mark, but the half-width pair is not
    // joined when widened.
    narrow_[FullWidthVu] = HalfWidthU << 8 | VoicedMark;
  }

  // 0 when there is no such form.
  int Wide(int code) const { return wide_[code]; }
  int Narrow(int code) const { return narrow_[code]; }

 private:
  void Add(int narrow, int wide) {
    wide_[narrow] = static_cast<std::uint16_t>(wide);
    narrow_[wide] = static_cast<std::uint16_t>(narrow);
  }
  void AddRun(int narrow, QStringView characters) {
    for (const QChar& character : characters) Add(narrow++, CodeOfChar(Sjis::FromText({&character, 1})));
  }

  std::vector<std::uint16_t> wide_ = std::vector<std::uint16_t>(0x10000);
  std::vector<std::uint16_t> narrow_ = std::vector<std::uint16_t>(0x10000);
};

const WidthTable& Widths() {
  static const WidthTable table;
  return table;
}

// An option is refused only if it names the other group, so Both passes for either. Joined codes
// are above 0x80 and count as katakana.
bool IsTouched(int narrowCode, WidthOption option) {
  return option != (narrowCode < 0x80 ? WidthOption::Katakana : WidthOption::Ascii);
}

int HanToZenChar(int code, WidthOption option) {
  return Widths().Wide(code) != 0 && IsTouched(code, option) ? Widths().Wide(code) : code;
}

int ZenToHanChar(int code, WidthOption option) {
  const int narrow = Widths().Narrow(code);
  return narrow != 0 && IsTouched(narrow, option) ? narrow : code;
}

int Shifted(int code, int first, int last, int newFirst) {
  return code >= first && code <= last ? code - first + newFirst : code;
}

// Katakana skip the trail byte 0x7F between ミ and ム, so each kana conversion is two runs.
int ConvertChar(int code, WidthOption option, Conversion conversion) {
  switch (conversion) {
    case Conversion::ToFullWidth: return HanToZenChar(code, option);
    case Conversion::ToHalfWidth: return ZenToHanChar(code, option);
    // The two shifts can't both act on one character, since the first gives codes in 0x82xx and
    // the second takes only 0x83xx. ァ (0x8340) becomes 0x829F and ム (0x8380) becomes 0x82DE; ヴ at
    // 0x8394 lies behind both runs and stays.
    case Conversion::ToHiragana: return Shifted(Shifted(code, 0x8340, 0x837E, 0x829F), 0x8380, 0x8393, 0x82DE);
    case Conversion::ToKatakana: return Shifted(Shifted(code, 0x829F, 0x82DD, 0x8340), 0x82DE, 0x82F1, 0x8380);
    case Conversion::ToSmallLetters: return Shifted(code, 0x8260, 0x8279, 0x8281);
    case Conversion::ToCapitals: return Shifted(code, 0x8281, 0x829A, 0x8260);
  }
  return code;
}

// What is converted in one step: a well-formed two-byte character, a letter with the mark that joins it, or one byte.
SjisView FirstUnit(SjisView text, bool joinMarks) {
  const SjisView pair = text.Left(2);
  // A lead byte without a proper trail byte is a unit of its own, so the byte after it is still
  // converted as the start of the next one.
  const bool twoBytes = pair.size() == 2 && IsSJISLeadByte(pair.data()[0]) && IsSJISTrailByte(pair.data()[1]);
  return twoBytes || (joinMarks && Widths().Wide(CodeOfChar(pair)) != 0) ? pair : text.Left(1);
}

}  // namespace

int JLength(SjisView text) {
  int length = 0;
  for (text = UpToZero(text); !text.empty(); text = DropChars(text, 1)) ++length;
  return length;
}

SjisView JCopy(SjisView text, int start, int count) {
  if (start < 0) return {};
  const SjisView rest = DropChars(UpToZero(text), start - 1);
  // The length is what the second walk passed over. For "あいう" from 2, one character, rest has 4
  // bytes and 2 remain behind it, so 2 are returned.
  return rest.Left(rest.size() - DropChars(rest, count).size());
}

Sjis JFixLength(SjisView text, int count) {
  const SjisView head = JCopy(text, 1, count);
  // The fill counts characters, not bytes: "あ" fixed to 3 takes 4 bytes.
  return head + Sjis(count - JLength(head), ' ');
}

Sjis JDupe(SjisView text, int count) {
  Sjis repeated;
  for (int i = 0; i < count; ++i) repeated += UpToZero(text);
  return repeated;
}

SjisView JTrim(SjisView text) { return TrimTrailing(TrimLeading(UpToZero(text), true), true); }

Sjis JTrimMode(SjisView text, TrimMode mode, bool fullWidthToo) {
  text = UpToZero(text);
  if (mode != TrimMode::Trailing) text = TrimLeading(text, fullWidthToo);
  if (mode != TrimMode::Leading) text = TrimTrailing(text, fullWidthToo);
  // Everywhere has had both ends trimmed by now; the loop below takes out the blanks in between.
  if (mode != TrimMode::Everywhere) return Sjis(text);
  Sjis kept;
  for (; !text.empty(); text = DropChars(text, 1)) {
    if (!IsBlankChar(FirstChar(text), fullWidthToo)) kept += FirstChar(text);
  }
  return kept;
}

Sjis HanToZen(SjisView text, WidthOption option) {
  // No byte grows to more than two, so this room never cuts the result.
  return JConvert(text, 2 * text.size(), option, Conversion::ToFullWidth);
}

Sjis ZenToHan(SjisView text, WidthOption option) {
  // Narrowing never lengthens: ガ takes two bytes in either width, as the mark becomes a byte of
  // its own.
  return JConvert(text, text.size(), option, Conversion::ToHalfWidth);
}

Sjis JConvert(SjisView text, int room, WidthOption option, Conversion conversion) {
  // Without joining, a half-width letter and its mark are separate units, and the room may end
  // between them.
  const bool joinMarks = conversion == Conversion::ToFullWidth && option != WidthOption::Ascii;
  Sjis converted;
  for (text = UpToZero(text); !text.empty();) {
    const SjisView unit = FirstUnit(text, joinMarks);
    const Sjis character = CharFromCode(ConvertChar(CodeOfChar(unit), option, conversion));
    // Ends at the first character that doesn't fit, even if a shorter one follows, so the result
    // is always the conversion of an unbroken head of the text.
    if (converted.size() + character.size() > room) break;
    converted += character;
    text = text.Drop(unit.size());
  }
  return converted;
}

std::string SjisToEuc(SjisView text) {
  std::string euc;
  for (int i = 0; i < text.size(); ++i) {
    const int byte = static_cast<unsigned char>(text.data()[i]);
    if (byte < 0x80) {
      euc += static_cast<char>(byte);
    } else if (byte >= FirstKatakana && byte <= SemiVoicedMark) {
      euc += {'\x8E', static_cast<char>(byte)};
    } else {
      const int trail = ++i < text.size() ? static_cast<unsigned char>(text.data()[i]) : 0;
      // One lead byte covers two rows of 94 cells, and a trail byte from 0x9F on belongs to the
      // second. あ is 82 A0: row (0x82 - 0x70) * 2 = 0x24, cell 0xA0 - 0x7E = 0x22, giving A4 A2.
      // Below 0x9F the offset changes at 0x7F, which is no trail byte.
      const int row = (byte - (byte >= 0xA0 ? 0xB0 : 0x70)) * 2 - (trail < 0x9F ? 1 : 0);
      const int cell = trail - (trail >= 0x9F ? 0x7E : trail >= 0x7F ? 0x20 : 0x1F);
      euc += {static_cast<char>(row + 0x80), static_cast<char>(cell + 0x80)};
    }
  }
  return euc;
}

}  // namespace sorvane
