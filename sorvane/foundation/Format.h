#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string_view>
#include <variant>

#include <QString>

#include "sorvane/foundation/Sjis.h"

namespace sorvane {

// One value handed to Format or FormatSjis.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const QString& text) : value(text) {}
  FormatArgument(const char* utf8) : value(QString(utf8)) {}
  FormatArgument(SjisView text) : value(text) {}
  FormatArgument(const Sjis& text) : value(text.View()) {}

  std::variant<std::int64_t, double, QString, SjisView> value;
};

Sjis FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Formats as printf does with %d, %f and %s, the flags "-", "+" and "0", a width and a precision, whatever the locale,
// and with these differences: %f without a precision has two decimals; a value that rounds to zero has no minus sign;
// a lone "%" at the end gives nothing. The pattern is UTF-8; widths count Shift-JIS bytes, which are the columns of a
// fixed-pitch font. Throws std::invalid_argument when the arguments do not suit the pattern.
template <typename... Arguments>
Sjis FormatSjis(std::string_view pattern, const Arguments&... arguments) {
  return FormatArguments(pattern, {FormatArgument(arguments)...});
}

// The same as a text for people.
template <typename... Arguments>
QString Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatSjis(pattern, arguments...).ToText();
}

// `number` with thousands separators: 1234567 gives "1,234,567".
QString FormatThousands(std::int64_t number);

// `value` after a digit pattern such as "0000", "00.000" or "#,##0.0": at least as many digits before the point as the
// pattern has zeros there, as many decimals as it has behind, and thousands separators when it holds a comma. A half
// in the last place, as the value is written in decimal, goes away from zero.
QString FormatFloat(std::string_view pattern, double value);

// The number in `text` after such a pattern; empty when the text is not a number.
QString FormatFloatText(std::string_view pattern, QStringView text);

// `value` rounded to one decimal more than `digits`, with that last place then dropped.
QString FormatTruncated(int digits, double value);

// The class name of the exception, as the source spells it ("std::out_of_range"), for the day log's entries.
QString ExceptionClassName(const std::exception& error);

}  // namespace sorvane
