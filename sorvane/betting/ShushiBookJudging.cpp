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

// Whether `text` is a whole number of at most `digits` digits.
bool IsCount(const QString& text, int digits) {
  return !text.isEmpty() && text.size() <= digits && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
}

// A line as a log or a day file writes it: legs, a count of units, and sums of money. A line whose units or sums are
// beyond any bet (so large that working with them would overflow) is damaged: it counts nothing and is left as it is.
bool IsSound(const QStringList& fields) {
  constexpr int UnitDigits = 9;
  constexpr int MoneyDigits = 15;
  if (fields.size() <= Units || fields[LegFlags].isEmpty() || !IsCount(fields[Units], UnitDigits)) return false;
  return std::ranges::all_of(std::array{Purchase, Payout, Refund},
                             [&](int field) { return field >= fields.size() || IsCount(fields[field], MoneyDigits); });
}

}  // namespace

bool ShushiBook::ReadLine(Sjis& line, DayFile& day) {
  if (const std::optional<std::vector<SjisView>> plain = SplitPlainCommaList(line))
    return ReadPlainLine(line, *plain, day);
  QStringList fields = SplitCommaList(line.ToText());
  const bool changed = JudgeFields(fields);
  if (changed) line = Sjis::FromText(JoinCommaList(fields));
  if (fields.size() <= RaceNo) return changed;
  QString raceTag = fields[RaceDate] + fields[JoCode] + fields[RaceNo];
  if (std::optional<_DetailBetInfo> detail = DetailOf(std::move(fields)))
    day.lines.push_back({std::move(raceTag), *std::move(detail)});
  return changed;
}

