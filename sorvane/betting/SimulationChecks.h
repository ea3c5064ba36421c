#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <variant>

#include <QString>

#include "sorvane/betting/HaibunType.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/RacingRules.h"
#include "sorvane/foundation/Settings.h"
#include "sorvane/foundation/Yen.h"

// The checks that a back-test's conditions pass before it runs, and what they leave as numbers.
namespace sorvane {

enum class ShukeiTanni { Total = 0, Race = 1, Day = 2, Month = 3 };

// The conditions that the run takes as numbers, once they have passed.
struct CheckedJoken {
  int kyoriFrom = 0, kyoriTo = 9999;
  std::array<bool, 4> babaJotai{};
  int tosuFrom = 0, tosuTo = 99;
  int raceNoFrom = 0, raceNoTo = 12;
  Kakeshiki type = Kakeshiki::None;
  HaibunType haibun = HaibunType::Kinto;
  Yen amount = 0;
  ShukeiTanni shukeiTanni = ShukeiTanni::Total;
};

// The boxes of the conditions, for a failed check to name; a group's box also names its place or favourite.
enum class JokenBox {
  Kyori1,
  Kyori2,
  BabaJotai1,
  Tosu1,
  Tosu2,
  RaceNo1,
  RaceNo2,
  NinkiOdds1,  // the lower bound of a favourite's odds
  Odds1,       // of the combinations
  Kakeshiki,
  Rank1,
  Rank2,
  Percent1,
  Percent2,
  TanshoNinki1,
  TanshoOdds1,
  HaibunKingaku,
};

// Why the conditions cannot run: the warning, the box to mend, and whether that box is emptied.
struct JokenProblem {
  QString message;
  JokenBox box;
  int group = 0;  // 0 to 2
  bool clearsBox = false;

  bool operator==(const JokenProblem&) const = default;
};

// Which boxes of the horse groups take part for a bet type (its code - 1, or -1) and a narrowing mode: rank or per
// cent, popularity and win odds, in the groups that a place of the bet type needs.
struct TaishobaControls {
  int groups = 0;  // the first ones, 0 to 3
  bool byPercent = false;

  bool GroupEnabled(int group) const { return group < groups; }
  bool RankEnabled(int group) const { return GroupEnabled(group) && !byPercent; }
  bool PercentEnabled(int group) const { return GroupEnabled(group) && byPercent; }
};
TaishobaControls UpdateTaishobaControls(int kakeshikiIndex, bool byPercent);

// The checks of single boxes, which also run as a box is left: the warning, or nothing when the text passes.
std::optional<QString> CheckKyori(const QString& text);
std::optional<QString> CheckTosu(const QString& text);
std::optional<QString> CheckRaceNo1(const QString& text);
std::optional<QString> CheckRaceNo2(const QString& text);
// The amount must buy at least 100 yen a bet once it is rounded to 100 yen as `rounding` says: a smaller one would buy
// bets of 0 yen.
std::optional<QString> CheckHaibunKingaku(const QString& text, Rounding rounding);

// A bound of odds in tenths, rounded to one decimal; `fallback` stands for a box that holds no number. Both the checks
// and the run read the bounds of the odds boxes by it.
std::int64_t OddsBound(const QString& text, double fallback);

// Every check in the order in which the window makes them; the first failure ends them. The dates are checked apart.
// How the setting HaibunTekichuRitsuKubun rounds a back-test's stake to 100 yen.
inline Rounding StakeRounding(int kubun) { return static_cast<Rounding>(std::min(kubun, 2)); }

// `rounding` is how the settings round a stake to 100 yen.
std::variant<CheckedJoken, JokenProblem> CheckJoken(const _SimulationJokenRec& joken,
                                                    Rounding rounding = Rounding::Nearest);

}  // namespace sorvane
