/*
 * Turns the text of one bet slot into an IpatBet, or into nothing when the text does not fit. A
 * normal slot is matched as a whole, its hex digits are read as leg bits, and its venue and class
 * are checked. WinningFinishes then tries every finish against the legs; those that win become the
 * tickets, and their number the combinations. A Win5 slot gets its count from the sizes of its
 * legs and has no tickets.
 */
#include "standin/ipat/IpatBet.h"

#include <algorithm>
#include <array>
#include <map>

#include <QRegularExpression>

namespace standin {
namespace {

constexpr int Horses = 18;
constexpr int Brackets = 8;
constexpr int YenPerUnit = 100;

// The values are the digits of the slot, and their order counts: PlacesOf and ClassOf compare
// against it.
enum Type { Win = 1, Place, BracketQuinella, Quinella, Wide, Exacta, Trio, Trifecta };
enum Method { Single, Formation, Box, First, Second, Third, FirstSecond, FirstThird, SecondThird };

// The first horses home; 0 in the places that the bet type does not look at.
using Finish = std::array<int, 3>;

int PlacesOf(int type) { return type <= Place ? 1 : type <= Exacta ? 2 : 3; }

bool IsOrdered(int type) { return type == Exacta || type == Trifecta; }

// For each place the index of the leg that must hold its horse; nothing for a method that the type is not sold in.
std::optional<std::array<int, 3>> LegOfEachPlace(int type, int method) {
  const int places = PlacesOf(type);
  if (method == Single) return {{0, 1, 2}};
  if (places == 1) return std::nullopt;
  if (method == Box) return {{0, 0, 0}};
  // The fixed horse is in leg 0 and its partners in leg 2; leg 1 is not used.
  if (method == First) return {{0, 2, 2}};
  if (type == BracketQuinella) return std::nullopt;
  if (method == Formation) return {{0, 1, 2}};
  if (method == Second && IsOrdered(type)) return {{2, 0, 2}};
  if (method == FirstSecond && places == 3) return {{0, 1, 2}};
  if (type != Trifecta) return std::nullopt;
  if (method == Third) return {{2, 2, 0}};
  if (method == FirstThird) return {{0, 2, 1}};
  if (method == SecondThird) return {{2, 0, 1}};
  return std::nullopt;
}

bool Wins(const IpatBet& bet, const std::array<int, 3>& legOfPlace, Finish finish) {
  const int places = PlacesOf(bet.type);
  const auto fits = [&] {
    for (int place = 0; place < places; ++place) {
      // The search needs ascending legs, which ReadLegs gives.
      if (!std::ranges::binary_search(bet.legs[legOfPlace[place]], finish[place])) return false;
    }
    return true;
  };
  if (IsOrdered(bet.type) && !bet.multi) return fits();

  // Here the order of finishing does not matter, so each order of the placed horses is tried;
  // sorting first makes next_permutation reach them all. With 5 in leg 0 and 2 and 9 in leg 2, the
  // trio 2, 5, 9 fits as 5, 2, 9.
  const std::ranges::subrange placed(finish.begin(), finish.begin() + places);
  std::ranges::sort(placed);
  do {
    if (fits()) return true;
  } while (std::ranges::next_permutation(placed).found);
  return false;
}

// Whether the type sells `finish` as a combination of its own: an unordered one is sold in its ascending order only.
bool IsCombination(const IpatBet& bet, const Finish& finish) {
  const auto [first, second, third] = finish;
  const int places = PlacesOf(bet.type);
  // A place must hold 0 exactly when the type does not look at it: an exacta needs a second horse
  // and no third.
  if ((second != 0) != (places >= 2) || (third != 0) != (places == 3)) return false;
  // Two horses of one bracket can fill both places, so 3-3 is sold, but not in a box.
  if (bet.type == BracketQuinella)
    return second <= Brackets && (first < second || (first == second && bet.method != Box));
  if (IsOrdered(bet.type)) return first != second && first != third && second != third;
  return (places < 2 || first < second) && (places < 3 || second < third);
}

// A bet has as many combinations as there are finishes with which it wins.
std::vector<Finish> WinningFinishes(const IpatBet& bet) {
  const auto legOfPlace = LegOfEachPlace(bet.type, bet.method);
  if (!legOfPlace) return {};
  std::vector<Finish> finishes;
  for (int first = 1; first <= Horses; ++first) {
    for (int second = 0; second <= Horses; ++second) {
      for (int third = 0; third <= Horses; ++third) {
        const Finish finish{first, second, third};
        if (IsCombination(bet, finish) && Wins(bet, *legOfPlace, finish)) finishes.push_back(finish);
      }
    }
  }
  return finishes;
}

// The highest bit of a digit comes first: index 5 is the second bit of the second digit, mask 4.
bool BitAt(const QString& hex, int index) { return hex.mid(index / 4, 1).toInt(nullptr, 16) & (8 >> index % 4); }

std::vector<std::vector<int>> ReadLegs(const QString& hex, int count) {
  std::vector<std::vector<int>> legs(count);
  for (int leg = 0; leg < count; ++leg) {
    for (int horse = 1; horse <= Horses; ++horse) {
      // The legs lie end to end, 18 bits each, so horse 1 of the second leg is bit 18.
      if (BitAt(hex, leg * Horses + horse - 1)) legs[leg].push_back(horse);
    }
  }
  return legs;
}

// 0 when the digit and the suffix do not go together.
int ReadVenue(int digit, const QString& suffix) {
  static const std::map<QString, int> regional{{"38", 30}, {"57", 43}, {"26", 48}, {"13", 50}};
  if (suffix.isEmpty()) return digit;
  return digit == 0 && regional.contains(suffix) ? regional.at(suffix) : 0;
}

int ClassOf(const IpatBet& bet) {
  constexpr int ClassOfPlainMethod[] = {0, 4, 3};
  return bet.method <= Box ? ClassOfPlainMethod[bet.method] : bet.multi ? 2 : 1;
}

QRegularExpressionMatch MatchWhole(const char* pattern, std::string_view value) {
  const QString text = QString::fromLatin1(value.data(), std::ssize(value));
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text);
}

}  // namespace

