/*
 * Keeps the list of combinations that the user ticks and puts stakes on, and hands it over as bet
 * lines. RunBakenNavi fills the rows from a race, SetStake or Allocate gives them money, CheckVote
 * tells whether they can be placed, and Lines turns the selected ones into BetLines. The flag
 * allocated_ ties these together: an allocation sets it, a typed stake clears it, and the next
 * RunBakenNavi uses it up to decide whether stakes survive.
 */
#include "sorvane/betting/BetNavigation.h"

#include <algorithm>

#include "platform/Clock.h"
#include "sorvane/betting/OddsCondition.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/race/BetEntry.h"
#include "sorvane/race/ClassHaibun.h"
#include "sorvane/race/ClassRace.h"

namespace sorvane {
namespace {

// Amounts for an allocation are typed in steps of this.
constexpr Yen AmountStep = 10;

// Gives the first reason against the total, or null when there is none. Each selected row needs at
// least one unit, so 3 rows take 300 yen or more.
const char* TotalObstacle(Yen total, int selectedRows) {
  if (total < BetUnit) return "トータル金額は100円以上を入力して下さい";
  if (total % AmountStep != 0) return "トータル金額は10円単位で入力して下さい";
  if (total < BetUnit * selectedRows) return "配分金額不足です";
  return nullptr;
}

}  // namespace

void BetNavigation::RunBakenNavi(const TRace& race) {
  race_ = race.Key();
  if (!allocated_) rows_.clear();
  allocated_ = false;
  // After an allocation the old rows are still here, and each stake carries over by position, not
  // by combination. The new row reads the old stake before it replaces the old row; rows beyond
  // the old count have none.
  rows_.resize(race.Kaime().size());
  auto row = rows_.begin();
  for (const _KaimeInfo& kaime : race.Kaime()) {
    *row = {.type = kaime.type, .kumiban = kaime.kumiban, .stake = row->stake};
    ++row;
  }
  TakeOdds(race);
}

void BetNavigation::TakeOdds(const TRace& race) {
  hasOdds_ = race.HasOdds();
  oddsKubun_ = race.OddsKubun();
  for (Row& row : rows_) row.odds = hasOdds_ ? race.OddsCell(row.type, row.kumiban).odds : 0;
}

QString BetNavigation::OddsText(const Row& row) const { return hasOdds_ ? Format("%.1f", row.odds / 10.0) : QString(); }

int BetNavigation::SelectedCount() const { return static_cast<int>(std::ranges::count_if(rows_, &Row::selected)); }

Yen BetNavigation::SelectedStakes() const {
  Yen sum = 0;
  for (const Row& row : rows_) sum += row.selected ? row.stake.value_or(0) : 0;
  return sum;
}

bool BetNavigation::SetStake(int row, Yen stake) {
  if (stake < 0 || stake % BetUnit != 0) {
    services_.messenger.Warn("購入金額は100円単位でなければなりません");
    return false;
  }
  rows_.at(row).stake = stake;
  // The stakes are no longer purely allocated, so the next RunBakenNavi drops them all.
  allocated_ = false;
  return true;
}

void BetNavigation::Extract(const OddsCondition& condition) {
  for (Row& row : rows_) row.selected = row.type != Kakeshiki::Wakuren && condition.IsOddsTextInRange(OddsText(row));
  if (SelectedCount() == 0) services_.messenger.Warn("条件に一致する買い目はありません");
}

BetNavigation::Allocation BetNavigation::Allocate(HaibunType type, Yen amount) {
  if (SelectedCount() == 0) {
    services_.messenger.Warn("配分すべき買い目がありません");
    return Allocation::Refused;
  }
  if (type == HaibunType::Haraimodoshi && !hasOdds_) {
    services_.messenger.Warn("オッズデータがない時に均等払い戻し配分は指定できません");
    return Allocation::Refused;
  }
  // Only a refused amount gives BadAmount; the refusals above have causes that another amount
  // would not cure.
  if (!(type == HaibunType::Kinto ? AllocateEqualStakes(amount) : AllocateEqualPayout(amount)))
    return Allocation::BadAmount;
  allocated_ = true;
  return Allocation::Done;
}

bool BetNavigation::AllocateEqualStakes(Yen unitPrice) {
  if (unitPrice < AmountStep) {
    services_.messenger.Warn("投票単価は10円以上を入力して下さい");
    return false;
  }
  const auto rounding = static_cast<Rounding>(services_.config.NaviHaibunTekichuRitsuKubun);
  const Yen stake = RoundTo100Yen(static_cast<double>(unitPrice), rounding);
  // Rows left out get 0, which overwrites a stake typed there before.
  for (Row& row : rows_) row.stake = row.selected ? stake : 0;
  return true;
}

bool BetNavigation::AllocateEqualPayout(Yen total) {
  if (const char* obstacle = TotalObstacle(total, SelectedCount())) {
    services_.messenger.Warn(obstacle);
    return false;
  }
  const int count = static_cast<int>(rows_.size());
  THaibun haibun(services_.log);
  haibun.SetHaibunCount(count);
  for (int row = 0; row < count; ++row) haibun.SetHaibunEntry(row, rows_[row].selected, rows_[row].odds / 10.0);
  // The rows are written only after the allocation has succeeded, so a failure leaves the earlier
  // stakes.
  if (haibun.AllocateEqualPayout(total) != Result::Ok) return false;
  for (int row = 0; row < count; ++row) rows_[row].stake = haibun.GetHaibunAmount(row);
  return true;
}

bool BetNavigation::CheckVote() const {
  const QString obstacle = VoteObstacle();
  if (obstacle.isEmpty()) return CheckPointLimit(SelectedCount(), race_.joCode, services_.messenger);
  services_.messenger.Warn(obstacle);
  return false;
}

QString BetNavigation::VoteObstacle() const {
  const QString date = ShortDateText(race_.date);
  // A race of today passes; only an earlier date is refused.
  if (services_.clock.Today() > race_.date) return "過去日付（" + date + "）のレースは投票できません";
  if (SelectedStakes() == 0) return "購入金額の合計が0円です";
  if (SelectedCount() == 0) return "有効な買い目がありません";
  if (race_.joCode == 0 || race_.raceNum == 0) {
    return Format(
        "レース情報が不正です。この画面を閉じてやり直してください。\r\n開催年月日：%s\r\n競馬場コード：%."
        "2d\r\nレース番号：%d",
        date, race_.joCode, race_.raceNum);
  }
  if (RowWithoutStake())
    return "投票対象の買い目に購入金額が入力されていません\r\n\r\n金額を入力するか、選択チェックを外して下さい";
  return {};
}

std::optional<int> BetNavigation::RowWithoutStake() const {
  // A typed or allocated 0 counts as no stake, like an empty one.
  const auto found =
      std::ranges::find_if(rows_, [](const Row& row) { return row.selected && row.stake.value_or(0) == 0; });
  if (found == rows_.end()) return std::nullopt;
  return static_cast<int>(found - rows_.begin());
}

// Selected rows without a stake come out as lines of 0 yen, so CheckVote belongs before this call.
std::vector<BetLine> BetNavigation::Lines(bool asNagashi) const {
  std::vector<BetLine> lines;
  for (const Row& row : rows_) {
    if (!row.selected) continue;
    const BetLine single{SingleBet(row.type, row.kumiban), row.stake.value_or(0)};
    if (asNagashi) {
      AddLineAsNagashi(lines, single);
    } else {
      lines.push_back(single);
    }
  }
  return lines;
}

}  // namespace sorvane
