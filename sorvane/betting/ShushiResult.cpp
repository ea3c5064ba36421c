// A search's result: the details that a condition keeps, their races and totals, and the texts that show a bet.
#include <algorithm>

#include <QStringList>

#include "sorvane/betting/ShushiBook.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/CommaList.h"

namespace sorvane {

using namespace BetLogField;
using namespace DayFileField;

// The share of races that paid, in per cent, among those whose stake was not wholly refunded: 3
// hits in 12 such races give 25. The cast keeps the division from dropping its fraction, and no
// such race gives 0 rather than a division by zero.
double ShushiTotals::HitRate() const {
  return racesNotRefunded == 0 ? 0 : static_cast<double>(racesHit) / racesNotRefunded * 100;
}

// Refunds count as money back beside payouts: a payout of 1500 and a refund of 500 on purchases of
// 4000 give 50. Without purchases the rate is 0, so nothing is divided by zero.
double ShushiTotals::RecoveryRate() const {
  const Yen back = payout + refund;
  return back == 0 || purchase == 0 ? 0 : static_cast<double>(back) / static_cast<double>(purchase) * 100;
}

// The area is decided by comparing texts, which orders codes properly while both have two digits:
// "05" is central, "42" regional. A single venue is compared by number instead, so "5" in the
// condition matches "05" in the detail. An empty venue and Kakeshiki::None let everything through.
bool IsKept(const _DetailBetInfo& detail, const DetailCondition& condition) {
  const QString& joCode = detail.joCode;
  if (condition.area == DetailCondition::Area::Central && joCode > "10") return false;
  if (condition.area == DetailCondition::Area::Regional && joCode <= "10") return false;
  if (!condition.joCode.isEmpty() && joCode.toInt() != condition.joCode.toInt()) return false;
  return condition.type == Kakeshiki::None || detail.type == condition.type;
}

// The sort also brings the lines of a race together, which SumRaceWork relies on. Lines from which
// DetailOf makes no detail are dropped, and without a condition the rest are all kept.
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

// Rebuilds races and totals from the details, so it can run again after they change. A race is
// compared only with the last one added: details that were not grouped by race would give the same
// race several entries.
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
    // One judged line is enough to make the whole race judged.
    race.judged = race.judged || detail.judged;
  }
  ShushiTotals& totals = result.totals;
  for (const _RaceBetInfo& race : result.races) {
    ++totals.races;
    // The comparison adds 0 or 1: a race with 1000 bought and 1000 refunded adds 0, one with only
    // 300 of it refunded adds 1.
    totals.racesNotRefunded += race.purchase != race.refund;
    totals.racesHit += race.hit;
    // A race not yet judged counts among the races, but its money stays out, so open bets do not
    // pull the recovery rate down.
    if (!race.judged) continue;
    totals.purchase += race.purchase;
    totals.refund += race.refund;
    totals.payout += race.payout;
  }
}

// The position in a list is the method's code, so the empty entries must stay: code 6 of
// Sanrenpuku is "軸2頭流し" only because 4 and 5 hold their places. Bet types without a list give an
// empty text.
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
  // A method that is not exactly one character becomes -1, which the range test below turns into
  // an empty text, as it does a code past the list's end.
  const int code = method.size() == 1 ? CharToNumber(method.front()) : -1;
  return code >= 0 && code < names->size() ? (*names)[code] : QString();
}

// A bet type without a method name leaves two spaces in a row between its name and its numbers.
QString KaimeText(const _DetailBetInfo& detail) {
  QString text = KakeshikiName(detail.type) + ' ' + HoshikiName(detail.type, detail.method) + ' ' +
                 KaimeTextFromFlags(detail.type, detail.legs);
  if (detail.multi) text += " マルチ";
  return text;
}

}  // namespace sorvane
