#include "platform/CodePage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/ShiftJis.h"
#include "platform/SystemConverter.h"

namespace platform {
namespace {

using Form = TSkCharsetList::Form;

constexpr TSkCharsetList::Entry Charsets[] = {
    {ShiftJis, "CP932", Form::DoubleByte}, {1252, "CP1252", Form::Other},      {20127, "US-ASCII", Form::Other},
    {20932, "EUC-JP-MS", Form::Euc},       {28591, "ISO-8859-1", Form::Other}, {50220, "ISO-2022-JP", Form::Other},
    {EucJp, "EUC-JP-MS", Form::Euc},       {65001, "UTF-8", Form::Other},
};

// Characters on which converters and input methods disagree, and the spelling that we use for each.
struct Spelling {
  char16_t other;
  char16_t ours;
};
constexpr Spelling Spellings[] = {{0x301C, u'～'}, {0x2212, u'－'}, {0x2016, u'∥'},  {0x2014, u'―'}, {0x00A2, u'￠'},
                                  {0x00A3, u'￡'}, {0x00AC, u'￢'}, {0x00A5, u'\\'}, {0x203E, u'~'}};

constexpr char16_t NoCharacter = QChar::ReplacementCharacter;
constexpr char NoCode = '?';

constexpr bool Within(unsigned value, unsigned first, unsigned last) { return value >= first && value <= last; }

// Every character of a Japanese code page in both directions. The system's converter is asked once for each; it is
// too slow to be called for every field of every record, and gives up at the first bad byte.
class CharacterTable {
 public:
  explicit CharacterTable(const TSkCharsetList::Entry& charset);

  QString Decode(std::string_view bytes) const;
  std::string Encode(QStringView text) const;

 private:
  bool IsLead(unsigned byte) const { return euc_ ? byte == 0x8E || Within(byte, 0xA1, 0xFE) : IsSJISLeadByte(byte); }
  bool IsTrail(unsigned byte) const { return euc_ ? Within(byte, 0xA1, 0xFE) : IsSJISTrailByte(byte); }
  void Learn(SystemConverter& system, const std::string& bytes);

  bool euc_;
  // A code is a single byte, or lead * 256 + trail.
  std::vector<char16_t> characters_ = std::vector<char16_t>(0x10000, NoCharacter);
  std::vector<std::uint16_t> codes_ = std::vector<std::uint16_t>(0x10000, NoCode);
};

CharacterTable::CharacterTable(const TSkCharsetList::Entry& charset) : euc_(charset.form == Form::Euc) {
  for (char16_t ascii = 0; ascii < 0x80; ++ascii) characters_[ascii] = codes_[ascii] = ascii;
  const auto system = SystemConverter::Open(charset);
  for (unsigned first = 0x80; first <= 0xFF; ++first) {
    if (IsLead(first)) {
      for (unsigned trail = 0; trail <= 0xFF; ++trail) {
        if (IsTrail(trail)) Learn(*system, {static_cast<char>(first), static_cast<char>(trail)});
      }
    } else if (!euc_ && Within(first, 0xA1, 0xDF)) {
      Learn(*system, {static_cast<char>(first)});
    }
  }
  for (const Spelling& spelling : Spellings) codes_[spelling.other] = codes_[spelling.ours];
}

void CharacterTable::Learn(SystemConverter& system, const std::string& bytes) {
  const std::optional<QString> wide = system.ToWide(bytes);
  if (!wide || wide->size() != 1 || wide->front().unicode() < 0x80) return;
  char16_t character = wide->front().unicode();
  const auto* spelling = std::ranges::find(Spellings, character, &Spelling::other);
  if (spelling != std::end(Spellings)) character = spelling->ours;
  characters_[CodeOfBytes(bytes)] = character;
  // A few hundred characters have two codes; the system knows which of them is the one to write.
  const bool isSecondCode = codes_[character] != NoCode;
  if (!isSecondCode || system.FromWide(*wide) == bytes)
    codes_[character] = static_cast<std::uint16_t>(CodeOfBytes(bytes));
}

QString CharacterTable::Decode(std::string_view bytes) const {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  const auto byteAt = [bytes](size_t at) -> unsigned { return at < bytes.size() ? static_cast<uchar>(bytes[at]) : 0; };
  for (size_t at = 0; at < bytes.size();) {
    unsigned code = byteAt(at++);
    if (code >= 0x80 && IsTrail(byteAt(at))) {
      if (IsLead(code)) {
        code = code << 8 | byteAt(at++);
      } else if (euc_ && code == 0x8F && IsTrail(byteAt(at + 1))) {
        at += 2;  // a supplementary kanji, which Windows lacks: one mark for its three bytes
      }
    }
    *out++ = characters_[code];
  }
  text.truncate(out - text.constData());
  return text;
}

std::string CharacterTable::Encode(QStringView text) const {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) ++at;
    const std::uint16_t code = codes_[text[at].unicode()];
    if (code > 0xFF) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code);
  }
  return bytes;
}

