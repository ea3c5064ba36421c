#include "betgate/Legs.h"

#include <QStringList>

#include "betgate/Fields.h"

namespace betgate {
namespace {

constexpr int FlagsPerDigit = 4;

QString PackFlags(const QString& flags) {
  QString hex;
  for (qsizetype first = 0; first < flags.size(); first += FlagsPerDigit) {
    int digit = 0;
    for (const QChar flag : QStringView(flags).mid(first, FlagsPerDigit)) digit = digit * 2 + (flag == u'1');
    hex += QString::number(digit, 16);
  }
  return hex.toUpper();
}

}  // namespace

QString KaimeFlagsToHex(QStringView flags, char16_t multi) { return PackFlags(flags.toString() + u'0' + QChar(multi)); }

QString Win5KaimeFlagsToHex(QStringView flags) { return PackFlags(flags.toString() + "00"); }

std::optional<std::vector<Leg>> UnpackLegs(QStringView hex) {
  QString flags;
  for (qsizetype i = 0; i < hex.size(); ++i) {
    const std::optional<int> digit = ParseNumber(hex.mid(i, 1), 16);
    if (!digit) return std::nullopt;
    flags += ToDigits(*digit, FlagsPerDigit, 2);
  }

  std::vector<Leg> legs(flags.size() / HorsesPerLeg);
  for (int i = 0; i < std::ssize(legs) * HorsesPerLeg; ++i) {
    if (flags[i] == u'1') legs[i / HorsesPerLeg].push_back(i % HorsesPerLeg + 1);
  }
  return legs;
}

QString LegCaption(const Leg& leg) {
  QStringList numbers;
  for (const int horse : leg) numbers << QString::number(horse);
  return numbers.join(u',');
}

}  // namespace betgate
