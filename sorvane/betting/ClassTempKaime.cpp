#include "sorvane/betting/ClassTempKaime.h"

#include "sorvane/race/ClassHaibun.h"

namespace sorvane {

void TTempKaime::ClearTempKaime() {
  entries_.clear();
  total_ = 0;
}

Result TTempKaime::AddTempKaime(Kakeshiki type, const Kumiban& kumiban, int odds, Yen amount) {
  if (std::ssize(entries_) >= MaxEntries) return Result::ListFull;
  entries_.push_back({type, kumiban, odds, amount});
  total_ += amount;
  return Result::Ok;
}

Result TTempKaime::MarkTempKaime(std::optional<Yen> limit) {
  if (entries_.empty()) return Result::NoData;
  for (Entry& entry : entries_) entry.bought = !limit || *limit >= total_;
  return Result::Ok;
}

Result TTempKaime::AllocateTempKaime(HaibunType type, Yen amount) {
  if (entries_.empty()) return Result::NoData;
  if (amount == 0) return Result::Failure;
  if (type == HaibunType::Haraimodoshi) return AllocateEqualPayout(amount);
  if (type != HaibunType::Kinto) return Result::Failure;
  for (Entry& entry : entries_) entry.amount = amount;
  total_ = amount * std::ssize(entries_);
  return Result::Ok;
}

Result TTempKaime::AllocateEqualPayout(Yen total) {
  const int count = static_cast<int>(entries_.size());
  if (total < BetUnit * count) return Result::Failure;
  THaibun haibun(log_);
  haibun.SetHaibunCount(count);
  for (int index = 0; index < count; ++index) haibun.SetHaibunEntry(index, true, entries_[index].odds / 10.0);
  if (haibun.AllocateEqualPayout(total) != Result::Ok) return Result::Failure;
  for (int index = 0; index < count; ++index) entries_[index].amount = haibun.GetHaibunAmount(index);
  total_ = total;
  return Result::Ok;
}

}  // namespace sorvane