const CharacterTable& TableOf(const TSkCharsetList::Entry& charset) {
  if (charset.form == Form::DoubleByte) {
    static const CharacterTable shiftJis(charset);
    return shiftJis;
  }
  static const CharacterTable eucJp(*TSkCharsetList::Find(EucJp));
  return eucJp;
}

QChar Widened(char16_t character) {
  if (character == u' ') return u'　';
  if (character == u'ﾞ') return u'゛';
  if (character == u'ﾟ') return u'゜';
  if (Within(character, u'!', u'~')) return static_cast<char16_t>(character + (u'！' - u'!'));
  if (Within(character, u'｡', u'ﾝ')) return QChar(character).decomposition().front();
  if (Within(character, u'ぁ', u'ゖ') || Within(character, u'ゝ', u'ゞ')) {
    return static_cast<char16_t>(character + (u'ァ' - u'ぁ'));
  }
  return character;
}

// The one letter that `letter` and a half-width voicing mark make, or null when Shift-JIS has none.
QChar Voiced(QChar letter, QChar mark) {
  if (mark == u'ﾞ' && letter == u'ウ') return u'ヴ';
  if (mark == u'ﾞ' && QStringView(u"カキクケコサシスセソタチツテトハヒフヘホ").contains(letter)) {
    return static_cast<char16_t>(letter.unicode() + 1);
  }
  if (mark == u'ﾟ' && QStringView(u"ハヒフヘホ").contains(letter)) return static_cast<char16_t>(letter.unicode() + 2);
  return {};
}

}  // namespace

std::span<const TSkCharsetList::Entry> TSkCharsetList::Entries() { return Charsets; }

const TSkCharsetList::Entry* TSkCharsetList::Find(int codePage) {
  const auto entries = Entries();
  const auto found = std::ranges::find(entries, codePage, &Entry::codePage);
  return found == entries.end() ? nullptr : &*found;
}

QString CodePageToWide(int codePage, std::string_view bytes) {
  const TSkCharsetList::Entry* charset = TSkCharsetList::Find(codePage);
  if (!charset || bytes.empty()) return {};
  if (charset->form != Form::Other) return TableOf(*charset).Decode(bytes);
  return SystemConverter::Open(*charset)->ToWide(bytes).value_or(QString());
}

std::string WideToCodePage(int codePage, QStringView text) {
  const TSkCharsetList::Entry* charset = TSkCharsetList::Find(codePage);
  if (!charset || text.empty()) return {};
  if (charset->form != Form::Other) return TableOf(*charset).Encode(text);
  return SystemConverter::Open(*charset)->FromWide(text).value_or(std::string());
}

QString ToFullWidthKatakana(QStringView text) {
  QString result;
  for (const QChar character : text) {
    const QChar voiced = result.isEmpty() ? QChar() : Voiced(result.back(), character);
    if (voiced.isNull()) {
      result += Widened(character.unicode());
    } else {
      result.back() = voiced;
    }
  }
  return result;
}

}  // namespace platform
