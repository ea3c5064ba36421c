/*
 * Translates the fixed-position text of one bet into the compact value of one slot. Both
 * converters check the length first, then parse the numbers, and append the parts in the order in
 * which the record fields are laid out. They assign `value` only after the last check, which is
 * what leaves it untouched on failure.
 */
#include "betgate/Encoders.h"

#include <algorithm>

#include "betgate/Fields.h"
#include "betgate/IpatCodes.h"
#include "betgate/Legs.h"

namespace betgate {
namespace {

constexpr int LastCentralJoCode = 10;

// Lengths are meant in single-byte characters.
bool HasLength(QStringView text, int length) {
  // A text of the right length is still refused when it holds a character beyond ASCII, such as a
  // full-width digit.
  return text.size() == length && std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

int NumberOrZero(QStringView line, Field field) { return ParseNumber(field.In(line)).value_or(0); }

// The multi flag matters only for methods other than 0, 1 and 2. A method that is no digit reads
// as 0 here and so falls into the class Normal.
MethodClass ClassOfLine(QStringView line) {
  switch (NumberOrZero(line, BetLine::Hoshiki)) {
    case 0: return MethodClass::Normal;
    case 1: return MethodClass::Formation;
    case 2: return MethodClass::Box;
    default: return NumberOrZero(line, BetLine::Multi) != 0 ? MethodClass::NagashiMulti : MethodClass::Nagashi;
  }
}

QString UpperHex(int value, int width) { return ToDigits(value, width, 16).toUpper(); }

// Lower case, unlike the slot, venue and race digits: 300 units become "012c".
QString StakeHex(int units) { return ToDigits(units, 4, 16); }

}  // namespace

Result ConvertBetPara(int slotIndex, QStringView line, QDate today, QString& value) {
  if (line.isEmpty()) {
    value = EmptySlot;
    return Result::Ok;
  }
  if (!HasLength(line, BetLine::Length)) return Result::Failed;

  const std::optional<int> joCode = ParseNumber(BetLine::JoCode.In(line));
  const std::optional<int> raceNo = ParseNumber(BetLine::RaceNo.In(line));
  const std::optional<int> units = ParseNumber(BetLine::Maisu.In(line));
  if (!joCode || !raceNo || !units) return Result::Exception;

  // Each part is checked on its own: one that is too long must not make up for one that is missing.
  const bool regional = *joCode > LastCentralJoCode;
  const QString suffix = GetExtraJoSuffix(*joCode);
  // A month or day that can't be read goes in as 0; an empty code is refused below.
  const QString yobiCode = CalcYobiCode(today, NumberOrZero(line, BetLine::Month), NumberOrZero(line, BetLine::Day));
  // The limits follow from the widths written below: one hexadecimal digit for the race, four for
  // the stake. The stake field has five decimal digits, so it can hold up to 99999, which would
  // not fit.
  if (*raceNo > 0xF || *units > 0xFFFF || yobiCode.isEmpty() || (regional && suffix.isEmpty())) return Result::Failed;

  value = QChar(StatusNormal);
  value += BetLine::SoNagashi.In(line);
  value += QString::number(static_cast<int>(ClassOfLine(line)));
  // Slot 26, venue 10 and race 12 give "1A", "A" and "C".
  value += UpperHex(slotIndex, 2);
  // A regional venue is written as 0 here and told apart by the suffix at the end.
  value += UpperHex(regional ? 0 : *joCode, 1);
  value += UpperHex(*raceNo, 1);
  value += yobiCode;
  value += BetLine::Hoshiki.In(line);
  value += BetLine::Kakeshiki.In(line);
  value += KaimeFlagsToHex(BetLine::Kaime.In(line), BetLine::Multi.CodeIn(line));
  value += StakeHex(*units);
  value += suffix;
  return Result::Ok;
}

Result ConvertWin5BetPara(int slotIndex, QStringView parameter, QString& value) {
  if (parameter.isEmpty() || parameter == QLatin1StringView(EmptySlot)) {
    value = EmptySlot;
    return Result::Ok;
  }
  if (!HasLength(parameter, Win5Parameter::Length)) return Result::Failed;

  const std::optional<int> units = ParseNumber(Win5Parameter::Maisu.In(parameter));
  if (!units) return Result::Exception;

  const QString legs = Win5KaimeFlagsToHex(Win5Parameter::Kaime.In(parameter));
  // The slot number is decimal here: slot 10 is "10", where a normal bet has "0A". The stake needs
  // no range check, as four decimal digits reach only 9999, or "270f".
  value = "10" + ToDigits(slotIndex, 2) + "B1" + legs + "00" + StakeHex(*units);
  return Result::Ok;
}

}  // namespace betgate