// JudgeFields and DetailOf on the bytes of the line, whose fields are as plain as text as they are as bytes.
bool ShushiBook::ReadPlainLine(Sjis& line, const std::vector<SjisView>& given, DayFile& day) {
  const int size = static_cast<int>(given.size());
  const auto isCount = [](SjisView text, int digits) {
    return !text.empty() && text.size() <= digits &&
           std::ranges::all_of(text.Bytes(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const bool sound = size > Units && !given[LegFlags].empty() && isCount(given[Units], 9) &&
                     std::ranges::all_of(std::array{Purchase, Payout, Refund},
                                         [&](int field) { return field >= size || isCount(given[field], 15); });
  if (!sound) return false;

  // The fields that judging sets, and the "0" of those that the line lacks.
  std::array<std::optional<Sjis>, DayFileField::Count> set;
  const auto field = [&](int index) -> SjisView {
    if (index < DayFileField::Count && set[index]) return *set[index];
    return index < size ? given[index] : SjisView("0");
  };
  const auto text = [&](int index) { return QString::fromLatin1(field(index).data(), field(index).size()); };
  // As text(index).toInt() and toLongLong(), without the text for the digits that nearly every field is.
  const auto number = [&](int index) -> std::int64_t {
    const SjisView digits = field(index);
    if (digits.empty() || digits.size() > 15 ||
        !std::ranges::all_of(digits.Bytes(), [](char c) { return c >= '0' && c <= '9'; }))
      return text(index).toLongLong();
    std::int64_t value = 0;
    for (const char c : digits.Bytes()) value = value * 10 + (c - '0');
    return value;
  };
  const auto integer = [&](int index) {
    const std::int64_t value = number(index);
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
               ? static_cast<int>(value)
               : 0;
  };
  const QString raceTag = text(RaceDate) + text(JoCode) + text(RaceNo);
  bool changed = size < DayFileField::Count;
  if (field(Judged) != "1") {
    try {
      const auto type = static_cast<Kakeshiki>(integer(Type));
      const Yen units = number(Units);
      const QString method = text(Method);
      const std::vector<Kumiban> combinations =
          ExpandKaime(type, method, field(Multi) == "1", LegsOfFlags(field(LegFlags)));
      if (field(Combinations) == "0") {
        const auto count = std::max<qsizetype>(std::ssize(combinations), method == "0" ? 1 : 0);
        set[Combinations] = Sjis::FromNumber(count);
        set[Purchase] = Sjis::FromNumber(units * count * BetUnit);
        changed = true;
      }
      const SjisView record = PayoutRecord(raceTag);
      if (!record.empty() && IsOffered(type)) {
        const Judgement judgement = Judge(type, combinations, units, record);
        set[Judged] = Sjis("1");
        set[Hits] = Sjis::FromNumber(judgement.hits);
        set[Payout] = Sjis::FromNumber(judgement.payout);
        set[RefundCount] = Sjis::FromNumber(judgement.refunds);
        set[Refund] = Sjis::FromNumber(judgement.refund);
        changed = true;
      }
    } catch (const std::exception& error) {
      services_.log.LogError(Result::Exception, "投票履歴 - 的中判定", DescribeException(error), line.ToText());
      set = {};
      changed = false;
    }
  }

  _DetailBetInfo detail;
  detail.raceDate = text(RaceDate);
  detail.joCode = text(JoCode);
  detail.raceNo = integer(RaceNo);
  detail.receiptNo = text(ReceiptNo);
  detail.betTime = text(BetTime);
  detail.type = static_cast<Kakeshiki>(integer(Type));
  detail.method = text(Method);
  detail.legs = LegsOfFlags(field(LegFlags));
  detail.multi = field(Multi) == "1";
  detail.unitPrice = number(Units) * BetUnit;
  detail.combinations = integer(Combinations);
  detail.judged = field(Judged) == "1";
  detail.purchase = number(Purchase);
  detail.payout = number(Payout);
  detail.refund = number(Refund);
  day.lines.push_back({raceTag, std::move(detail)});

  if (changed) {
    Sjis joined;
    for (int index = 0; index < std::max<int>(size, DayFileField::Count); ++index) {
      if (index > 0) joined += ',';
      joined += field(index);
    }
    line = std::move(joined);
  }
  return changed;
}

QString ShushiBook::JudgeTohyoLine(const QString& line) {
  QStringList fields = SplitCommaList(line);
  return JudgeFields(fields) ? JoinCommaList(fields) : line;
}

bool ShushiBook::JudgeFields(QStringList& line) {
  try {
    if (!IsSound(line)) return false;
    // A line judged already, the most common one, is looked at without a copy.
    if (line.size() >= DayFileField::Count && std::as_const(line)[Judged] == "1") return false;
    // Changed on a copy, so that a line that fails stays as it was.
    QStringList fields = line;
    while (fields.size() < DayFileField::Count) fields << "0";
    const bool padded = fields.size() != line.size();
    if (fields[Judged] == "1") {
      line = std::move(fields);
      return padded;
    }

    const auto type = static_cast<Kakeshiki>(fields[Type].toInt());
    const Yen units = fields[Units].toLongLong();
    const std::vector<Kumiban> combinations =
        ExpandKaime(type, fields[Method], fields[Multi] == "1", LegsOfFlags(QStringView(fields[LegFlags])));
    bool changed = padded;
    if (fields[Combinations] == "0") {
      // A normal bet buys its one combination even where its legs are not as they should be.
      const auto count = std::max<qsizetype>(std::ssize(combinations), fields[Method] == "0" ? 1 : 0);
      fields[Combinations] = QString::number(count);
      fields[Purchase] = QString::number(units * count * BetUnit);
      changed = true;
    }

    const SjisView record = PayoutRecord(fields[RaceDate] + fields[JoCode] + fields[RaceNo]);
    if (!record.empty() && IsOffered(type)) {
      const Judgement judgement = Judge(type, combinations, units, record);
      fields[Judged] = "1";
      fields[Hits] = QString::number(judgement.hits);
      fields[Payout] = QString::number(judgement.payout);
      fields[RefundCount] = QString::number(judgement.refunds);
      fields[Refund] = QString::number(judgement.refund);
      changed = true;
    }
    line = std::move(fields);
    return changed;
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Exception, "投票履歴 - 的中判定", DescribeException(error), JoinCommaList(line));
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
  if (!IsSound(fields)) return std::nullopt;
  while (fields.size() < DayFileField::Count) fields << "0";
  _DetailBetInfo detail;
  detail.raceDate = fields[RaceDate];
  detail.joCode = fields[JoCode];
  detail.raceNo = fields[RaceNo].toInt();
  detail.receiptNo = fields[ReceiptNo];
  detail.betTime = fields[BetTime];
  detail.type = static_cast<Kakeshiki>(fields[Type].toInt());
  detail.method = fields[Method];
  detail.legs = LegsOfFlags(QStringView(fields[LegFlags]));
  detail.multi = fields[Multi] == "1";
  detail.unitPrice = fields[Units].toLongLong() * BetUnit;
  detail.combinations = fields[Combinations].toInt();
  detail.judged = fields[Judged] == "1";
  detail.purchase = fields[Purchase].toLongLong();
  detail.payout = fields[Payout].toLongLong();
  detail.refund = fields[Refund].toLongLong();
  return detail;
}

}  // namespace sorvane
