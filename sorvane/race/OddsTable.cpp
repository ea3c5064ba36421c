#include "sorvane/race/OddsTable.h"

#include <optional>

namespace sorvane {
namespace {

int HighestNumber(Kakeshiki type) { return type == Kakeshiki::Wakuren ? WakuCount : MaxRunners; }

// Where the combination's cell lies among those of its type; nothing for numbers that no race has.
std::optional<std::size_t> PlaceOf(Kakeshiki type, const Kumiban& kumiban) {
  if (!IsOffered(type)) return std::nullopt;
  const auto [first, second, third] = NormalKumiban(type, kumiban);
  const std::array numbers{first, second, third};
  std::size_t place = 0;
  for (int leg = 0; leg < LegCount(type); ++leg) {
    if (numbers[leg] < 1 || numbers[leg] > HighestNumber(type)) return std::nullopt;
    place = place * MaxRunners + numbers[leg] - 1;
  }
  return place;
}

// Asked only for an offered type, whose highest numbers always have a place.
std::size_t CellCount(Kakeshiki type) {
  const int highest = HighestNumber(type);
  return PlaceOf(type, {highest, highest, highest}).value_or(0) + 1;
}

}  // namespace

const _OddsCell& OddsTable::At(Kakeshiki type, const Kumiban& kumiban) const {
  static constexpr _OddsCell none;
  const auto place = PlaceOf(type, kumiban);
  if (!place) return none;
  const auto& cells = cells_[IndexOf(type)];
  return cells.empty() ? none : cells[*place];
}

bool OddsTable::Set(Kakeshiki type, const Kumiban& kumiban, const _OddsCell& cell) {
  const auto place = PlaceOf(type, kumiban);
  if (!place) return false;
  auto& cells = cells_[IndexOf(type)];
  if (cells.empty()) cells.resize(CellCount(type));
  cells[*place] = cell;
  return true;
}

void OddsTable::Clear(Kakeshiki type) { cells_.at(IndexOf(type)).clear(); }

}  // namespace sorvane
