#pragma once

#include <span>
#include <vector>

#include "sorvane/race/Combinations.h"

// The methods that the race card offers for each bet type, and the columns of check boxes that each one shows.
namespace sorvane {

// How many boxes of a column may be ticked. The first three are their own number.
enum class LegMode { One = 1, Two = 2, Three = 3, Free, Partners };

struct TickColumn {
  const char* title;
  int width;  // in pixels
  LegMode mode;
};

struct BetMethod {
  Hoshiki code;
  const char* name;
  std::vector<TickColumn> columns;
};

// The methods of a bet type as its list shows them, 通常 first. Kakeshiki::None has 通常 alone, without a column.
std::span<const BetMethod> MethodsOf(Kakeshiki type);

}  // namespace sorvane
