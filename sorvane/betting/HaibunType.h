#pragma once

namespace sorvane {

// How money is put on a list of bets. The numbers are those of the settings and condition files.
enum class HaibunType {
  Kinto = 0,         // 均等買い: the same stake on each
  Haraimodoshi = 2,  // 均等払い戻し: a total, spread so that each pays back about the same
};

}  // namespace sorvane
