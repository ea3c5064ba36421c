/*
 * Builds the table of bet methods for each bet type once and hands out read-only views of it.
 * Small helpers pair a column's title and pixel width with a leg mode, MakeMethods puts the
 * columns together into methods, and MethodsOf looks a type up. Nothing changes the table after it
 * is built, so spans and pointers into it stay valid until the program ends.
 */
#include "sorvane/race/BetMethods.h"

#include <map>

namespace sorvane {
namespace {

using enum LegMode;
using enum Hoshiki;

// The mode is left to the caller because the same place can be an axis in one method and a list in
// another: 3着 takes One in 3着ながし but Partners in 1,2着ながし.
constexpr TickColumn First(LegMode mode) { return {"1着", 26, mode}; }
constexpr TickColumn Second(LegMode mode) { return {"2着", 26, mode}; }
constexpr TickColumn Third(LegMode mode) { return {"3着", 26, mode}; }
constexpr TickColumn Horses(LegMode mode) { return {"馬", 22, mode}; }
constexpr TickColumn Brackets(LegMode mode) { return {"枠", 22, mode}; }
constexpr TickColumn Axis(LegMode mode) { return {"軸", 26, mode}; }
constexpr TickColumn Aite{"相手", 32, Partners};
constexpr TickColumn Choice1{"馬1", 26, Free};
constexpr TickColumn Choice2{"馬2", 26, Free};
constexpr TickColumn Choice3{"馬3", 26, Free};

// A column's position is not always its finishing place: 2着ながし of 馬単 has the 2着 axis in column 0
// and the partners in column 1.
std::map<Kakeshiki, std::vector<BetMethod>> MakeMethods() {
  const BetMethod box{Box, "ボックス", {Horses(Free)}};
  const std::vector<BetMethod> pairs{{Normal, "通常", {Horses(Two)}},
                                     {Nagashi, "ながし", {Axis(One), Aite}},
                                     box,
                                     {Formation, "ﾌｫｰﾒｰｼｮﾝ", {Choice1, Choice2}}};
  // A method code means something only together with its bet type. Nagashi12 is one axis column of
  // two horses plus partners for Sanrenpuku, but three columns for Sanrentan.
  return {
      {Kakeshiki::None, {{Normal, "通常", {}}}},
      {Kakeshiki::Tansho, {{Normal, "通常", {{"1着", 24, One}}}}},
      {Kakeshiki::Fukusho, {{Normal, "通常", {{"馬", 24, One}}}}},
      {Kakeshiki::Wakuren,
       {{Normal, "通常", {Brackets(Two)}},
        {Nagashi, "ながし", {Axis(One), Aite}},
        {Box, "ボックス", {Brackets(Free)}}}},
      {Kakeshiki::Umaren, pairs},
      {Kakeshiki::Wide, pairs},
      {Kakeshiki::Umatan,
       {{Normal, "通常", {First(One), Second(One)}},
        {Nagashi, "1着ながし", {First(One), Aite}},
        {Nagashi2, "2着ながし", {Second(One), Aite}},
        box,
        {Formation, "ﾌｫｰﾒｰｼｮﾝ", {First(Free), Second(Free)}}}},
      {Kakeshiki::Sanrenpuku,
       {{Normal, "通常", {Horses(Three)}},
        {Nagashi, "軸1頭ながし", {Axis(One), Aite}},
        {Nagashi12, "軸2頭ながし", {Axis(Two), Aite}},
        box,
        {Formation, "ﾌｫｰﾒｰｼｮﾝ", {Choice1, Choice2, Choice3}}}},
      {Kakeshiki::Sanrentan,
       {{Normal, "通常", {First(One), Second(One), Third(One)}},
        {Nagashi, "1着ながし", {First(One), Aite}},
        {Nagashi2, "2着ながし", {Second(One), Aite}},
        {Nagashi3, "3着ながし", {Third(One), Aite}},
        {Nagashi12, "1,2着ながし", {First(One), Second(One), Third(Partners)}},
        {Nagashi13, "1,3着ながし", {First(One), Second(Partners), Third(One)}},
        {Nagashi23, "2,3着ながし", {First(Partners), Second(One), Third(One)}},
        box,
        {Formation, "ﾌｫｰﾒｰｼｮﾝ", {First(Free), Second(Free), Third(Free)}}}},
  };
}

}  // namespace

std::span<const BetMethod> MethodsOf(Kakeshiki type) {
  // Static because the returned span points into the map's vectors; a plain local would leave it
  // dangling.
  static const auto methods = MakeMethods();
  // A type without an entry throws std::out_of_range.
  return methods.at(type);
}

}  // namespace sorvane
