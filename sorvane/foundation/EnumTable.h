#pragma once

#include <array>
#include <cstddef>

// Tables with one entry for each value of an enum, in the enum's order. Each entry names the value that it is for, so
// that the build refuses a table that lacks one, holds one twice or has two the wrong way round: none of them can
// leave an empty entry for a value that is looked up by its number.
namespace sorvane {

template <typename Enum, typename Value>
struct EnumEntry {
  Enum key;
  Value value;
};

// Whether `entries` are for the first `count` values of the enum, each once and in order.
template <typename Enum, typename Value, std::size_t N>
constexpr bool FollowsEnum(const EnumEntry<Enum, Value> (&entries)[N], std::size_t count) {
  if (N != count) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(entries[i].key) != i) return false;
  }
  return true;
}

// The values of `entries`, which are to be for the first `Count` values of the enum, each once and in order. A table
// of any other entries does not build.
template <typename Enum, typename Value, std::size_t Count, std::size_t N>
requires(N == Count) consteval std::array<Value, Count> EnumTable(const EnumEntry<Enum, Value> (&entries)[N]) {
  if (!FollowsEnum(entries, Count)) throw "the entries do not follow the enum";
  std::array<Value, Count> values{};
  for (std::size_t i = 0; i < N; ++i) values[i] = entries[i].value;
  return values;
}

}  // namespace sorvane
