/*
 * Turns the reply to an entry of bets into rows and answers questions about them. SetKaime fills
 * rows_, choosing the decoder by the mode given at construction. The records to send, their total
 * and their slots are then drawn from those rows by the same status test, so all three describe
 * the same bets.
 */
#include "betgate/Confirmation.h"

#include <optional>

#include <QSet>

#include "betgate/ClassBetPara.h"
#include "betgate/ClassJson.h"
#include "betgate/ClassWin5Para.h"

namespace betgate {
namespace {

using Row = Confirmation::Row;

std::optional<Row> DecodeNormal(const QString& record) {
  TBetPara bet;
  if (bet.SetBetPara(record) != Result::Ok) return std::nullopt;
  const QString multi = bet.GetHoshikiCode3() == MethodClass::NagashiMulti ? "マルチ" : "";
  const QString method = GetHoshikiName(bet.GetHoshikiCode9()) + multi;
  // A bet with the method code '0' counts as one combination without asking CountKaimeKensu; every
  // other code takes its number from there.
  return Row{.record = record,
             .status = bet.GetStatusCode(),
             .slotIndex = bet.GetRenban(),
             .joName = GetJoName(bet.GetJoCode()),
             .raceNo = bet.GetRaceNo(),
             .kaime = GetKakeshikiName(bet.GetKakeshikiCode()) + " " + method + " " + bet.GetFocusCaption(),
             .kingaku = bet.GetKingaku(),
             .tensu = bet.GetHoshikiCode9() == u'0' ? 1 : bet.CountKaimeKensu()};
}

std::optional<Row> DecodeWin5(const QString& record) {
  TWin5Para bet;
  if (bet.SetBetPara(record) != Result::Ok) return std::nullopt;
  // Venue and race are left at their defaults, an empty name and 0.
  return Row{.record = record,
             .status = bet.GetStatusCode(),
             .slotIndex = bet.GetRenban(),
             .kaime = bet.GetFocusCaption(),
             .kingaku = bet.GetKingaku(),
             .tensu = bet.GetTensu()};
}

}  // namespace

Result Confirmation::SetKaime(const QString& AJson, qsizetype betCount) {
  rows_.clear();
  TJson json;
  if (json.SetJson(AJson) != Result::Ok || !json.ReportsSuccess() || json.KaimePara().isEmpty()) return Result::Failed;

  // The host is told line by line what was bought, so nothing may be executed that belongs to no line.
  QSet<int> slotsSeen;
  for (const QString& record : json.KaimePara()) {
    const std::optional<Row> row = mode_ == TohyoMode::Win5 ? DecodeWin5(record) : DecodeNormal(record);
    // With a betCount of 3, a record for slot 3 or a second one for slot 1 fails the whole reply.
    // Rows decoded before the bad record stay in rows_, so a caller must go by the result.
    if (!row || row->slotIndex >= betCount || slotsSeen.contains(row->slotIndex)) return Result::Failed;
    slotsSeen.insert(row->slotIndex);
    rows_.push_back(*row);
  }
  return Result::Ok;
}

QStringList Confirmation::YukoKaime() const {
  QStringList records;
  for (const Row& row : rows_) {
    if (IsAcceptedStatus(row.status)) records << row.record;
  }
  return records;
}

qint64 Confirmation::GokeiKingaku() const {
  qint64 total = 0;
  for (const Row& row : rows_) {
    // Widened before the multiplication: 6,553,500 yen on 500 combinations is 3,276,750,000, more
    // than an int holds.
    if (IsAcceptedStatus(row.status)) total += qint64{row.kingaku} * row.tensu;
  }
  return total;
}

QList<int> Confirmation::AcceptedSlots() const {
  QList<int> accepted;
  for (const Row& row : rows_) {
    if (IsAcceptedStatus(row.status)) accepted << row.slotIndex;
  }
  return accepted;
}

bool Confirmation::LooksClosed() const {
  // The check for rows must come before front(), which needs at least one. Only the first row's
  // status is looked at.
  return mode_ == TohyoMode::Normal && GokeiKingaku() == 0 && !rows_.empty() && rows_.front().status == StatusClosed;
}

}  // namespace betgate
