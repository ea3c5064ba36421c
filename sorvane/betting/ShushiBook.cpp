#include "sorvane/betting/ShushiBook.h"

#include <algorithm>
#include <limits>
#include <set>
#include <span>

#include <QDir>
#include <QFile>

#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/CommaList.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/foundation/store/DiskBatch.h"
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

// The bytes of a version of a day file that waits beside it to replace it.
void WriteNextVersion(const QString& path, SjisView bytes) {
  QFile file(NextVersionOf(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.data(), bytes.size()) != bytes.size())
    throw FileError(file);
  file.close();
  if (file.error() != QFileDevice::NoError) throw FileError(file);
}

}  // namespace

double ShushiTotals::HitRate() const {
  return racesNotRefunded == 0 ? 0 : static_cast<double>(racesHit) / racesNotRefunded * 100;
}

double ShushiTotals::RecoveryRate() const {
  const Yen back = payout + refund;
  return back == 0 || purchase == 0 ? 0 : static_cast<double>(back) / static_cast<double>(purchase) * 100;
}

ShushiBook::ShushiBook(Services services, QString folder) : services_(services), folder_(std::move(folder)) {}

ShushiResult ShushiBook::Search(const DateRange& range, const std::optional<DetailCondition>& condition) {
  // The lines that come in are judged on their way into the day files, which are so written once.
  // What is read of them there is kept as what the search would read of them again.
  std::map<QString, DayFile> moved;
  const Result move = ReorganizeBetLogs(folder_, services_.log, [&](const QString& path, std::vector<Sjis>& lines) {
    DayFile& day = moved[path];
    day = {};
    for (Sjis& line : lines) ReadLine(line, day);
  });
  if (move == Result::Ok) {
    for (auto& [path, day] : moved) {
      if (const std::optional<DayFile> stamp = StampOf(path)) {
        Settle(day, *stamp);
        dayFiles_[path] = std::move(day);
      }
    }
  }
  std::vector<const BookLine*> lines;
  Pass pass;
  for (int year = range.first.year(); year <= range.last.year(); ++year) {
    if (!QDir(folder_ + QString::asprintf("/%.4d", year)).exists()) continue;
    const int firstMonth = year == range.first.year() ? range.first.month() : 1;
    const int lastMonth = year == range.last.year() ? range.last.month() : 12;
    for (int month = firstMonth; month <= lastMonth; ++month) LoadShushiMonth(year, month, range, lines, pass);
  }
  try {
    pass.batch.Commit();
    for (const QString& path : pass.written) {
      if (const std::optional<DayFile> stamp = StampOf(path)) Settle(dayFiles_[path], *stamp);
    }
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Exception, "投票履歴 - 投票履歴データ読込", DescribeException(error));
  }

  // By race; the lines of a race keep the order in which they were bought.
  std::ranges::stable_sort(lines, {}, [](const BookLine* line) -> const QString& { return line->raceTag; });
  ShushiResult result;
  result.details.reserve(lines.size());
  for (const BookLine* line : lines) {
    if (!condition || IsKept(line->detail, *condition)) result.details.push_back(line->detail);
  }
  SumRaceWork(result);
  return result;
}

void ShushiBook::LoadShushiMonth(int year, int month, const DateRange& range, std::vector<const BookLine*>& lines,
                                 Pass& pass) {
  const QString folder = folder_ + QString::asprintf("/%.4d/%.2d", year, month);
  const QString first = DateKey(range.first).ToText();
  const QString last = DateKey(range.last).ToText();
  QStringList names;
  try {
    names = ListFiles(folder);
  } catch (const std::exception& error) {
    return services_.log.LogError(Result::Exception, "投票履歴 - 月データ読込", DescribeException(error));
  }
  for (const DayFileKind kind : {DayFileKind::Central, DayFileKind::Regional}) {
    const QString prefix = DayFilePrefix(kind);
    for (const QString& name : names) {
      // Only the day file itself, whose name is its prefix, its race date and ".txt": a copy beside it is no day file.
      const QString raceDate = name.mid(prefix.size(), 8);
      if (name.compare(prefix + raceDate + ".txt", Qt::CaseInsensitive) != 0) continue;
      // The same file under a name in other letters is read once.
      const QString path = DayFilePath(folder_, kind, raceDate);
      if (raceDate < first || last < raceDate || pass.loaded.contains(path)) continue;
      pass.loaded.insert(path);
      for (const BookLine& line : LoadShushiDay(path, pass).lines) lines.push_back(&line);
    }
  }
}

const ShushiBook::DayFile& ShushiBook::LoadShushiDay(const QString& path, Pass& pass) {
  DayFile& day = dayFiles_[path];
  try {
    const std::optional<DayFile> stamp = StampOf(path);
    if (!stamp) {
      day = {};
      return day;
    }
    if (day.settled && day.size == stamp->size && day.modified == stamp->modified) return day;

    day = {};
    std::vector<Sjis> lines = ReadLines(path);
    bool changed = false;
    for (Sjis& line : lines) changed |= ReadLine(line, day);
    if (changed) {
      // Kept once the file is on disk as it was judged; till then the next search reads it again.
      WriteNextVersion(path, JoinLines(lines));
      pass.batch.AddReplacement(path);
      pass.written << path;
    } else {
      Settle(day, *stamp);
    }
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Exception, "投票履歴 - 投票履歴データ読込", DescribeException(error));
  }
  return day;
}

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

