#include "sorvane/race/Shisu.h"

#include <cmath>

#include "sorvane/foundation/Format.h"

namespace sorvane {

Shisu::Shisu(double value) {
  // Ten times a double is exact in extended precision, so this rounds once, as printf does.
  if (std::abs(value) < 1e8) tenths_ = static_cast<int>(std::llrint(value * 10.0L));
}

QString Shisu::Text() const { return empty() ? QString() : Format("%.1f", ValueOr(0)); }

QString MarkText(Mark mark) {
  constexpr std::array Texts{"", "◎", "○", "▲", "△"};
  return Texts.at(static_cast<int>(mark));
}

}  // namespace sorvane
