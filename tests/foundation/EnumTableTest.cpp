#include <gtest/gtest.h>

#include "sorvane/foundation/EnumTable.h"

namespace sorvane {
namespace {

enum class Colour { Red, Green, Blue };

constexpr EnumEntry<Colour, int> Complete[] = {{Colour::Red, 1}, {Colour::Green, 2}, {Colour::Blue, 3}};
constexpr EnumEntry<Colour, int> Lacking[] = {{Colour::Red, 1}, {Colour::Blue, 3}};
constexpr EnumEntry<Colour, int> Swapped[] = {{Colour::Red, 1}, {Colour::Blue, 3}, {Colour::Green, 2}};
constexpr EnumEntry<Colour, int> Twice[] = {{Colour::Red, 1}, {Colour::Red, 2}, {Colour::Blue, 3}};

static_assert(FollowsEnum(Complete, 3));
static_assert(!FollowsEnum(Lacking, 3) && !FollowsEnum(Swapped, 3) && !FollowsEnum(Twice, 3));

// Whether a table of the three colours builds from `N` entries.
template <std::size_t N>
constexpr bool Builds = requires(const EnumEntry<Colour, int> (&entries)[N]) {
  EnumTable<Colour, int, 3>(entries);
};
static_assert(Builds<3> && !Builds<2> && !Builds<4>);

TEST(EnumTable, HoldsTheValuesInTheEnumsOrder) {
  constexpr std::array table = EnumTable<Colour, int, 3>(Complete);
  EXPECT_EQ(table, (std::array{1, 2, 3}));
}

}  // namespace
}  // namespace sorvane
