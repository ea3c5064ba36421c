#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QStringView>

#include "sorvane/foundation/Sjis.h"
#include "sorvane/foundation/Yen.h"

namespace sorvane {

// Texts that people typed, read by the rules of SjisView::ToInt and SjisView::ParseReal.
bool IsNumeric(QStringView text);
int ToInt(QStringView text, int fallback = 0);
std::int64_t ToInt64(QStringView text, std::int64_t fallback = 0);
std::optional<double> ParseReal(QStringView text);
inline double ToReal(QStringView text, double fallback = 0) { return ParseReal(text).value_or(fallback); }

// `text` as a hexadecimal number when the record's data kind is one of "A" to "I", else as a decimal one.
int StrToIntHexIfAlpha(char dataKind, SjisView text, int fallback);
// b - a in decimal; a text that is not a number counts as 0.
QString DiffText(SjisView a, SjisView b);

// To the nearest integer. Values beyond 64 bits stop at the limits, and what is not a number gives 0.
std::int64_t RoundHalfEven(double value);
std::int64_t RoundHalfAway(double value);

// `value` rounded to three decimals, halves away from zero, and then cut to `digits` decimals.
double TruncateTo(int digits, double value);

// The numbers are those of the settings file, where any other one means Nearest too.
enum class Rounding { Up = 0, Down = 1, Nearest = 2 };

// `amount` as a multiple of 100 yen; to the nearest, a half goes away from zero.
Yen RoundTo100Yen(double amount, Rounding rounding);

// What 100 yen are expected to bring back, in percent.
constexpr double ExpectedValueRate(double hitPercent, double odds) { return hitPercent * odds; }

constexpr int BoolToInt(bool flag) { return flag ? 1 : 0; }

// The numbers in ascending order.
constexpr std::array<int, 2> SortPair(int a, int b) { return {std::min(a, b), std::max(a, b)}; }
constexpr std::array<int, 3> SortTriple(int a, int b, int c) {
  const auto [low, high] = SortPair(a, b);
  return {std::min(low, c), std::clamp(c, low, high), std::max(high, c)};
}

}  // namespace sorvane
