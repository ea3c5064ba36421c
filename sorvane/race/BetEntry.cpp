/*
 * Keeps the state of a bet while it is being ticked and turns it into a Bet. A new type goes back
 * to the normal method, and a new method clears the ticks, so ticks never carry over from one set
 * of columns to another. SetTick() passes each tick through the rules for brackets or for horses,
 * which may refuse it. Selection() translates the columns into legs; Points() and CheckVote() work
 * from that result.
 */
#include "sorvane/race/BetEntry.h"

#include <algorithm>

#include "sorvane/foundation/Messenger.h"

namespace sorvane {
namespace {

constexpr int MaxCentralPoints = 2700;
constexpr int MaxRegionalPoints = 3000;
constexpr int MaxBoxHorses = 10;

// TickHorse() takes the value of a counted mode as the largest number of horses for its column, so
// both the order and the values of the enum matter.
constexpr bool IsCounted(LegMode mode) { return mode <= LegMode::Three; }

}  // namespace

bool IsBetAllowed(QDate raceDate, int joCode, QDate today) {
  // A race of the next day can be bet on only if its course is not regional.
  return raceDate == today || (raceDate == today.addDays(1) && !IsRegionalJo(joCode));
}

bool CheckPointLimit(int points, int joCode, Messenger& messenger) {
  const int limit = IsRegionalJo(joCode) ? MaxRegionalPoints : MaxCentralPoints;
  // The limit itself still passes: at a central course 2700 points are accepted and 2701 are not.
  if (points > limit) messenger.Warn(QString::number(limit) + "点を超える投票はできません");
  return points <= limit;
}

BetEntry::BetEntry(Messenger& messenger) : messenger_(messenger), method_(&MethodsOf(type_).front()) {}

void BetEntry::SetField(const BetField& field) {
  field_ = field;
  // Choices() already reads the new field here, so ticks on numbers that it does not offer are
  // dropped.
  for (NumberSet& ticks : ticks_) ticks = ticks & Choices();
}

void BetEntry::SetKakeshiki(Kakeshiki type) {
  type_ = type;
  SetHoshiki(Hoshiki::Normal);
}

void BetEntry::SetHoshiki(Hoshiki method) {
  const auto methods = MethodsOf(type_);
  const auto found = std::ranges::find(methods, method, &BetMethod::code);
  const bool offered = found != methods.end();
  // An unavailable method falls back on the entry for no type, so method_ is never null. It points
  // into the list that MethodsOf() returns, which has to outlive this object.
  method_ = offered ? &*found : &MethodsOf(Kakeshiki::None).front();
  SetMulti(multi_);
  ClearTicks();
  if (!offered) messenger_.Inform("この賭式－方式の組み合わせは使用できません");
}

void BetEntry::ClearTicks() {
  ticks_ = {};
  toggled_ = {};
  zorome_ = false;
}

NumberSet BetEntry::Choices() const {
  NumberSet choices;
  for (const int horse : field_.starters) {
    if (horse <= MaxCentralRunners) choices.Set(TicksBrackets() ? WakubanOf(horse, field_.runners) : horse);
  }
  return choices;
}

NumberSet BetEntry::Axes() const {
  NumberSet axes;
  for (int column = 0; column < ColumnCount(); ++column) {
    if (IsCounted(ModeOf(column))) axes = axes | ticks_[column];
  }
  return axes;
}

int BetEntry::StartersOfBracket(int bracket) const {
  int starters = 0;
  for (const int horse : field_.starters) starters += WakubanOf(horse, field_.runners) == bracket ? 1 : 0;
  return starters;
}

void BetEntry::SetTick(int column, int number, bool ticked) {
  // Ticks outside the columns or the offered numbers are ignored without a message.
  if (column >= ColumnCount() || !Choices().Has(number)) return;
  if (!ticked) {
    ticks_[column].Set(number, false);
  } else if (TicksBrackets()) {
    TickBracket(column, number);
  } else {
    TickHorse(column, number);
  }
}

void BetEntry::TickBracket(int column, int bracket) {
  // The new ticks are worked out aside and stored only after the checks, so a refusal leaves the
  // column as it was. In a column for one bracket the new tick replaces the old.
  const NumberSet ticks = ModeOf(column) == LegMode::One ? NumberSet{bracket} : ticks_[column] | NumberSet{bracket};
  if (Method() == Hoshiki::Normal && !CheckBracketPair(ticks, zorome_)) return;
  const bool axisAndPartner = Method() == Hoshiki::Nagashi && ticks_[1 - column].Has(bracket);
  if (axisAndPartner && !CheckSameBracket(bracket)) return;
  ticks_[column] = ticks;
}

void BetEntry::TickHorse(int column, int horse) {
  const LegMode mode = ModeOf(column);
  if (mode == LegMode::Partners && Axes().Has(horse)) return;
  if (mode == LegMode::One) {
    // With tenkai_ set, a type of one leg collects several horses in this column instead of
    // replacing the last one.
    if (!tenkai_ || LegCount(type_) > 1) ticks_[column] = {};
  } else if (IsCounted(mode) && (ticks_[column] | NumberSet{horse}).size() > static_cast<int>(mode)) {
    // With 3 and 5 ticked in a column for two, 8 would make three and is refused. Ticking 5 again
    // leaves the set at two and passes.
    messenger_.Inform(mode == LegMode::Two ? "3頭以上は選択できません" : "4頭以上は選択できません");
    return;
  }
  // A horse that is given a place of its own leaves every other column.
  if (IsCounted(mode)) {
    for (NumberSet& ticks : ticks_) ticks.Set(horse, false);
  }
  // The loop above has also taken the horse out of this column, so it is set only now.
  ticks_[column].Set(horse);
}

bool BetEntry::CheckBracketPair(NumberSet brackets, bool zorome) const {
  // The pair of a bracket with itself uses up one of the two places, so it goes with one ticked
  // bracket but not with two.
  if (brackets.size() + (zorome ? 1 : 0) > 2) {
    messenger_.Inform("3枠以上は選択できません");
    return false;
  }
  // With nothing ticked yet there is no bracket to check; the next tick comes through here again.
  return !zorome || brackets.empty() || CheckSameBracket(brackets.First());
}

bool BetEntry::CheckSameBracket(int bracket) const {
  const bool shared = WakuHorseCount(bracket, field_.runners) > 1;
  if (!shared) messenger_.Inform("ゾロ目はありません！\r\nもう一度、枠番を選択してください。");
  return shared;
}

void BetEntry::ToggleColumn(int column) {
  if (column >= ColumnCount() || IsCounted(ModeOf(column))) return;
  const bool ticked = toggled_[column] = !toggled_[column];
  ticks_[column] = ticked ? ticks_[column] | ToggledNumbers(true) : ticks_[column] - ToggledNumbers(false);
}

// An axis is left alone, except that a bracket with several starters is also ticked as its own partner.
NumberSet BetEntry::ToggledNumbers(bool ticked) const {
  const bool ownPartner = ticked && TicksBrackets() && StartersOfBracket(Axes().First()) > 1;
  return ownPartner ? Choices() : Choices() - Axes();
}

// This relies on the order of the Hoshiki values: Nagashi and those after it offer it.
bool BetEntry::OffersMulti() const { return IsOrdered(type_) && Method() >= Hoshiki::Nagashi; }

void BetEntry::SetZorome(bool zorome) { zorome_ = zorome && OffersZorome() && CheckBracketPair(ticks_[0], true); }

void BetEntry::SetTenkai(bool tenkai) {
  tenkai_ = tenkai;
  // A type of one leg may hold several horses from the time tenkai_ was set, which its column does
  // not allow without it.
  if (!tenkai && LegCount(type_) == 1) ClearTicks();
}

Bet BetEntry::Selection() const {
  Bet bet{type_, Method(), {}, multi_};
  int leg = 0;
  for (int column = 0; column < ColumnCount(); ++column) {
    const LegMode mode = ModeOf(column);
    if (mode == LegMode::Partners) {
      // Partners take the last leg, whichever leg the axes have reached.
      bet.legs.back() = ticks_[column];
    } else if (mode == LegMode::Two || mode == LegMode::Three) {
      // Each axis gets a leg of its own: 4 and 7 become the legs {4} and {7}.
      for (const int number : ticks_[column]) bet.legs[leg++] = {number};
    } else {
      bet.legs[leg++] = ticks_[column];
    }
  }
  // Both legs hold the same bracket, so a tick on 3 stands for the pair 3-3.
  if (zorome_) bet.legs[1] = bet.legs[0];
  return bet;
}

int BetEntry::Points() const { return static_cast<int>(CombinationsOf(Selection()).size()); }

BetEntry::Obstacle BetEntry::CheckVote(Yen stake) const {
  // Ten horses in a box pass and eleven do not. With tenkai_ set, this limit, the stake and the
  // point limit are all skipped, but there must still be a valid combination.
  if (!tenkai_ && Method() == Hoshiki::Box && ticks_[0].size() > MaxBoxHorses) {
    messenger_.Warn("ボックス選択時は、展開するか、チェックする頭数を10頭以内にして下さい");
    return Obstacle::Ticks;
  }
  if (!tenkai_ && (stake < BetUnit || stake % BetUnit != 0)) {
    messenger_.Warn(stake < BetUnit ? "金額は100円以上を入力して下さい" : "金額は100円単位で入力して下さい");
    return Obstacle::Stake;
  }
  if (Points() == 0) {
    messenger_.Show(MessageKind::Notice, "有効な買い目がありません！！", Buttons::Ok);
    return Obstacle::Ticks;
  }
  return tenkai_ || CheckPointLimit(Points(), field_.joCode, messenger_) ? Obstacle::None : Obstacle::Ticks;
}

}  // namespace sorvane
