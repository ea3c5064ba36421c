/*
 * Feeds the six date boxes to the two range readers and compares each answer as one line of text,
 * either a range or a problem. Boxes 0 to 2 are year, month and day of the first date, 3 to 5
 * those of the last.
 */
#include <gtest/gtest.h>

#include "sorvane/foundation/DateRange.h"

namespace sorvane {
namespace {

// "first last" for a range, "box message" for a problem.
std::string Outcome(const DateReading& reading) {
  if (const auto* range = std::get_if<DateRange>(&reading))
    return (range->first.toString("yyyyMMdd ") + range->last.toString("yyyyMMdd")).toStdString();
  const auto& problem = std::get<DateProblem>(reading);
  return std::to_string(problem.box) + " " + problem.message.toStdString();
}

TEST(DateRange, OpenRangeWidensWhatIsLeftOut) {
  const std::pair<DateTexts, const char*> cases[] = {
      {{}, "19860101 20991231"},
      {{"2023", "*", "", "2024", "2", ""}, "20230101 20240229"},
      {{"0"}, "0 年を正しく指定して下さい"},
      {{"2023", "x"}, "1 月を正しく指定して下さい"},
      {{"", "", "", "", "5"}, "3 月を指定する場合は年の指定も必要です"},
      {{"", "", "5"}, "0 日を指定する場合は年の指定も必要です"},
      {{"2023", "", "5"}, "1 日を指定する場合は月の指定も必要です"},
      {{"2021", "2", "30"}, "0 日付の値が不正です"},
      {{"", "", "", "2021", "13"}, "3 日付の値が不正です"},
  };
  for (const auto& [texts, outcome] : cases) EXPECT_EQ(Outcome(ReadOpenRange(texts)), outcome);
  // With the flag set, only the first date counts: the bad fourth box is passed over, and February
  // 2023 ends on the 28th.
  EXPECT_EQ(Outcome(ReadOpenRange({"2023", "2", "", "ignored"}, true)), "20230201 20230228");
}

// Parts left out of the last date come from today: 2020 alone becomes 26 May 2020. A reversed
// range is blamed on box 0.
TEST(DateRange, RangeUpToTodayFillsEachPartAndRefusesAReversedOne) {
  const std::pair<DateTexts, const char*> cases[] = {
      {{}, "19860101 20240526"},
      {{"", "3", "", "2020"}, "19860301 20200526"},
      {{"", "", "", "", "13"}, "4 月を正しく指定して下さい"},
      {{"2023", "2", "30"}, "0 日付の値が不正です"},
      {{"", "", "", "2023", "2", "30"}, "3 日付の値が不正です"},
      {{"2023", "1", "1", "2022", "12", "31"}, "0 日付の値が不正です"},
  };
  for (const auto& [texts, outcome] : cases) EXPECT_EQ(Outcome(ReadRangeUpToToday(texts, {2024, 5, 26})), outcome);
}

}  // namespace
}  // namespace sorvane
