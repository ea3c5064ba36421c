// The six odds records. See RecordLayouts.h for the conventions.
#pragma once

#include <array>

#include "sorvane/foundation/RacingRules.h"
#include "sorvane/foundation/RecordLayoutsHead.h"

namespace sorvane {

// What O1 to O6 have in common.
namespace OddsRecord {
using namespace RaceHead;
inline constexpr Field HappyoTime{28, 8};  // announcement: mmddhhnn

// By record kind - 1: O1 (win, place, bracket quinella), O2 quinella, O3 wide, O4 exacta, O5 trio, O6 trifecta.
inline constexpr std::array<int, 6> Lengths{962, 2042, 2654, 4031, 12293, 83285};

// The odds of one bet type, in tenths. An item that begins with a blank is empty.
struct Block {
  int Kind;          // 1 to 6: the record that holds the block
  Repeated Items;    // in the record
  Repeated Numbers;  // in an item: the horses or brackets of the combination
  Field Odds;        // in an item; the low odds of place and wide
  Field HighOdds;    // in an item; of no length but for place and wide
  Field Ninki;       // in an item
};

// By bet type - 1.
inline constexpr std::array<Block, 8> Blocks{{
    {1, {44, 8, 28}, {1, 2, 1}, {3, 4}, {7, 0}, {7, 2}},       // 単勝
    {1, {268, 12, 28}, {1, 2, 1}, {3, 4}, {7, 4}, {11, 2}},    // 複勝
    {1, {604, 9, 36}, {1, 1, 2}, {3, 5}, {8, 0}, {8, 2}},      // 枠連
    {2, {41, 13, 153}, {1, 2, 2}, {5, 6}, {11, 0}, {11, 3}},   // 馬連
    {3, {41, 17, 153}, {1, 2, 2}, {5, 5}, {10, 5}, {15, 3}},   // ワイド
    {4, {41, 13, 306}, {1, 2, 2}, {5, 6}, {11, 0}, {11, 3}},   // 馬単
    {5, {41, 15, 816}, {1, 2, 3}, {7, 6}, {13, 0}, {13, 3}},   // ３連複
    {6, {41, 17, 4896}, {1, 2, 3}, {7, 7}, {14, 0}, {14, 4}},  // ３連単
}};

constexpr const Block& BlockOf(Kakeshiki type) { return Blocks.at(static_cast<std::size_t>(type) - 1); }
}  // namespace OddsRecord

namespace O1 {
using namespace OddsRecord;
inline constexpr Repeated SoldFlag{40, 1, 3};  // by bet type - 1; "7" when the type is sold
}  // namespace O1

}  // namespace sorvane
