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

}  // namespace sorvane
