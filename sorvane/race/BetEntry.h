#pragma once

#include <span>

#include <QDate>

#include "sorvane/foundation/Yen.h"
#include "sorvane/race/BetMethods.h"

namespace sorvane {

class Messenger;

// Today's races take bets, and central ones already the day before.
bool IsBetAllowed(QDate raceDate, int joCode, QDate today);

// Whether one vote at this venue may have so many points: 2700 in central racing, 3000 in regional. Warns when not.
[[nodiscard]] bool CheckPointLimit(int points, int joCode, Messenger& messenger);

// The runners of a race as bet entry sees them.
struct BetField {
  int joCode = 0;
  int runners = 0;     // scratched ones included
  NumberSet starters;  // the horses that are not scratched
};

// The bet that the user is ticking on the race card: the rules for ticks, the point count and the legs of the line.
// Columns count from 0 among those of `Columns()`. Their numbers are horses, and for 枠連 brackets. Whatever is
// refused is explained in a message box and changes nothing.
class BetEntry {
 public:
  // What stands in the way of a vote.
  enum class Obstacle { None, Stake, Ticks };

  explicit BetEntry(Messenger& messenger);

  // Keeps the ticks, but for those of horses that no longer start.
  void SetField(const BetField& field);
  // Chooses 通常 of this bet type and clears the ticks.
  void SetKakeshiki(Kakeshiki type);
  // Chooses a method and clears the ticks. Multi stays as it is if the new method offers it.
  void SetHoshiki(Hoshiki method);
  void ClearTicks();

  Kakeshiki Type() const { return type_; }
  Hoshiki Method() const { return method_->code; }
  std::span<const TickColumn> Columns() const { return method_->columns; }
  bool TicksBrackets() const { return type_ == Kakeshiki::Wakuren; }
  // The numbers whose boxes can be ticked: starters up to number 18, or the brackets that have a starter.
  NumberSet Choices() const;
  NumberSet Ticks(int column) const { return ticks_.at(column); }

  void SetTick(int column, int number, bool ticked);
  // A click on the column's title: ticks, or the next time unticks, all that the column can take.
  void ToggleColumn(int column);

  bool OffersMulti() const;
  bool Multi() const { return multi_; }
  void SetMulti(bool multi) { multi_ = multi && OffersMulti(); }

  // ｿﾞﾛ目 pairs the ticked bracket with itself.
  bool OffersZorome() const { return TicksBrackets() && Method() == Hoshiki::Normal; }
  bool Zorome() const { return zorome_; }
  void SetZorome(bool zorome);

  // With 展開 the vote goes to the bet navigation, which sets the stakes, and 単勝 and 複勝 take several horses.
  bool Tenkai() const { return tenkai_; }
  void SetTenkai(bool tenkai);

  // The ticks as a bet line carries them.
  Bet Selection() const;
  int Points() const;
  // Whether the selection can be voted with `stake` on each point.
  [[nodiscard]] Obstacle CheckVote(Yen stake) const;

 private:
  int ColumnCount() const { return static_cast<int>(method_->columns.size()); }
  LegMode ModeOf(int column) const { return method_->columns.at(column).mode; }
  NumberSet Axes() const;
  int StartersOfBracket(int bracket) const;

  void TickBracket(int column, int bracket);
  void TickHorse(int column, int horse);
  bool CheckBracketPair(NumberSet brackets, bool zorome) const;
  bool CheckSameBracket(int bracket) const;
  NumberSet ToggledNumbers(bool ticked) const;

  Messenger& messenger_;
  BetField field_;
  Kakeshiki type_ = Kakeshiki::None;
  const BetMethod* method_;
  Legs ticks_;
  std::array<bool, MaxLegs> toggled_ = {};
  bool multi_ = false;
  bool zorome_ = false;
  bool tenkai_ = false;
};

}  // namespace sorvane
