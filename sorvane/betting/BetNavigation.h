#pragma once

#include <optional>
#include <vector>

#include "sorvane/betting/BetLine.h"
#include "sorvane/betting/HaibunType.h"
#include "sorvane/foundation/Services.h"

namespace sorvane {

class TRace;
struct OddsCondition;

// The single combinations of one race that the user selects from and puts stakes on before placing them. It keeps
// its own copy of all that it needs, so the race card may turn to another race meanwhile. Whatever it refuses is
// explained in a message box.
class BetNavigation {
 public:
  struct Row {
    Kakeshiki type = Kakeshiki::None;
    Kumiban kumiban;
    int odds = 0;  // in tenths
    bool selected = true;
    std::optional<Yen> stake;  // nothing until one is typed or allocated

    Yen Payout() const { return odds * stake.value_or(0) / 10; }
  };

  // How an allocation ended; BadAmount asks for another amount.
  enum class Allocation { Done, Refused, BadAmount };

  explicit BetNavigation(const Services& services) : services_(services) {}

  // Starts again with the race's bet lines, all selected. Allocated stakes stay in their rows; typed ones go.
  void RunBakenNavi(const TRace& race);
  // Takes the rows' odds anew from a model of the same race.
  void TakeOdds(const TRace& race);

  const RaceKey& Race() const { return race_; }
  bool HasFinalOdds() const { return oddsKubun_ == '4' || oddsKubun_ == '5'; }
  const std::vector<Row>& Rows() const { return rows_; }
  // Empty when the race has no odds.
  QString OddsText(const Row& row) const;
  int SelectedCount() const;
  Yen SelectedStakes() const;
  // Whether the stakes are still those of the last allocation.
  bool IsAllocated() const { return allocated_; }

  void SetSelected(int row, bool selected) { rows_.at(row).selected = selected; }
  // Refuses a stake that is not a multiple of 100 yen.
  [[nodiscard]] bool SetStake(int row, Yen stake);
  // Selects just the rows whose odds meet the condition, but never a 枠連.
  void Extract(const OddsCondition& condition);
  // Puts `amount` on each selected row, or spreads it over them, and 0 on the others.
  Allocation Allocate(HaibunType type, Yen amount);

  // Whether the selected rows can be placed.
  [[nodiscard]] bool CheckVote() const;
  // The first selected row that has no stake.
  std::optional<int> RowWithoutStake() const;
  // The selected rows as bet lines, one each or merged into nagashi lines.
  std::vector<BetLine> Lines(bool asNagashi) const;

 private:
  bool AllocateEqualStakes(Yen unitPrice);
  bool AllocateEqualPayout(Yen total);
  QString VoteObstacle() const;

  const Services services_;
  RaceKey race_;
  bool hasOdds_ = false;
  char oddsKubun_ = 0;
  std::vector<Row> rows_;
  bool allocated_ = false;
};

}  // namespace sorvane
