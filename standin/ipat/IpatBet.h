#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The stand-in reads and counts bets with nothing of betgate's, and in another way, so that it can catch its mistakes.
namespace standin {

// One bet slot as IPAT understands it.
struct IpatBet {
  bool win5 = false;
  int slotIndex = 0;
  int weekday = 0;  // 1 for Sunday
  int venue = 0;    // as the data links number them; this and the next four are 0 for WIN5
  int race = 0;
  int type = 0;
  int method = 0;
  bool multi = false;
  std::vector<std::vector<int>> legs;       // three, or five for WIN5: horse numbers, ascending
  std::int64_t stake = 0;                   // yen per combination
  int combinations = 0;                     // 0 for a bet that can't be sold
  std::vector<std::array<int, 3>> tickets;  // the combinations of a normal bet; 0 where the type has no such place

  std::int64_t Amount() const { return stake * combinations; }
};

// Nothing for a value that is malformed or contradicts itself.
std::optional<IpatBet> ReadNormalSlot(std::string_view value);
std::optional<IpatBet> ReadWin5Slot(std::string_view value, int weekday);

}  // namespace standin
