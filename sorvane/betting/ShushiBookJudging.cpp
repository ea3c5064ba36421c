// The judging of a day file's line against its race's payouts, and the reading of the line as a detail.
#include <algorithm>
#include <limits>
#include <set>
#include <span>

#include "sorvane/betting/ShushiBook.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/CommaList.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/ClassHaito.h"

namespace sorvane {
namespace {

using namespace BetLogField;
using namespace DayFileField;

struct Judgement {
  int hits = 0;
  Yen payout = 0;
  int refunds = 0;
  Yen refund = 0;
};

// The numbers of one payout slot; none for an unused slot.
std::optional<Kumiban> SlotKumiban(SjisView slot, const HR::PayoutBlock& block) {
  std::array<int, MaxLegs> numbers{};
  for (int leg = 0; leg < block.Numbers.count; ++leg) {
    numbers[leg] = slot[block.Numbers[leg]].ToInt();
    if (numbers[leg] == 0) return std::nullopt;
  }
  return Kumiban{numbers[0], numbers[1], numbers[2]};
}

// Whether the tickets of `kumiban` are refunded, by the flags of the payout record.
bool IsRefunded(Kakeshiki type, const Kumiban& kumiban, SjisView record) {
  const int runners = record[HR::TorokuTosu].ToInt();
  const auto flag = [&](const Repeated& flags, int number) { return record.Byte(flags[number - 1]) == '1'; };
  if (type == Kakeshiki::Wakuren) {
    const auto [low, high, unused] = kumiban;
    if (low < 1 || high > WakuCount) return false;
    if (low == high) return flag(HR::RefundedSameWakuban, low);
    return flag(HR::RefundedWakuban, low) || flag(HR::RefundedWakuban, high);
  }
  const std::array numbers{kumiban.first, kumiban.second, kumiban.third};
  const auto used = std::span(numbers).first(LegCount(type));
  if (std::ranges::any_of(used, [&](int number) { return number < 1 || number > runners; })) return false;
  return std::ranges::any_of(used, [&](int number) { return flag(HR::RefundedUmaban, number); });
}

Judgement Judge(Kakeshiki type, const std::vector<Kumiban>& combinations, Yen units, SjisView record) {
  const std::set<Kumiban> bought(combinations.begin(), combinations.end());
  const HR::PayoutBlock& block = HR::PayoutsOf(type);
  Judgement judgement;
  for (int i = 0; i < block.Slots.count; ++i) {
    const SjisView slot = record[block.Slots[i]];
    const auto kumiban = SlotKumiban(slot, block);
    if (!kumiban) break;
    if (!bought.contains(NormalKumiban(type, *kumiban))) continue;
    ++judgement.hits;
    judgement.payout += slot[block.Payout].ToInt64() * units;
  }
  if (record.Byte(block.RefundFlag) != '1') return judgement;
  for (const Kumiban& kumiban : combinations) {
    if (!IsRefunded(type, kumiban, record)) continue;
    ++judgement.refunds;
    judgement.refund += units * BetUnit;
  }
  return judgement;
}

}  // namespace

// Nearly every line is plain (see SplitPlainCommaList): its fields are read on their bytes, which are what their texts
// are, and no text is made for the digits that most of them are. Any other line is read as the texts of its fields.
// Either way a field reads as its text does, and a field that the line lacks reads as "0".
class DayFileFields {
 public:
  // The fields of a day file's line.
  static DayFileFields Of(SjisView line) {
    if (std::optional<std::vector<SjisView>> plain = SplitPlainCommaList(line)) return DayFileFields(*std::move(plain));
    return DayFileFields(SplitCommaList(line.ToText()));
  }
  explicit DayFileFields(QStringList texts) : texts_(std::move(texts)), size_(static_cast<int>(texts_.size())) {}

  int size() const { return size_; }

  QString Text(int index) const {
    if (const std::optional<SjisView> bytes = Bytes(index)) return QString::fromLatin1(bytes->data(), bytes->size());
    return texts_[index];
  }

  bool Is(int index, std::string_view value) const {
    if (const std::optional<SjisView> bytes = Bytes(index)) return *bytes == SjisView(value);
    return texts_[index] == QLatin1String(value.data(), std::ssize(value));
  }

  bool IsEmpty(int index) const { return index < size_ && (plain_ ? Plain(index).empty() : texts_[index].isEmpty()); }

  // Whether the field is a whole number of at most `digits` digits.
  bool IsCount(int index, int digits) const {
    if (plain_) return IsDigits(Plain(index), digits);
    const QString& text = texts_[index];
    return !text.isEmpty() && text.size() <= digits && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
  }

