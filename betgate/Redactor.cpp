#include "betgate/Redactor.h"

#include <optional>
#include <vector>

#include <QRegularExpression>

namespace betgate {
namespace {

// A text with, for each of its characters, the range of the original text that it was decoded from.
struct Decoded {
  QString text;
  std::vector<std::pair<qsizetype, qsizetype>> origin;  // begin and end in the original
};

struct Escape {
  QString text;
  qsizetype length = 0;  // of the spelling
};

std::optional<uint> HexValue(QStringView digits) {
  bool ok = false;
  const uint value = digits.toUInt(&ok, 16);
  return ok && !digits.startsWith(u'+') && !digits.startsWith(u'-') ? std::optional(value) : std::nullopt;
}

std::optional<Escape> JsonEscapeAt(QStringView text, qsizetype at) {
  if (at + 1 >= text.size()) return std::nullopt;
  const char16_t kind = text[at + 1].unicode();
  if (kind == u'u' && at + 6 <= text.size()) {
    const std::optional<uint> unit = HexValue(text.mid(at + 2, 4));
    if (unit) return Escape{QString(QChar(static_cast<char16_t>(*unit))), 6};
  }
  constexpr std::pair<char16_t, char16_t> Simple[] = {{u'"', u'"'},  {u'\\', u'\\'}, {u'/', u'/'},  {u'b', u'\b'},
                                                      {u'f', u'\f'}, {u'n', u'\n'},  {u'r', u'\r'}, {u't', u'\t'}};
  for (const auto& [letter, character] : Simple) {
    if (kind == letter) return Escape{QString(QChar(character)), 2};
  }
  return std::nullopt;
}

std::optional<Escape> HtmlReferenceAt(QStringView text, qsizetype at) {
  constexpr qsizetype LongestReference = 12;
  const qsizetype end = text.indexOf(u';', at + 1);
  if (end < 0 || end - at > LongestReference) return std::nullopt;
  const QStringView name = text.mid(at + 1, end - at - 1);
  const qsizetype length = end - at + 1;
  if (name.startsWith(u'#') && name.size() > 1) {
    const bool hex = name[1] == u'x' || name[1] == u'X';
    bool ok = false;
    const uint point = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
    if (!ok || point > 0x10FFFF) return std::nullopt;
    const char32_t character = point;
    return Escape{QString::fromUcs4(&character, 1), length};
  }
  constexpr std::pair<const char16_t*, char16_t> Named[] = {{u"amp", u'&'},  {u"lt", u'<'},    {u"gt", u'>'},
                                                            {u"quot", u'"'}, {u"apos", u'\''}, {u"sol", u'/'}};
  for (const auto& [entity, character] : Named) {
    if (name.compare(QStringView(entity), Qt::CaseInsensitive) == 0) return Escape{QString(QChar(character)), length};
  }
  return std::nullopt;
}

// A form echoed back percent-encoded. Only single-byte characters are decoded, which is what the secrets are made of.
std::optional<Escape> PercentEscapeAt(QStringView text, qsizetype at) {
  if (at + 3 > text.size()) return std::nullopt;
  const std::optional<uint> byte = HexValue(text.mid(at + 1, 2));
  if (!byte || *byte >= 0x80) return std::nullopt;
  return Escape{QString(QChar(static_cast<char16_t>(*byte))), 3};
}

std::optional<Escape> EscapeAt(QStringView text, qsizetype at) {
  switch (text[at].unicode()) {
    case u'\\': return JsonEscapeAt(text, at);
    case u'&': return HtmlReferenceAt(text, at);
    case u'%': return PercentEscapeAt(text, at);
    default: return std::nullopt;
  }
}

// The character at `at` (two code units for one beyond the first plane) as a comparison sees it: a full-width letter
// or digit ("Ｚ", "７") and every other compatibility form ("①", "ｱ") as its plain form. Nothing when it is plain.
std::optional<Escape> FoldedAt(QStringView text, qsizetype at) {
  if (text[at].unicode() < 0x80) return std::nullopt;
  const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
  const QString character = text.mid(at, length).toString();
  QString folded = character.normalized(QString::NormalizationForm_KC);
  if (folded == character) return std::nullopt;
  return Escape{std::move(folded), length};
}

// One layer of escapes undone and of forms folded; false when there was none.
bool DecodeOnce(const Decoded& in, Decoded& out) {
  out = {};
  bool changed = false;
  for (qsizetype at = 0; at < in.text.size();) {
    std::optional<Escape> escape = EscapeAt(in.text, at);
    if (!escape) escape = FoldedAt(in.text, at);
    const qsizetype length = escape ? escape->length : 1;
    const std::pair range{in.origin[at].first, in.origin[at + length - 1].second};
    for (const QChar character : escape ? escape->text : in.text.mid(at, 1)) {
      out.text += character;
      out.origin.push_back(range);
    }
    changed = changed || escape.has_value();
    at += length;
  }
  return changed;
}

// Escapes within escapes ("\u0026#65;") and folded forms within escapes ("\uFF3A") are undone too, a few layers deep.
Decoded Decode(const QString& text) {
  constexpr int MostLayers = 4;
  Decoded decoded{text, {}};
  for (qsizetype at = 0; at < text.size(); ++at) decoded.origin.emplace_back(at, at + 1);
  for (int layer = 0; layer < MostLayers; ++layer) {
    Decoded next;
    if (!DecodeOnce(decoded, next)) break;
    decoded = std::move(next);
  }
  return decoded;
}

// Where a value stands in a text, and whether it is a session's, which is starred wherever it stands.
struct Value {
  qsizetype begin = 0;
  qsizetype end = 0;
  bool session = false;
};

// The values of the JSON members "u" and "uh", and of the hidden fields of a form, whose values only carry a
// session from one page to the next: those of the fields "uh" and "u" are the session's.
std::vector<Value> SessionValuesIn(const QString& text) {
  static const QRegularExpression member(R"re("uh?"\s*:\s*(?|"((?:\\.|[^"\\])*+)|([^,}\s]+)))re");
  static const QRegularExpression input(R"re(<input\b[^>]*>)re", QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression hidden(R"re(\btype\s*=\s*["']?hidden\b)re",
                                         QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression sessionName(R"re(\bname\s*=\s*["']?uh?(?=["'\s>/]))re",
                                              QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression value(R"re(\bvalue\s*=\s*(?|"([^"]*)"|'([^']*)'|([^\s"'>\\]+)))re",
                                        QRegularExpression::CaseInsensitiveOption);
  std::vector<Value> values;
  for (const QRegularExpressionMatch& match : member.globalMatch(text))
    values.push_back({match.capturedStart(1), match.capturedEnd(1), true});
  for (const QRegularExpressionMatch& field : input.globalMatch(text)) {
    const QString tag = field.captured();
    const bool session = sessionName.match(tag).hasMatch();
    const QRegularExpressionMatch found = value.match(tag);
    if ((session || hidden.match(tag).hasMatch()) && found.hasMatch())
      values.push_back(
          {field.capturedStart() + found.capturedStart(1), field.capturedStart() + found.capturedEnd(1), session});
  }
  return values;
}

}  // namespace

