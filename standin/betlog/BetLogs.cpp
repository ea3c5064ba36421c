/*
 * Buys invented bets on races that have been run and writes them as raw log text. WeekendBets
 * picks some races of each day and has a LineMaker draw lines on them until enough hold at least
 * one combination. WriteRawLogs splits the same list by the date in the race keys and writes one
 * file for each day. Both cut their list where the date changes, so the input must be grouped by
 * day.
 */
#include "standin/betlog/BetLogs.h"

#include <algorithm>

#include "sorvane/betting/BetLog.h"
#include "sorvane/foundation/CommaList.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "standin/racing/Random.h"

namespace standin {
namespace {

using sorvane::Bet;
using sorvane::Hoshiki;
using sorvane::Kakeshiki;
using sorvane::NumberSet;

constexpr std::uint64_t BetsSubject = 0xB375;

// The numbers that a line of the type can name: brackets for 枠連, else horses, scratched ones too.
std::vector<int> NumbersOf(const Race& race, Kakeshiki type) {
  std::vector<int> numbers;
  numbers.reserve(race.runners.size());
  for (const Runner& runner : race.runners)
    numbers.push_back(type == Kakeshiki::Wakuren ? runner.wakuban : runner.umaban);
  // Horses that share a bracket give its number twice, and unique drops only equal neighbours, so
  // the sort comes first: 3, 1, 1 becomes 1, 3.
  std::ranges::sort(numbers);
  numbers.erase(std::ranges::unique(numbers).begin(), numbers.end());
  return numbers;
}

// In the order of finishing, so that a line built from its head often pays.
std::vector<int> FinishingNumbers(const Race& race, Kakeshiki type) {
  std::vector<int> numbers;
  for (const Runner* runner : race.Finishers())
    numbers.push_back(type == Kakeshiki::Wakuren ? runner->wakuban : runner->umaban);
  return numbers;
}

// Draws bets on one race. Make refills numbers_, finishing_ and well_ for the type of each new
// line, and Number and Some read them, so neither may run before Make has set them.
class LineMaker {
 public:
  LineMaker(const Race& race, Random& random) : race_(race), random_(random) {}

  Bet Make() {
    const Kakeshiki type = random_.Pick(sorvane::AllKakeshiki);
    numbers_ = NumbersOf(race_, type);
    finishing_ = FinishingNumbers(race_, type);
    well_ = random_.OneIn(3) && !finishing_.empty();
    const int legs = sorvane::LegCount(type);
    Bet bet{.type = type};
    if (legs == 1 || random_.OneIn(3)) {
      for (int leg = 0; leg < legs; ++leg) bet.legs[leg].Set(Number(leg));
      return bet;
    }
    // A type with two legs draws from the first three cases only, because the last one fixes two
    // horses and still needs a third leg.
    switch (random_.Below(legs == 3 ? 4 : 3)) {
      case 0:
        bet.method = Hoshiki::Formation;
        for (int leg = 0; leg < legs; ++leg) bet.legs[leg] = Some(leg, random_.Between(1, 3));
        break;
      case 1:
        bet.method = Hoshiki::Box;
        bet.legs[0] = Some(0, random_.Between(legs, legs + 2));
        break;
      case 2:
        bet.method = Hoshiki::Nagashi;
        bet.legs[0].Set(Number(0));
        // The partners go into leg 2 and leg 1 stays empty, for types with two legs as well.
        // Taking the axis out can leave fewer partners than were drawn.
        bet.legs[2] = Some(1, random_.Between(2, 4)) - bet.legs[0];
        break;
      default:
        bet.method = Hoshiki::Nagashi12;
        bet.legs[0].Set(Number(0));
        bet.legs[1].Set(Number(1));
        bet.legs[2] = Some(2, random_.Between(2, 4)) - bet.legs[0] - bet.legs[1];
    }
    bet.multi = sorvane::IsOrdered(type) && bet.method >= Hoshiki::Nagashi && random_.OneIn(4);
    return bet;
  }

