/*
 * Carries out a bet, a WIN5 bet or a balance query, each with a log and a TfrmIpatCore of its own.
 * The log gathers its lines in memory, and SaveLog writes them out: after every balance query, but
 * for bets only on a failure or when figures were lost. WIN5 lines are first cut into batches,
 * which one core sends round by round while the purchase amounts add up.
 */
#include "betgate/Calls.h"

#include "betgate/ClassLog.h"
#include "betgate/Dialogs.h"
#include "betgate/Fields.h"
#include "platform/Clock.h"

namespace betgate {
namespace {

TLog OpenLog(const Host& host, bool automatic) {
  return TLog(GetIpatLogDir(host.programFolder, host.clock.Today()), automatic, host.clock, host.dialogs);
}

QList<QStringList> SplitIntoWin5Batches(const QStringList& lines) {
  QList<QStringList> batches;
  for (const QString& line : lines) {
    // If the limit were 10, 23 lines would give batches of 10, 10 and 3. No lines give no batch,
    // and thus no round.
    if (batches.isEmpty() || batches.last().size() == TfrmIpatCore::MaxWin5Bets) batches.emplaceBack();
    batches.last() << Win5Line::Parameter.In(line).toString();
  }
  return batches;
}

bool SetWin5Day(TfrmIpatCore& core, const QString& line) {
  // A month or day that can't be read as a number counts as 1.
  return core.DecideYobiCode(ParseNumber(Win5Line::Month.In(line)).value_or(1),
                             ParseNumber(Win5Line::Day.In(line)).value_or(1));
}

// What the conversation found stands whether or not its log reaches the disk, so a failed save is only told.
void SaveLog(TLog& log) {
  if (!log.SaveLog()) log.AddErrorLog("ログファイルを保存できませんでした。");
}

QString ResultText(Result result) { return QString::number(CodeOf(result)); }

QString Win5FailureText(Result result, bool automatic) {
  return QString(automatic ? "ＷＩＮ５自動投票が正常に終わりませんでした。"
                           : "ＷＩＮ５投票が正常に終わりませんでした。") +
         "\r\n処理を終了いたします。\r\nエラーコード：" + ResultText(result);
}

}  // namespace

QStringList SplitBetLines(QStringView lines) {
  QStringList list;
  // A rest that is shorter than a whole line is dropped.
  for (; lines.size() >= BetLine::Length; lines = lines.mid(BetLine::Length)) {
    list << lines.left(BetLine::Length).toString();
  }
  return list;
}

Outcome PlaceBets(const Host& host, const AccountCodes& codes, const QStringList& lines, bool automatic) {
  TLog log = OpenLog(host, automatic);
  Outcome outcome = TfrmIpatCore(host, log, automatic).ExecBet(codes, lines);
  if (outcome.result != Result::Ok || outcome.figuresLost) SaveLog(log);
  return outcome;
}

Outcome PlaceWin5Bets(const Host& host, const AccountCodes& codes, const QStringList& lines, bool automatic) {
  TLog log = OpenLog(host, false);
  TfrmIpatCore core(host, log, automatic);
  // The day is taken from the first line alone and set once, before all rounds. If the core does
  // not accept it, no round is started.
  if (!lines.isEmpty() && !SetWin5Day(core, lines.first())) return {Result::Exception};

  Outcome total;
  int round = 0;
  // The log is saved once a call, since each save is a file of its own: at a failure before its notice, else at the
  // end when a round lost its figures.
  bool figuresLost = false;
  for (const QStringList& batch : SplitIntoWin5Batches(lines)) {
    const Outcome outcome = core.ExecWin5Bet(codes, batch);
    log.AddLog(QString("投票%1回目の結果コード：").arg(++round) + ResultText(outcome.result));
    if (outcome.result != Result::Ok) {
      SaveLog(log);
      host.dialogs.ShowNotice(Win5FailureText(outcome.result, automatic));
      return total;
    }
    figuresLost = figuresLost || outcome.figuresLost;

    const qint64 boughtBefore = total.figures.KonyuKingaku;
    total.figures = outcome.figures;
    // Rounds of 1,000 and 500 make 1,500 here, while all other figures are those of the latest
    // round.
    total.figures.KonyuKingaku += boughtBefore;
    // An automatic call goes on without asking. A refusal ends the loop but keeps the total of the
    // rounds so far.
    if (!automatic && !host.dialogs.Ask(QString("%1回目の投票が終わりました\r\n残りの投票を続けますか？").arg(round)))
      break;
  }
  if (figuresLost) SaveLog(log);
  return total;
}

Outcome QueryBalance(const Host& host, const AccountCodes& codes) {
  TLog log = OpenLog(host, false);
  Outcome outcome = TfrmIpatCore(host, log, false).GetZandaka(codes);
  SaveLog(log);
  return outcome;
}

}  // namespace betgate
