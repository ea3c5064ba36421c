#pragma once

#include <array>
#include <optional>

#include <QString>

namespace sorvane {

// The six indices, in the order of the race card's columns.
enum class ShisuKind { Sogo, Ketto, Inbreed, Time, Kisyu, Umaban };
// Every kind, in order; the last one ends the enum.
inline constexpr auto AllShisuKinds = [] {
  std::array<ShisuKind, static_cast<std::size_t>(ShisuKind::Umaban) + 1> kinds{};
  for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = static_cast<ShisuKind>(i);
  return kinds;
}();

// An index or speed figure, exactly as precise as it is shown: to one decimal. It is empty when it cannot be computed.
class Shisu {
 public:
  Shisu() = default;
  // `value` rounded as "%.1f" rounds it. One that no sound table gives, such as an infinity, makes an empty index.
  explicit Shisu(double value);

  bool empty() const { return !tenths_; }
  double ValueOr(double fallback) const { return tenths_ ? *tenths_ / 10.0 : fallback; }
  // "%.1f", or an empty text.
  QString Text() const;

  // An empty one is below all others.
  auto operator<=>(const Shisu&) const = default;

 private:
  std::optional<int> tenths_;
};

// Ranks count from 1, but for these two.
inline constexpr int ScratchedRank = 0;
inline constexpr int NoRank = 99;

enum class Mark { None, Honmei, Taikou, Tanana, Renka };
// Empty, ◎, ○, ▲ or △.
QString MarkText(Mark mark);

// One index of a runner and where it puts the runner in the field.
struct RankedShisu {
  Shisu value;
  int rank = NoRank;
  Mark mark = Mark::None;

  bool operator==(const RankedShisu&) const = default;
};

}  // namespace sorvane