 private:
  // The number of a leg: the horse that finished in that place, when the line is to pay.
  int Number(int leg) {
    if (well_ && leg < std::ssize(finishing_)) return finishing_[leg];
    return random_.Pick(numbers_);
  }
  // The cap ends the loop: numbers_ holds no number twice, so asking for 5 numbers in a race of 4
  // would otherwise go on for ever.
  NumberSet Some(int leg, int count) {
    NumberSet set;
    if (well_ && leg < std::ssize(finishing_)) set.Set(finishing_[leg]);
    while (set.size() < std::min<int>(count, std::ssize(numbers_))) set.Set(random_.Pick(numbers_));
    return set;
  }

  const Race& race_;
  Random& random_;
  std::vector<int> numbers_;
  std::vector<int> finishing_;
  bool well_ = false;
};

// One digit for each number from 1 up, leg after leg: a leg with 1 and 3 begins 101.
QString Flags(const sorvane::Legs& legs) {
  QString flags;
  for (const NumberSet& leg : legs)
    for (int number = 1; number <= sorvane::MaxCentralRunners; ++number) flags += leg.Has(number) ? '1' : '0';
  return flags;
}

// Keeps the code to one character: 9 gives 9, 10 gives A, 11 gives B.
QString MethodCode(Hoshiki method) {
  const int code = static_cast<int>(method);
  return code < 10 ? QString::number(code) : QString(QChar('A' + code - 10));
}

}  // namespace

std::vector<BoughtLine> WeekendBets(const std::vector<Race>& races, int racesPerDay, int linesPerRace,
                                    std::uint64_t seed) {
  Random random(seed, BetsSubject);
  std::vector<BoughtLine> lines;
  for (auto day = races.begin(); day != races.end();) {
    const auto next = std::find_if(day, races.end(), [&](const Race& race) { return race.date != day->date; });
    std::vector<const Race*> chosen;
    for (auto race = day; race != next; ++race)
      if (!race->Finishers().empty()) chosen.push_back(&*race);
    // Shuffling and cutting choose the races, and the sort puts them back into key order. The
    // minimum keeps resize from adding null pointers on a day with few races.
    random.Shuffle(chosen);
    chosen.resize(std::min<std::size_t>(chosen.size(), racesPerDay));
    std::ranges::sort(chosen, {}, [](const Race* race) { return race->Key(); });
    for (const Race* race : chosen) {
      LineMaker maker(*race, random);
      // With linesPerRace 3 the count runs from 1 to 5. A line without combinations is drawn again
      // and does not count.
      for (int count = random.Between(1, 2 * linesPerRace - 1); count > 0;) {
        const Bet bet = maker.Make();
        const auto combinations = std::ssize(sorvane::CombinationsOf(bet));
        if (combinations == 0) continue;
        lines.push_back({race->Key(), bet, 1 + random.Favouring(5), static_cast<int>(combinations)});
        --count;
      }
    }
    day = next;
  }
  return lines;
}

void WriteRawLogs(const std::vector<BoughtLine>& lines, const QString& folder) {
  for (auto day = lines.begin(); day != lines.end();) {
    const SjisView date = day->raceKey.View().Left(8);
    const auto next =
        std::find_if(day, lines.end(), [&](const BoughtLine& line) { return line.raceKey.View().Left(8) != date; });
    const QDateTime morning(sorvane::DateOfKey(date), QTime(9, 30));
    std::vector<sorvane::Sjis> texts;
    for (auto line = day; line != next; ++line) {
      const SjisView key = line->raceKey;
      const QStringList fields{sorvane::CentralBetLog.tag.ToText(),
                               date.ToText(),
                               "0000",
                               morning.toString("HH:mm"),
                               "00",
                               date.ToText(),
                               key.Drop(8).Left(2).ToText(),
                               key.Drop(10).ToText(),
                               QString::number(static_cast<int>(line->bet.type)),
                               MethodCode(line->bet.method),
                               Flags(line->bet.legs),
                               line->bet.multi ? "1" : "0",
                               QString::number(line->units),
                               "ABC*****",
                               "1"};
      texts.push_back(sorvane::Sjis::FromText(sorvane::JoinCommaList(fields)));
    }
    // The name holds nothing but the day and a fixed time, so a date that came up in two separate
    // groups would get the same file name twice.
    const QString name = sorvane::CentralBetLog.filePrefix + morning.toString("yyMMddHHmmss") + ".log";
    sorvane::RewriteFile(folder + '/' + name, sorvane::JoinLines(texts));
    day = next;
  }
}

}  // namespace standin
