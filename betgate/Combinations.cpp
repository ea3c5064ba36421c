#include "betgate/Combinations.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace betgate {
namespace {

// Where the horse of one place comes from. The axis is the lowest horse of leg 1.
enum Source { Nobody, Axis, Leg1, Leg2, Leg3 };

// A rule holds for the codes that it names.
struct Rule {
  Kakeshiki kakeshiki;
  std::optional<MethodClass> methodClass;
  std::optional<char16_t> hoshiki;
  std::array<Source, 3> places;
};

using enum MethodClass;
constexpr std::nullopt_t Any = std::nullopt;

// A multi buys every order of the combinations of the plain nagashi.
constexpr Rule Rules[] = {
    {Wakuren, Nagashi, Any, {Axis, Leg3}},
    {Wakuren, Box, Any, {Leg1, Leg1}},
    {Umaren, Nagashi, Any, {Axis, Leg3}},
    {Umaren, Box, Any, {Leg1, Leg1}},
    {Umaren, Formation, Any, {Leg1, Leg2}},
    {Wide, Nagashi, Any, {Axis, Leg3}},
    {Wide, Box, Any, {Leg1, Leg1}},
    {Wide, Formation, Any, {Leg1, Leg2}},
    {Umatan, Nagashi, Any, {Axis, Leg3}},
    {Umatan, Box, Any, {Leg1, Leg1}},
    {Umatan, Formation, Any, {Leg1, Leg2}},
    {Sanrenpuku, Any, u'1', {Leg1, Leg2, Leg3}},
    {Sanrenpuku, Any, u'2', {Leg1, Leg1, Leg1}},
    {Sanrenpuku, Any, u'3', {Axis, Leg3, Leg3}},
    {Sanrenpuku, Any, u'6', {Axis, Leg2, Leg3}},  // the second axis may be the lower one
    {Sanrentan, Nagashi, u'3', {Axis, Leg3, Leg3}},
    {Sanrentan, Nagashi, u'4', {Leg3, Axis, Leg3}},
    {Sanrentan, Nagashi, u'5', {Leg3, Leg3, Axis}},
    {Sanrentan, Nagashi, u'6', {Axis, Leg2, Leg3}},
    {Sanrentan, Nagashi, u'7', {Axis, Leg3, Leg2}},
    {Sanrentan, Nagashi, u'8', {Leg3, Leg1, Leg2}},
    {Sanrentan, Box, Any, {Leg1, Leg1, Leg1}},
    {Sanrentan, Formation, Any, {Leg1, Leg2, Leg3}},
};

const Rule* FindRule(int kakeshiki, MethodClass methodClass, char16_t hoshiki) {
  const auto found = std::ranges::find_if(Rules, [&](const Rule& rule) {
    return rule.kakeshiki == kakeshiki && rule.methodClass.value_or(methodClass) == methodClass &&
           rule.hoshiki.value_or(hoshiki) == hoshiki;
  });
  return found == std::end(Rules) ? nullptr : found;
}

// A place that the bet type does not have is taken by horse 0.
Leg Candidates(Source source, const std::vector<Leg>& legs) {
  if (legs[0].empty()) return {};
  const int axis = legs[0].front();
  switch (source) {
    case Axis: return {axis};
    case Leg1: return legs[0];
    case Leg2: return legs[1];
    case Leg3: return legs[2];
    case Nobody: break;
  }
  return {0};
}

int CountDistinct(const Rule& rule, const std::vector<Leg>& legs, bool orderMatters) {
  // Two horses of one bracket can take both places, but a box of brackets does not include that.
  const bool mayRepeat = rule.kakeshiki == Wakuren && rule.methodClass == Nagashi;
  const Leg seconds = Candidates(rule.places[1], legs);
  const Leg thirds = Candidates(rule.places[2], legs);

  std::set<std::array<int, 3>> combinations;
  for (const int first : Candidates(rule.places[0], legs)) {
    for (const int second : seconds) {
      for (const int third : thirds) {
        if (!mayRepeat && (first == second || first == third || second == third)) continue;
        std::array combination{first, second, third};
        if (!orderMatters) std::ranges::sort(combination);
        combinations.insert(combination);
      }
    }
  }
  return static_cast<int>(combinations.size());
}

}  // namespace

int CountCombinations(int kakeshiki, MethodClass methodClass, char16_t hoshiki, const std::vector<Leg>& legs) {
  if (methodClass == Normal) return 1;

  const bool ordered = kakeshiki == Umatan || kakeshiki == Sanrentan;
  const bool multi = ordered && methodClass == NagashiMulti;
  const Rule* rule = FindRule(kakeshiki, multi ? Nagashi : methodClass, hoshiki);
  if (!rule) return 0;

  const int ordersEach = kakeshiki == Umatan ? 2 : 6;
  return multi ? CountDistinct(*rule, legs, false) * ordersEach : CountDistinct(*rule, legs, ordered);
}

}  // namespace betgate