void Redactor::AddSecret(const QString& secret) {
  const QString folded = Decode(secret).text;
  for (const QString& form : {secret, folded}) {
    if (!form.isEmpty() && !secrets_.contains(form)) secrets_ << form;
  }
}

QString Redactor::Redact(const QString& text) const {
  const Decoded decoded = Decode(text);

  // Every secret is looked for in the untouched text, so that two that overlap both vanish whole.
  QString redacted = text;
  const auto star = [&](qsizetype begin, qsizetype end) {
    std::fill(redacted.begin() + begin, redacted.begin() + end, u'*');
  };
  QStringList sessions;
  for (const Value& value : SessionValuesIn(text)) {
    if (value.session) sessions << text.mid(value.begin, value.end - value.begin);
    star(value.begin, value.end);
  }
  for (const Value& value : SessionValuesIn(decoded.text)) {
    if (value.session) sessions << decoded.text.mid(value.begin, value.end - value.begin);
    if (value.end > value.begin) star(decoded.origin[value.begin].first, decoded.origin[value.end - 1].second);
  }
  for (const QString& secret : secrets_ + sessions) {
    if (secret.isEmpty()) continue;
    for (qsizetype at = -1; (at = text.indexOf(secret, at + 1, Qt::CaseInsensitive)) >= 0;) {
      star(at, at + secret.size());
    }
    for (qsizetype at = -1; (at = decoded.text.indexOf(secret, at + 1, Qt::CaseInsensitive)) >= 0;) {
      star(decoded.origin[at].first, decoded.origin[at + secret.size() - 1].second);
    }
  }
  return redacted;
}

}  // namespace betgate
