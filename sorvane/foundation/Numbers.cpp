#include "sorvane/foundation/Numbers.h"

#include <cmath>
#include <limits>
#include <utility>

namespace sorvane {
namespace {

std::int64_t Saturated(double whole) {
  using Limits = std::numeric_limits<std::int64_t>;
  if (std::isnan(whole)) return 0;
  if (whole >= 0x1p63) return Limits::max();
  return whole <= -0x1p63 ? Limits::min() : static_cast<std::int64_t>(whole);
}

}  // namespace

bool IsNumeric(QStringView text) {
  const auto value = Sjis::FromText(text).View().ParseInt();
  return value && std::in_range<int>(*value);
}

int ToInt(QStringView text, int fallback) { return Sjis::FromText(text).ToInt(fallback); }

std::int64_t ToInt64(QStringView text, std::int64_t fallback) { return Sjis::FromText(text).View().ToInt64(fallback); }

std::optional<double> ParseReal(QStringView text) { return Sjis::FromText(text).View().ParseReal(); }

int StrToIntHexIfAlpha(char dataKind, SjisView text, int fallback) {
  return dataKind >= 'A' && dataKind <= 'I' ? (SjisView("$") + text).ToInt(fallback) : text.ToInt(fallback);
}

QString DiffText(SjisView a, SjisView b) { return QString::number(qint64{b.ToInt()} - a.ToInt()); }

std::int64_t RoundHalfEven(double value) { return Saturated(std::nearbyint(value)); }

std::int64_t RoundHalfAway(double value) { return Saturated(std::round(value)); }

double TruncateTo(int digits, double value) {
  // Cutting whole thousandths is exact, where scaling a rounded real up again would lose 0.29 to 28.999….
  const double thousandths = std::round(value * 1000);
  double step = 1;
  for (int place = digits; place < 3; ++place) step *= 10;
  return std::trunc(thousandths / step) * step / 1000;
}

Yen RoundTo100Yen(double amount, Rounding rounding) {
  const double units = amount / BetUnit;
  switch (rounding) {
    case Rounding::Up: return Saturated(std::ceil(units) * BetUnit);
    case Rounding::Down: return Saturated(std::floor(units) * BetUnit);
    default: return Saturated(std::round(units) * BetUnit);
  }
}

}  // namespace sorvane