std::optional<IpatBet> ReadNormalSlot(std::string_view value) {
  const QRegularExpressionMatch slot = MatchWhole(
      "[14][01](?<class>[0-4])(?<index>[0-9A-F]{2})(?<venue>[0-9A])(?<race>[1-9ABC])(?<weekday>[1-7])(?<method>[0-8])"
      "(?<type>[1-8])(?<legs>[0-9A-F]{14})(?<units>[0-9a-f]{4})(?<suffix>[0-9]{2})?",
      value);
  if (!slot.hasMatch()) return std::nullopt;

  const auto hex = [&](const char* name) { return slot.captured(name).toInt(nullptr, 16); };
  // The three legs take bits 0 to 53 of the 56, and the last bit, 55, is multi. A single decimal
  // digit reads the same in hex, so one reader serves all these fields; units 000a is 10, a stake
  // of 1000 yen.
  IpatBet bet{.slotIndex = hex("index"),
              .weekday = hex("weekday"),
              .venue = ReadVenue(hex("venue"), slot.captured("suffix")),
              .race = hex("race"),
              .type = hex("type"),
              .method = hex("method"),
              .multi = BitAt(slot.captured("legs"), 55),
              .legs = ReadLegs(slot.captured("legs"), 3),
              .stake = hex("units") * YenPerUnit};
  // The class repeats what method and multi say, and a slot where they disagree is refused. A
  // method that the type is not sold in still passes, with 0 combinations.
  if (bet.venue == 0 || hex("class") != ClassOf(bet)) return std::nullopt;
  bet.tickets = WinningFinishes(bet);
  bet.combinations = static_cast<int>(bet.tickets.size());
  return bet;
}

// The slot holds no weekday, so the caller gives it; the index is decimal here, not hex.
std::optional<IpatBet> ReadWin5Slot(std::string_view value, int weekday) {
  const QRegularExpressionMatch slot =
      MatchWhole("[14]0(?<index>[0-4][0-9])B1(?<legs>[0-9A-F]{23})00(?<units>[0-9a-f]{4})", value);
  if (!slot.hasMatch()) return std::nullopt;

  IpatBet bet{.win5 = true,
              .slotIndex = slot.captured("index").toInt(),
              .weekday = weekday,
              .legs = ReadLegs(slot.captured("legs"), 5),
              .stake = slot.captured("units").toInt(nullptr, 16) * YenPerUnit,
              .combinations = 1};
  // Legs of 2, 1, 3, 1 and 1 horses make 6 combinations; an empty leg makes 0.
  for (const std::vector<int>& leg : bet.legs) bet.combinations *= static_cast<int>(leg.size());
  return bet;
}

}  // namespace standin
