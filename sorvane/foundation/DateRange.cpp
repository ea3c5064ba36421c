#include "sorvane/foundation/DateRange.h"

#include <optional>

#include "sorvane/foundation/Dates.h"

namespace sorvane {
namespace {

constexpr const char* WrongYear = "年を正しく指定して下さい";
constexpr const char* WrongMonth = "月を正しく指定して下さい";
constexpr const char* WrongDay = "日を正しく指定して下さい";
constexpr const char* NoSuchDate = "日付の値が不正です";

int NumberOr(const QString& text, int fallback) {
  bool isNumber = false;
  const int number = text.toInt(&isNumber);
  return isNumber ? number : fallback;
}

std::optional<DateProblem> CheckOpenDate(const DateTexts& texts, DateBox year) {
  const auto month = static_cast<DateBox>(year + 1);
  const auto day = static_cast<DateBox>(year + 2);
  const auto isGiven = [&](DateBox box) { return texts[box].toInt() > 0; };
  const auto isWrong = [&](DateBox box) {
    return !isGiven(box) && !texts[box].trimmed().isEmpty() && texts[box] != "*";
  };
  if (isWrong(year)) return DateProblem{WrongYear, year};
  if (isWrong(month)) return DateProblem{WrongMonth, month};
  if (isGiven(month) && !isGiven(year)) return DateProblem{"月を指定する場合は年の指定も必要です", year};
  if (isWrong(day)) return DateProblem{WrongDay, day};
  if (isGiven(day) && !isGiven(year)) return DateProblem{"日を指定する場合は年の指定も必要です", year};
  if (isGiven(day) && !isGiven(month)) return DateProblem{"日を指定する場合は月の指定も必要です", month};
  return std::nullopt;
}

}  // namespace

DateReading ReadOpenRange(DateTexts texts, bool firstOnly) {
  if (firstOnly) std::copy_n(texts.begin(), LastYear, texts.begin() + LastYear);
  for (const DateBox year : {FirstYear, LastYear})
    if (const auto problem = CheckOpenDate(texts, year)) return *problem;

  const auto first = DateFromOrMin(texts[FirstYear].toInt(), texts[FirstMonth].toInt(), texts[FirstDay].toInt());
  if (!first) return DateProblem{NoSuchDate, FirstYear};
  const auto last = DateToOrMax(texts[LastYear].toInt(), texts[LastMonth].toInt(), texts[LastDay].toInt());
  if (!last) return DateProblem{NoSuchDate, firstOnly ? FirstYear : LastYear};
  return DateRange{*first, *last};
}

DateReading ReadRangeUpToToday(const DateTexts& texts, QDate today) {
  struct Part {
    int highest;
    const char* message;
  };
  constexpr Part parts[] = {{9999, WrongYear}, {12, WrongMonth}, {31, WrongDay}};

  std::array<int, DateBoxCount> numbers{1986, 1, 1, today.year(), today.month(), today.day()};
  for (int box = 0; box < DateBoxCount; ++box) {
    const Part& part = parts[box % LastYear];
    numbers[box] = NumberOr(texts[box], numbers[box]);
    if (numbers[box] < 1 || numbers[box] > part.highest) return DateProblem{part.message, static_cast<DateBox>(box)};
  }
  const QDate first(numbers[FirstYear], numbers[FirstMonth], numbers[FirstDay]);
  const QDate last(numbers[LastYear], numbers[LastMonth], numbers[LastDay]);
  if (!first.isValid()) return DateProblem{NoSuchDate, FirstYear};
  if (!last.isValid()) return DateProblem{NoSuchDate, LastYear};
  if (first > last) return DateProblem{NoSuchDate, FirstYear};
  return DateRange{first, last};
}

}  // namespace sorvane