  // As Text(index).toLongLong() and toInt().
  std::int64_t Number(int index) const {
    if (const std::optional<SjisView> bytes = Bytes(index); bytes && IsDigits(*bytes, 15)) {
      std::int64_t value = 0;
      for (const char c : bytes->Bytes()) value = value * 10 + (c - '0');
      return value;
    }
    return Text(index).toLongLong();
  }
  int Integer(int index) const {
    const std::int64_t value = Number(index);
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
               ? static_cast<int>(value)
               : 0;
  }

  Legs LegsOf(int index) const {
    if (index >= size_) return LegsOfFlags(SjisView("0"));
    return plain_ ? LegsOfFlags(Plain(index)) : LegsOfFlags(QStringView(texts_[index]));
  }

  // Sets a field that judging writes; one that the line lacks is added, with "0" in those before it.
  void Set(int index, Sjis value) { changed_[static_cast<std::size_t>(index)] = std::move(value); }
  void Set(int index, std::int64_t value) { Set(index, Sjis::FromNumber(value)); }
  // Forgets what was set.
  void Reset() { changed_ = {}; }

  // The line with the fields that were set, and "0" in those up to DayFileField::Count that it lacks.
  QString Joined() const {
    QStringList fields = plain_ ? QStringList() : texts_;
    for (int index = 0; index < std::max<int>(size_, DayFileField::Count); ++index) {
      if (index >= fields.size()) {
        fields << Text(index);
      } else if (Changed(index)) {
        fields[index] = Text(index);
      }
    }
    return JoinCommaList(fields);
  }
  Sjis JoinedBytes() const {
    if (!plain_) return Sjis::FromText(Joined());
    Sjis joined;
    for (int index = 0; index < std::max<int>(size_, DayFileField::Count); ++index) {
      if (index > 0) joined += ',';
      joined += *Bytes(index);
    }
    return joined;
  }
  // The line as it was read.
  QString Original() const {
    if (!plain_) return JoinCommaList(texts_);
    Sjis joined;
    for (int index = 0; index < size_; ++index) {
      if (index > 0) joined += ',';
      joined += Plain(index);
    }
    return joined.ToText();
  }

 private:
  explicit DayFileFields(std::vector<SjisView> plain)
      : plain_(std::move(plain)), size_(static_cast<int>(plain_->size())) {}

  static bool IsDigits(SjisView text, int digits) {
    return !text.empty() && text.size() <= digits &&
           std::ranges::all_of(text.Bytes(), [](char c) { return c >= '0' && c <= '9'; });
  }
  // The bytes of the field where they are its text: nothing for a field of a line that is not plain.
  std::optional<SjisView> Bytes(int index) const {
    if (const Sjis* value = Changed(index)) return *value;
    if (index >= size_) return SjisView("0");
    if (plain_) return Plain(index);
    return std::nullopt;
  }
  SjisView Plain(int index) const { return (*plain_)[static_cast<std::size_t>(index)]; }
  // What judging set the field to; null when it set nothing.
  const Sjis* Changed(int index) const {
    if (index >= DayFileField::Count || !changed_[static_cast<std::size_t>(index)]) return nullptr;
    return &*changed_[static_cast<std::size_t>(index)];
  }

