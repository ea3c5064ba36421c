/*
 * Turns regional bet lines into single combinations and keeps those bought, with the deposits, in
 * two text files. TicketsOf checks a line, looks up its type and method in tables and lets
 * CombinationsOf expand the marked numbers; it touches no file. RakutenLedger appends purchases
 * and deposits and reads the files afresh for each question, so it caches nothing and separate
 * objects on the same folder share one account.
 */
#include "standin/link/RakutenLedger.h"

#include <algorithm>
#include <set>

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"

namespace standin {
namespace {

using sorvane::Field;
using sorvane::Kakeshiki;
using sorvane::Sjis;
using sorvane::SjisView;
using Numbers = std::array<int, 3>;

namespace Line {
// Positions count from 1. The three legs fill 12 to 83, 24 bytes each, right up to the units at
// 84.
constexpr Field MonthDay{2, 4};
constexpr Field JoCode{6, 2};
constexpr Field RaceNumber{8, 2};
constexpr Field Type{10, 1};
constexpr Field Method{11, 1};
constexpr sorvane::Repeated Leg{12, 24, 3};
constexpr Field Units{84, 5};
constexpr Field Multi{90, 1};
}  // namespace Line

// By the regional code.
constexpr std::array Types{Kakeshiki::None,       Kakeshiki::Tansho,   Kakeshiki::Fukusho, Kakeshiki::Wakuren,
                           Kakeshiki::Wakutan,    Kakeshiki::Umaren,   Kakeshiki::Umatan,  Kakeshiki::Wide,
                           Kakeshiki::Sanrenpuku, Kakeshiki::Sanrentan};

// CombinationsOf reads this as a recipe. With {1, 0, 1} the second place takes the axis from leg
// 0, while the first and third both draw on leg 1.
struct Method {
  Numbers legOfPlace;  // the leg, from 0, that fills each place of a combination
  int axes;            // the first legs that must name exactly one number
  int fewestPlaces;
  bool box = false;
};

// By the regional code.
constexpr std::array<Method, 10> Methods{{
    {{0, 1, 2}, 3, 1},        // normal
    {{0, 1, 1}, 1, 2},        // nagashi, the axis first
    {{1, 0, 1}, 1, 2},        // the axis second
    {{0, 0, 0}, 0, 2, true},  // box
    {{0, 0, 0}, 0, 2, true},  // box of an ordered type
    {{1, 1, 0}, 1, 3},        // the axis third
    {{0, 1, 2}, 2, 3},        // axes first and second
    {{0, 2, 1}, 2, 3},        // first and third
    {{2, 0, 1}, 2, 3},        // second and third
    {{0, 1, 2}, 0, 2},        // formation
}};

// A leg is a row of flags, where the byte at index i stands for number i + 1. Marks at indices 1
// and 4 give 2 and 5; an unmarked leg gives an empty list, and with it no combination.
std::vector<int> NumbersIn(SjisView leg) {
  std::vector<int> numbers;
  for (int i = 0; i < leg.size(); ++i) {
    if (leg.Bytes()[i] == '1') numbers.push_back(i + 1);
  }
  return numbers;
}

std::set<Numbers> CombinationsOf(SjisView line, Kakeshiki type, const Method& method) {
  const int places = sorvane::LegCount(type);
  if (places < method.fewestPlaces) return {};
  // One line may back several horses to win or to be placed.
  for (int axis = 0; places > 1 && axis < std::min(method.axes, places); ++axis) {
    if (NumbersIn(line[Line::Leg[axis]]).size() != 1) return {};
  }
  const auto choices = [&](int place) {
    // A place that the type lacks yields a single 0, so the three loops below serve types of one,
    // two and three places alike.
    return place < places ? NumbersIn(line[Line::Leg[method.legOfPlace[place]]]) : std::vector{0};
  };
  // Two horses of the same bracket can fill both places, so bracket bets may repeat a number,
  // though not in a box.
  const bool pairsAllowed = (type == Kakeshiki::Wakuren || type == Kakeshiki::Wakutan) && !method.box;
  const bool everyOrder = sorvane::IsOrdered(type) && line[Line::Multi] == "1";

  std::set<Numbers> combinations;
  for (const int a : choices(0)) {
    for (const int b : choices(1)) {
      for (const int c : choices(2)) {
        if ((a == b && !pairsAllowed) || a == c || (b == c && b != 0)) continue;
        Numbers numbers{a, b, c};
        const auto end = numbers.begin() + std::min(places, 3);
        // Sorting makes 3-5 and 5-3 the same entry of the set for unordered types. For a multi bet
        // it gives next_permutation the lowest order to start from, so that it passes through all
        // of them: 6 for three places, 2 for two. The zeros of absent places stay at the end.
        if (everyOrder || !sorvane::IsOrdered(type)) std::stable_sort(numbers.begin(), end);
        do {
          combinations.insert(numbers);
        } while (everyOrder && std::next_permutation(numbers.begin(), end));
      }
    }
  }
  return combinations;
}

// A missing file counts as an empty one, as before the first purchase or deposit.
std::vector<Sjis> LinesOf(const QString& path) {
  return sorvane::FileExists(path) ? sorvane::ReadLines(path) : std::vector<Sjis>();
}

}  // namespace

std::vector<RakutenTicket> TicketsOf(SjisView line) {
  // The digit check also guards the tables: type and method are single digits, and both tables
  // have ten entries.
  const bool digits = std::ranges::all_of(line.Bytes(), [](char byte) { return byte >= '0' && byte <= '9'; });
  if (line.size() != RakutenLineLength || !digits) return {};
  RakutenTicket ticket{line[Line::MonthDay].ToInt(), line[Line::JoCode].ToInt(), line[Line::RaceNumber].ToInt(),
                       Types[line[Line::Type].ToInt()]};
  ticket.yen = line[Line::Units].ToInt() * sorvane::BetUnit;
  if (ticket.type == Kakeshiki::None || ticket.yen == 0) return {};

  std::vector<RakutenTicket> tickets;
  // The stake holds for each combination, so a box that expands to three combinations costs three
  // times the units on the line.
  for (const Numbers& numbers : CombinationsOf(line, ticket.type, Methods[line[Line::Method].ToInt()])) {
    ticket.numbers = numbers;
    tickets.push_back(ticket);
  }
  return tickets;
}

std::vector<RakutenTicket> RakutenLedger::Tickets() const {
  std::vector<RakutenTicket> tickets;
  for (const Sjis& line : LinesOf(ticketsPath_)) {
    const QStringList cells = line.ToText().split(',');
    const auto cell = [&](int index) { return cells.value(index).toInt(); };
    // The cells follow the order in which Buy writes them. The type is stored as the number of its
    // enumerator, so renumbering Kakeshiki would change what existing files say.
    tickets.push_back(
        {cell(0), cell(1), cell(2), static_cast<Kakeshiki>(cell(3)), {cell(4), cell(5), cell(6)}, cell(7)});
  }
  return tickets;
}

sorvane::Yen RakutenLedger::Change() const {
  sorvane::Yen change = 0;
  for (const Sjis& line : LinesOf(depositsPath_)) change += line.View().ToInt64();
  for (const RakutenTicket& ticket : Tickets()) change -= ticket.yen;
  return change;
}

void RakutenLedger::Buy(const std::vector<RakutenTicket>& tickets) const {
  Sjis lines;
  for (const auto& [monthDay, joCode, raceNumber, type, numbers, yen] : tickets) {
    lines += sorvane::FormatSjis("%.4d,%.2d,%.2d,%d,%d,%d,%d,%d\r\n", monthDay, joCode, raceNumber,
                                 static_cast<int>(type), numbers[0], numbers[1], numbers[2], yen);
  }
  // All tickets of a purchase go out in one append.
  sorvane::AppendToFile(ticketsPath_, lines);
}

void RakutenLedger::Deposit(sorvane::Yen yen) const {
  sorvane::AppendToFile(depositsPath_, Sjis::FromNumber(yen) + sorvane::CrLf);
}

}  // namespace standin
