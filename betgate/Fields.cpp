/*
 * Converts between numbers and the zero-padded digits of the fixed-position fields.
 */
#include "betgate/Fields.h"

#include <charconv>

namespace betgate {

std::optional<int> ParseNumber(QStringView digits, int base) {
  const QByteArray bytes = digits.toLatin1();
  int value = 0;
  const auto [end, error] = std::from_chars(bytes.begin(), bytes.end(), value, base);
  // from_chars stops at the first character that doesn't fit and accepts a minus sign, so "12 "
  // and "-5" have to be refused here.
  if (error != std::errc() || end != bytes.end() || bytes.startsWith('-')) return std::nullopt;
  return value;
}

QString ToDigits(int value, int width, int base) { return QString::number(value, base).rightJustified(width, u'0'); }

}  // namespace betgate
