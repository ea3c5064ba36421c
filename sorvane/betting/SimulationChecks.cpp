/*
 * Turns the raw texts and indexes of a back-test's conditions into numbers, or into the first
 * problem found. CheckJoken goes through the boxes in a fixed order, filling a CheckedJoken as it
 * goes, and returns that only when nothing has failed. The checks of single boxes judge one text
 * each, ReadSpan then makes a pair of boxes into a range, and CheckUma handles a horse group with
 * the help of TaishobaControls, which tells it which boxes count for the bet type.
 */
#include "sorvane/betting/SimulationChecks.h"

#include "sorvane/betting/OddsCondition.h"
#include "sorvane/foundation/Numbers.h"

namespace sorvane {
namespace {

constexpr const char* WrongValue = "入力値が不正です";

// An empty box passes, because ReadSpan later puts the end of the whole range in its place.
std::optional<QString> AboveZero(const QString& text, const char* message) {
  if (text.isEmpty() || ToInt(text) > 0) return std::nullopt;
  return message;
}

// A range of whole numbers; a box that holds 0 stands for its end of the range.
struct Span {
  int from, to;
};
// With `range`, each end is filled on its own: 1600 and 0 within 0 to 9999 give 1600 to 9999.
// Without it the second box is ignored, and 1600 means 1600 to 1600, while 0 means the whole
// range.
Span ReadSpan(const TextRange& texts, bool range, Span whole) {
  const int first = ToInt(texts.from);
  const int second = ToInt(texts.to);
  if (range) return {first != 0 ? first : whole.from, second != 0 ? second : whole.to};
  return first != 0 ? Span{first, first} : whole;
}

// Empty boxes fall back to bounds that pass, such as ranks 1 to 99, so a group left blank is no
// problem. The order of the tests decides which box is named when several are wrong.
std::optional<JokenProblem> CheckUma(const _SimulationJokenRec::Uma& uma, int group, TaishobaControls controls) {
  const auto problem = [&](JokenBox box, const QString& message = WrongValue) {
    return JokenProblem{message, box, group};
  };
  const int rankFrom = ToInt(uma.Rank.from, 1);
  const int rankTo = ToInt(uma.Rank.to, 99);
  // The lower rank must be one that a runner can have, while the upper may go up to 99, its own
  // fallback for an open end.
  if (rankFrom < 1 || rankFrom > MaxRunners) return problem(JokenBox::Rank1);
  if (rankTo < 1 || rankTo > 99) return problem(JokenBox::Rank2);
  if (rankTo < rankFrom) return problem(JokenBox::Rank1);
  const int percentFrom = ToInt(uma.Percent.from, 0);
  const int percentTo = ToInt(uma.Percent.to, 100);
  if (controls.PercentEnabled(group) && (percentFrom < 0 || percentFrom > 100)) {
    return problem(JokenBox::Percent1, "100以下を指定してください");
  }
  // The upper bound has a floor of its own: 5 is refused and 6 passes.
  if (controls.PercentEnabled(group) && (percentTo < 6 || percentTo > 100)) {
    return problem(JokenBox::Percent2, "6～100を指定してください");
  }
  if (percentTo < percentFrom) return problem(JokenBox::Percent1);
  // Only a reversed pair fails here. A lower bound of 5 with an empty upper one is compared as 18
  // against 5 and passes.
  if (controls.GroupEnabled(group) && ToInt(uma.TanshoNinki.to, 18) < ToInt(uma.TanshoNinki.from, 1)) {
    return problem(JokenBox::TanshoNinki1);
  }
  // Compared in whole tenths, so the test is exact: 2.4 as the upper and 2.5 as the lower bound
  // give 24 < 25, a problem.
  if (controls.GroupEnabled(group) && OddsBound(uma.TanshoOdds.to, 999.9) < OddsBound(uma.TanshoOdds.from, 1.0)) {
    return problem(JokenBox::TanshoOdds1);
  }
  return std::nullopt;
}

}  // namespace

// 2.5 gives 25, and the fallback 999.9 gives 9999.
std::int64_t OddsBound(const QString& text, double fallback) { return OddsTenths(ParseReal(text).value_or(fallback)); }

// The groups follow from the bet type's code, which is the index plus one: index 6 is code 7 and
// needs three. With nothing selected, index -1 gives code 0 and no groups; code 3 has none either.
TaishobaControls UpdateTaishobaControls(int kakeshikiIndex, bool byPercent) {
  const int type = kakeshikiIndex + 1;
  int groups = 0;
  if (type == 1 || type == 2) groups = 1;
  if (type >= 4 && type <= 6) groups = 2;
  if (type == 7 || type == 8) groups = 3;
  return {groups, byPercent};
}

std::optional<QString> CheckKyori(const QString& text) { return AboveZero(text, "距離の値が不正です"); }
std::optional<QString> CheckTosu(const QString& text) { return AboveZero(text, "頭数の値が不正です"); }
std::optional<QString> CheckRaceNo1(const QString& text) { return AboveZero(text, "レースの値が不正です"); }

// Accepts up to 12. The fallback 99 lies above that, so a text that falls back to it is refused. A
// 0 passes, and ReadSpan then takes it as 12.
std::optional<QString> CheckRaceNo2(const QString& text) {
  if (text.isEmpty() || ToInt(text, 99) < 13) return std::nullopt;
  return "レースの値が不正です";
}

// The amount is tested as it will be after rounding: to the nearest 100 yen, 40 becomes 0 and is
// refused, while 60 becomes 100 and passes.
std::optional<QString> CheckHaibunKingaku(const QString& text, Rounding rounding) {
  constexpr Yen Unit = 100;
  const std::int64_t amount = ToInt64(text);
  if (amount > 0 && RoundTo100Yen(static_cast<double>(amount), rounding) >= Unit) return std::nullopt;
  return "配分金額の値が不正です";
}

// Failures of a single box carry clearsBox, so that the window empties it; a range that is merely
// reversed leaves both texts for the user to correct.
std::variant<CheckedJoken, JokenProblem> CheckJoken(const _SimulationJokenRec& joken, Rounding rounding) {
  const auto boxCheck = [](const std::optional<QString>& message, JokenBox box) -> std::optional<JokenProblem> {
    if (!message) return std::nullopt;
    return JokenProblem{*message, box, 0, true};
  };
  // The first of two checks that finds a problem.
  const auto firstOf = [](const std::optional<JokenProblem>& first,
                          const std::optional<JokenProblem>& second) -> std::optional<JokenProblem> {
    return first ? first : second;
  };
  CheckedJoken checked;

  if (const auto problem = firstOf(boxCheck(CheckKyori(joken.Kyori.from), JokenBox::Kyori1),
                                   boxCheck(CheckKyori(joken.Kyori.to), JokenBox::Kyori2)))
    return *problem;
  const Span kyori = ReadSpan(joken.Kyori, joken.KyoriRange, {0, 9999});
  if (kyori.to < kyori.from) return JokenProblem{"距離の範囲指定が不正です", JokenBox::Kyori1};
  checked.kyoriFrom = kyori.from, checked.kyoriTo = kyori.to;

  if (std::ranges::none_of(joken.BabaJotai, std::identity())) {
    return JokenProblem{"対象となる馬場状態が一つも指定されていません", JokenBox::BabaJotai1};
  }
  checked.babaJotai = joken.BabaJotai;

  if (const auto problem = firstOf(boxCheck(CheckTosu(joken.Tosu.from), JokenBox::Tosu1),
                                   boxCheck(CheckTosu(joken.Tosu.to), JokenBox::Tosu2)))
    return *problem;
  const Span tosu = ReadSpan(joken.Tosu, joken.TosuRange, {0, 99});
  if (tosu.to < tosu.from) return JokenProblem{"頭数の範囲指定が不正です", JokenBox::Tosu1};
  checked.tosuFrom = tosu.from, checked.tosuTo = tosu.to;

  if (const auto problem = firstOf(boxCheck(CheckRaceNo1(joken.RaceNo.from), JokenBox::RaceNo1),
                                   boxCheck(CheckRaceNo2(joken.RaceNo.to), JokenBox::RaceNo2)))
    return *problem;
  // This pair has no range switch and is always read as one: 5 with an empty second box means
  // races 5 to 12, not race 5 alone.
  const Span raceNo = ReadSpan(joken.RaceNo, true, {0, 12});
  if (raceNo.to < raceNo.from) return JokenProblem{"レースの範囲指定が不正です", JokenBox::RaceNo1};
  checked.raceNoFrom = raceNo.from, checked.raceNoTo = raceNo.to;

  for (int favourite = 0; favourite < 3; ++favourite) {
    const TextRange& odds = joken.NinkiOdds[favourite];
    if (OddsBound(odds.to, 999.9) < OddsBound(odds.from, 1.0)) {
      // The favourite's position goes into `group`, which is how the window finds the right one of
      // the three boxes.
      return JokenProblem{WrongValue, JokenBox::NinkiOdds1, favourite};
    }
  }
  if (OddsCondition{ParseReal(joken.Odds.from), ParseReal(joken.Odds.to), joken.OddsRange}.IsReversed()) {
    return JokenProblem{"オッズの範囲指定が不正です", JokenBox::Odds1};
  }
  // Must come before the index is used below: -1, when nothing is selected, would otherwise reach
  // into AllKakeshiki out of bounds.
  if (joken.KakeshikiIndex < 0 || joken.KakeshikiIndex >= std::ssize(AllKakeshiki)) {
    return JokenProblem{"馬券種類が選択されていません", JokenBox::Kakeshiki};
  }
  const TaishobaControls controls = UpdateTaishobaControls(joken.KakeshikiIndex, joken.TaishobaIndex != 0);
  for (int group = 0; group < 3; ++group) {
    // Every group is checked, not just those in use; CheckUma skips the tests that a disabled
    // group does not need.
    if (const auto problem = CheckUma(joken.Umas[group], group, controls)) return *problem;
  }
  if (const auto problem = boxCheck(CheckHaibunKingaku(joken.HaibunKingaku, rounding), JokenBox::HaibunKingaku)) {
    return *problem;
  }

  checked.type = AllKakeshiki[joken.KakeshikiIndex];
  checked.haibun = joken.KingakuHaibunIndex == 0 ? HaibunType::Kinto : HaibunType::Haraimodoshi;
  checked.amount = ToInt64(joken.HaibunKingaku);
  // A stored index above 3 is taken as Month, so the cast yields a named value.
  checked.shukeiTanni = static_cast<ShukeiTanni>(std::min<int>(joken.ShukeiTanniIndex, 3));
  return checked;
}

}  // namespace sorvane