  std::optional<std::vector<SjisView>> plain_;
  QStringList texts_;
  int size_ = 0;
  std::array<std::optional<Sjis>, DayFileField::Count> changed_;
};

namespace {

// A line as a log or a day file writes it: legs, a count of units, and sums of money. A line whose units or sums are
// beyond any bet (so large that working with them would overflow) is damaged: it counts nothing and is left as it is.
bool IsSound(const DayFileFields& fields) {
  constexpr int UnitDigits = 9;
  constexpr int MoneyDigits = 15;
  if (fields.size() <= Units || fields.IsEmpty(LegFlags) || !fields.IsCount(Units, UnitDigits)) return false;
  return std::ranges::all_of(std::array{Purchase, Payout, Refund},
                             [&](int field) { return field >= fields.size() || fields.IsCount(field, MoneyDigits); });
}

// The detail of a sound line.
_DetailBetInfo DetailOfSound(const DayFileFields& fields) {
  _DetailBetInfo detail;
  detail.raceDate = fields.Text(RaceDate);
  detail.joCode = fields.Text(JoCode);
  detail.raceNo = fields.Integer(RaceNo);
  detail.receiptNo = fields.Text(ReceiptNo);
  detail.betTime = fields.Text(BetTime);
  detail.type = static_cast<Kakeshiki>(fields.Integer(Type));
  detail.method = fields.Text(Method);
  detail.legs = fields.LegsOf(LegFlags);
  detail.multi = fields.Is(Multi, "1");
  detail.unitPrice = fields.Number(Units) * BetUnit;
  detail.combinations = fields.Integer(Combinations);
  detail.judged = fields.Is(Judged, "1");
  detail.purchase = fields.Number(Purchase);
  detail.payout = fields.Number(Payout);
  detail.refund = fields.Number(Refund);
  return detail;
}

QString RaceTagOf(const DayFileFields& fields) {
  return fields.Text(RaceDate) + fields.Text(JoCode) + fields.Text(RaceNo);
}

}  // namespace

bool ShushiBook::ReadLine(Sjis& line, DayFile& day) {
  DayFileFields fields = DayFileFields::Of(line);
  if (!IsSound(fields)) return false;
  const bool changed = JudgeFields(fields);
  day.lines.push_back({RaceTagOf(fields), DetailOfSound(fields)});
  // Last, since the fields of a plain line are views of it.
  if (changed) line = fields.JoinedBytes();
  return changed;
}

QString ShushiBook::JudgeTohyoLine(const QString& line) {
  DayFileFields fields(SplitCommaList(line));
  return IsSound(fields) && JudgeFields(fields) ? fields.Joined() : line;
}

bool ShushiBook::JudgeFields(DayFileFields& fields) {
  // Lacking fields are added.
  const bool padded = fields.size() < DayFileField::Count;
  if (fields.Is(Judged, "1")) return padded;
  try {
    const auto type = static_cast<Kakeshiki>(fields.Integer(Type));
    const Yen units = fields.Number(Units);
    const QString method = fields.Text(Method);
    const std::vector<Kumiban> combinations = ExpandKaime(type, method, fields.Is(Multi, "1"), fields.LegsOf(LegFlags));
    bool changed = padded;
    if (fields.Is(Combinations, "0")) {
      // A normal bet buys its one combination even where its legs are not as they should be.
      const auto count = std::max<qsizetype>(std::ssize(combinations), method == "0" ? 1 : 0);
      fields.Set(Combinations, count);
      fields.Set(Purchase, units * count * BetUnit);
      changed = true;
    }

    const SjisView record = PayoutRecord(RaceTagOf(fields));
    if (!record.empty() && IsOffered(type)) {
      const Judgement judgement = Judge(type, combinations, units, record);
      fields.Set(Judged, Sjis("1"));
      fields.Set(Hits, judgement.hits);
      fields.Set(Payout, judgement.payout);
      fields.Set(RefundCount, judgement.refunds);
      fields.Set(Refund, judgement.refund);
      changed = true;
    }
    return changed;
  } catch (const std::exception& error) {
    // A line that fails stays as it was.
    fields.Reset();
    services_.log.LogError(Result::Exception, "投票履歴 - 的中判定", DescribeException(error), fields.Original());
    return false;
  }
}

std::vector<Kumiban> ShushiBook::ExpandKaime(Kakeshiki type, const QString& method, bool multi, const Legs& legs) {
  const int code = method.isEmpty() ? -1 : CharToNumber(method.front());
  if (method.size() != 1 || code < 0 || code > static_cast<int>(Hoshiki::TwoAxesMulti)) return {};
  // Only the normal bet takes a single horse from leg 1; other methods of 単勝 and 複勝 come as such lines too.
  if (LegCount(type) == 1 && legs[0].size() != 1) return {};
  return CombinationsOf({type, static_cast<Hoshiki>(code), legs, multi});
}

SjisView ShushiBook::PayoutRecord(const QString& raceKey) {
  // A race without payouts is looked up again, since they may have come in since.
  if (raceKey != cachedKey_ || !cachedRecord_ || cachedRecord_->empty()) {
    Sjis buffer;
    const Result found = THaito(services_).ReadHaito(RaceKey::Parse(Sjis::FromText(raceKey)), buffer);
    cachedKey_ = raceKey;
    cachedRecord_ = found == Result::Ok ? buffer : Sjis();
  }
  return *cachedRecord_;
}

std::optional<_DetailBetInfo> DetailOf(QStringList fields) {
  const DayFileFields line(std::move(fields));
  if (!IsSound(line)) return std::nullopt;
  return DetailOfSound(line);
}

}  // namespace sorvane
