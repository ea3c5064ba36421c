#pragma once

#include <array>
#include <compare>
#include <vector>

#include "sorvane/foundation/RacingRules.h"
#include "sorvane/foundation/Yen.h"
#include "standin/link/LinkFolder.h"

namespace standin {

// One combination bought through the Rakuten route.
struct RakutenTicket {
  int monthDay = 0;
  int joCode = 0;
  int raceNumber = 0;
  sorvane::Kakeshiki type = sorvane::Kakeshiki::None;
  std::array<int, 3> numbers{};  // ascending unless the order of finishing counts; 0 where the type has no such leg
  sorvane::Yen yen = 0;

  auto operator<=>(const RakutenTicket&) const = default;
};

inline constexpr int RakutenLineLength = 90;

// What a regional bet line buys; nothing when it is malformed or names no combination. This is the seller's reading
// of a line, and on purpose shares no code with the buyer's.
std::vector<RakutenTicket> TicketsOf(sorvane::SjisView line);

// The Rakuten account of a regional stand-in control, kept in two files of its folder. Throws sorvane::FileError.
class RakutenLedger {
 public:
  explicit RakutenLedger(const LinkFolder& folder)
      : ticketsPath_(folder.Path("rakuten-tickets.csv")), depositsPath_(folder.Path("rakuten-deposits.csv")) {}

  // In the order of buying.
  std::vector<RakutenTicket> Tickets() const;
  // Deposits less purchases.
  sorvane::Yen Change() const;

  void Buy(const std::vector<RakutenTicket>& tickets) const;
  void Deposit(sorvane::Yen yen) const;

 private:
  QString ticketsPath_;
  QString depositsPath_;
};

}  // namespace standin
