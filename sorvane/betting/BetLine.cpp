/*
 * Turns a bet into the user's text and into the two fixed-length lines, and gathers single
 * combinations into fewer nagashi lines. Both line writers start from BlankLine, which gives zeros
 * and the race, and then put the bet's own fields in their places. The regional writer translates
 * type, method and leg order on the way, since a Bet holds the central ones.
 */
#include "sorvane/betting/BetLine.h"

#include <algorithm>

#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/race/BetMethods.h"

namespace sorvane {
namespace {

Sjis BlankLine(int length, const RaceKey& race) {
  Sjis text(length, '0');
  text.PutNumber(BetLineHead::Month, race.date.month());
  text.PutNumber(BetLineHead::Day, race.date.day());
  text.PutNumber(BetLineHead::JoCode, race.joCode);
  text.PutNumber(BetLineHead::RaceNo, race.raceNum);
  return text;
}

// Sets one flag per horse number in each leg's part of the field. Numbers beyond fields.length, 18
// or 24 here, are not looked at.
void PutHorseFlags(Sjis& text, Repeated fields, const Legs& legs) {
  for (int leg = 0; leg < MaxLegs; ++leg) {
    for (int number = 1; number <= fields.length; ++number) {
      if (legs[leg].Has(number)) text.Put(fields[leg][{number, 1}], "1");
    }
  }
}

int HoshikiJraToNar(const Bet& bet) {
  switch (bet.method) {
    case Hoshiki::Formation: return 9;
    case Hoshiki::Box: return IsOrdered(bet.type) ? 4 : 3;
    case Hoshiki::Nagashi: return 1;
    case Hoshiki::Nagashi2: return 2;
    default: return static_cast<int>(bet.method);
  }
}

// A Bet with one axis keeps its partners in the third leg and the regional line wants them in the
// second, so these two change places: {5}, {}, {3,7} becomes {5}, {3,7}, {}.
Legs RegionalLegs(const Bet& bet) {
  const bool oneAxis = bet.method >= Hoshiki::Nagashi && bet.method <= Hoshiki::Nagashi3;
  return oneAxis ? Legs{bet.legs[0], bet.legs[2], bet.legs[1]} : bet.legs;
}

// The last number becomes the partner in the third leg and the others are axes; with two numbers
// the second leg stays empty.
BetLine AsNagashi(const BetLine& single) {
  const auto& [first, second, third] = single.bet.legs;
  if (LegCount(single.bet.type) == 2) return {{single.bet.type, Hoshiki::Nagashi, {first, {}, second}}, single.stake};
  return {{single.bet.type, Hoshiki::Nagashi12, {first, second, third}}, single.stake};
}

QString MethodName(const Bet& bet) {
  const std::span<const BetMethod> methods = MethodsOf(bet.type);
  const auto method = std::ranges::find(methods, bet.method, &BetMethod::code);
  const QString name = method == methods.end() ? QString::number(static_cast<int>(bet.method)) : method->name;
  return bet.multi ? name + "マルチ" : name;
}

}  // namespace

QString BetLineText(const RaceKey& race, const BetLine& line) {
  const Bet& bet = line.bet;
  const QString head = ShortDateText(race.date) + ' ' + JoCodeToName(race.joCode) + QString::number(race.raceNum) +
                       "R " + KakeshikiName(bet.type) + ' ';
  const QString stake = FormatThousands(line.stake) + "円";
  if (bet.method == Hoshiki::Normal) {
    return head + KumibanText(bet.type, bet.legs[0].First(), bet.legs[1].First(), bet.legs[2].First()) + ' ' + stake;
  }
  QStringList legs;
  for (const NumberSet& leg : bet.legs) {
    QStringList numbers;
    for (const int number : leg) numbers << Format("%.2d", number);
    // Skips empty legs, so an axis 05 with partners in the third leg reads "05 - 03,07".
    if (!numbers.isEmpty()) legs << numbers.join(',');
  }
  return head + MethodName(bet) + ' ' + legs.join(" - ") + " 各" + stake;
}

// The division comes first to drop what a line cannot carry: 250 yen on 3 combinations costs 2 *
// 100 * 3 = 600.
Yen CostOf(const BetLine& line) { return line.stake / BetUnit * BetUnit * std::ssize(CombinationsOf(line.bet)); }

Sjis CentralLineText(const RaceKey& race, const BetLine& line) {
  Sjis text = BlankLine(CentralBetLine::Length, race);
  text.PutNumber(CentralBetLine::Method, static_cast<int>(line.bet.method));
  text.PutNumber(CentralBetLine::Type, static_cast<int>(line.bet.type));
  PutHorseFlags(text, CentralBetLine::LegFlags, line.bet.legs);
  text.PutNumber(CentralBetLine::Units, line.stake / BetUnit);
  text.PutNumber(CentralBetLine::Multi, BoolToInt(line.bet.multi));
  return text;
}

Sjis RegionalLineText(const RaceKey& race, const BetLine& line) {
  Sjis text = BlankLine(RegionalBetLine::Length, race);
  text.PutNumber(RegionalBetLine::Type, KakeshikiJraToNar(line.bet.type));
  text.PutNumber(RegionalBetLine::Method, HoshikiJraToNar(line.bet));
  PutHorseFlags(text, RegionalBetLine::LegFlags, RegionalLegs(line.bet));
  text.PutNumber(RegionalBetLine::Units, line.stake / BetUnit);
  text.PutNumber(RegionalBetLine::Multi, BoolToInt(line.bet.multi));
  return text;
}

void AddLineAsNagashi(std::vector<BetLine>& lines, const BetLine& single) {
  if (LegCount(single.bet.type) == 1) return lines.push_back(single);
  const BetLine nagashi = AsNagashi(single);
  // A line can take the number when type, stake and axes agree and it does not have that partner
  // yet: 3-5 and 3-7 at 100 yen become axis 3 with partners 5 and 7. A repeated combination gets a
  // line of its own, because in the joined set it would vanish and its stake with it.
  const auto host = std::find_if(lines.begin(), lines.end(), [&nagashi](const BetLine& line) {
    const Legs& legs = nagashi.bet.legs;
    return line.bet.type == nagashi.bet.type && line.stake == nagashi.stake && line.bet.legs[0] == legs[0] &&
           line.bet.legs[1] == legs[1] && (line.bet.legs[2] & legs[2]).empty();
  });
  if (host == lines.end()) return lines.push_back(nagashi);
  host->bet.legs[2] = host->bet.legs[2] | nagashi.bet.legs[2];
}

}  // namespace sorvane
