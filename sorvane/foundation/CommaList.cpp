#include "sorvane/foundation/CommaList.h"

#include <algorithm>

namespace sorvane {

QString JoinCommaList(QStringList fields) {
  for (QString& field : fields) {
    if (std::ranges::any_of(field, [](QChar c) { return c <= ' ' || c == ',' || c == '"'; })) {
      field = '"' + field.replace("\"", "\"\"") + '"';
    }
  }
  return fields.join(',');
}

QStringList SplitCommaList(const QString& text) {
  // Most lists quote nothing; a history of bets splits many thousands of them.
  if (!text.contains('"')) return text.split(',');
  QStringList fields{QString()};
  bool quoted = false;
  QChar previous;
  for (const QChar c : text) {
    if (c == '"') {
      if (!quoted && previous == '"') fields.last() += c;
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.append(QString());
    } else {
      fields.last() += c;
    }
    previous = c;
  }
  return fields;
}

std::optional<std::vector<SjisView>> SplitPlainCommaList(SjisView list) {
  // Without the blank, the quote, and the two bytes that Shift-JIS reads as yen sign and overline.
  const auto plain = [](char byte) { return byte > ' ' && byte < '~' && byte != '"' && byte != '\\'; };
  if (!std::ranges::all_of(list.Bytes(), plain)) return std::nullopt;
  std::vector<SjisView> fields;
  fields.reserve(static_cast<std::size_t>(std::ranges::count(list.Bytes(), ',')) + 1);
  std::string_view rest = list.Bytes();
  for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1))
    fields.emplace_back(rest.substr(0, comma));
  fields.emplace_back(rest);
  return fields;
}

}  // namespace sorvane