std::optional<ShushiBook::DayFile> ShushiBook::StampOf(const QString& path) {
  std::error_code error;
  const std::filesystem::path native(FindFile(path).toStdU16String());
  DayFile stamp;
  stamp.modified = std::filesystem::last_write_time(native, error);
  if (!error) stamp.size = std::filesystem::file_size(native, error);
  if (error) return std::nullopt;
  return stamp;
}

void ShushiBook::Settle(DayFile& day, const DayFile& stamp) {
  day.modified = stamp.modified;
  day.size = stamp.size;
  day.settled = std::ranges::all_of(day.lines, [](const BookLine& line) { return line.detail.judged; });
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

bool IsKept(const _DetailBetInfo& detail, const DetailCondition& condition) {
  const QString& joCode = detail.joCode;
  if (condition.area == DetailCondition::Area::Central && joCode > "10") return false;
  if (condition.area == DetailCondition::Area::Regional && joCode <= "10") return false;
  if (!condition.joCode.isEmpty() && joCode.toInt() != condition.joCode.toInt()) return false;
  return condition.type == Kakeshiki::None || detail.type == condition.type;
}

std::vector<_DetailBetInfo> BuildDetailWork(std::vector<QStringList> lines,
                                            const std::optional<DetailCondition>& condition) {
  // By race; the lines of a race keep the order in which they were bought.
  std::ranges::stable_sort(lines, {}, [](const QStringList& fields) { return fields[Tag]; });
  std::vector<_DetailBetInfo> details;
  for (QStringList& fields : lines) {
    std::optional<_DetailBetInfo> detail = DetailOf(std::move(fields));
    if (detail && (!condition || IsKept(*detail, *condition))) details.push_back(*std::move(detail));
  }
  return details;
}

bool SameRace(const _DetailBetInfo& detail, const _RaceBetInfo& race) {
  return detail.raceDate == race.raceDate && detail.joCode == race.joCode && detail.raceNo == race.raceNo;
}

void SumRaceWork(ShushiResult& result) {
  result.races.clear();
  result.totals = {};
  for (const _DetailBetInfo& detail : result.details) {
    if (result.races.empty() || !SameRace(detail, result.races.back()))
      result.races.push_back({.raceDate = detail.raceDate, .joCode = detail.joCode, .raceNo = detail.raceNo});
    _RaceBetInfo& race = result.races.back();
    race.hit = race.hit || detail.payout > 0;
    ++race.betLines;
    race.combinations += detail.combinations;
    race.purchase += detail.purchase;
    race.refund += detail.refund;
    race.payout += detail.payout;
    race.judged = race.judged || detail.judged;
  }
  ShushiTotals& totals = result.totals;
  for (const _RaceBetInfo& race : result.races) {
    ++totals.races;
    totals.racesNotRefunded += race.purchase != race.refund;
    totals.racesHit += race.hit;
    if (!race.judged) continue;
    totals.purchase += race.purchase;
    totals.refund += race.refund;
    totals.payout += race.payout;
  }
}

QString HoshikiName(Kakeshiki type, const QString& method) {
  static const QStringList pairs{"", "ﾌｫｰﾒｰｼｮﾝ", "BOX", "流し"};
  static const QStringList umatan{"", "ﾌｫｰﾒｰｼｮﾝ", "BOX", "1着流し", "2着流し"};
  static const QStringList sanrenpuku{"", "ﾌｫｰﾒｰｼｮﾝ",  "BOX", "軸1頭流し", "",
                                      "", "軸2頭流し", "",    "",          "軸1頭流しマルチ"};
  static const QStringList sanrentan{
      "",          "ﾌｫｰﾒｰｼｮﾝ",  "BOX",       "1着流し",         "2着流し",        "3着流し",
      "1-2着流し", "1-3着流し", "2-3着流し", "軸1頭流しマルチ", "軸2頭流しマルチ"};
  const QStringList* names = nullptr;
  switch (type) {
    case Kakeshiki::Wakuren:
    case Kakeshiki::Umaren:
    case Kakeshiki::Wide: names = &pairs; break;
    case Kakeshiki::Umatan: names = &umatan; break;
    case Kakeshiki::Sanrenpuku: names = &sanrenpuku; break;
    case Kakeshiki::Sanrentan: names = &sanrentan; break;
    default: return {};
  }
  const int code = method.size() == 1 ? CharToNumber(method.front()) : -1;
  return code >= 0 && code < names->size() ? (*names)[code] : QString();
}

QString KaimeText(const _DetailBetInfo& detail) {
  QString text = KakeshikiName(detail.type) + ' ' + HoshikiName(detail.type, detail.method) + ' ' +
                 KaimeTextFromFlags(detail.type, detail.legs);
  if (detail.multi) text += " マルチ";
  return text;
}

}  // namespace sorvane
