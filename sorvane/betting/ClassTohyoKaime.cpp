#include "sorvane/betting/ClassTohyoKaime.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "betgate/betgate.h"
#include "platform/Clock.h"
#include "sorvane/betting/BetLog.h"
#include "sorvane/betting/PendingBets.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/import/RakutenRoute.h"

namespace sorvane {

// What differs between the central and the regional way of placing.
struct TTohyoKaime::Route {
  Yen maxUnits;
  Sjis (*lineText)(const RaceKey&, const BetLine&);
  BetLogKind logKind;
  Sjis (*logLine)(SjisView, QDate, const QDateTime&, const TConfig&);
  const BetRouteWords& words;
  const char* logOperation;
  // The result codes that need words of their own; none where the route has no such code.
  std::optional<int> outcomeUnknown;
  std::optional<int> allClosed;
  std::optional<int> cancelled;
  // Gives nothing when the request could not go out and that is in the day log already.
  std::function<std::optional<_TohyoKekkaWork>(SjisView)> send;
};

namespace {

// IPAT takes the units as four hexadecimal digits, and the regional line has five decimal ones for them.
constexpr Yen MaxCentralUnits = 0xFFFF;
constexpr Yen MaxRegionalUnits = 99999;
// Both routes report what a request bought as a 32-bit number.
constexpr Yen MaxRequestCost = std::numeric_limits<std::int32_t>::max();

// The lines by request. There is always a first request, even without a line.
std::vector<std::span<const BetLine>> SplitIntoRequests(std::span<const BetLine> lines) {
  std::vector<std::span<const BetLine>> requests;
  do {
    requests.push_back(lines.first(std::min<std::size_t>(lines.size(), TTohyoKaime::LinesPerRequest)));
    lines = lines.subspan(requests.back().size());
  } while (!lines.empty());
  return requests;
}

Yen CostOf(std::span<const BetLine> lines) {
  Yen cost = 0;
  for (const BetLine& line : lines) cost += CostOf(line);
  return cost;
}

// The mark of a line that was sent in an order to buy whose answer was lost.
constexpr char16_t MaybeBought = u'?';

// The codes -800 to -899 refuse the bets and leave the login as it is.
bool KeepsRakutenLogin(int code) { return code == 0 || Format("%.5d", std::abs(std::int64_t{code}))[2] == u'8'; }

}  // namespace

std::vector<_TohyoKekkaWork> TTohyoKaime::TohyoIPAT(const RaceKey& race, std::span<const BetLine> lines,
                                                    const IpatRequest& send) {
  const auto sendRequest = [&](SjisView request) {
    services_.config.CheckIpatAccountChanged();
    return send(request);
  };
  return Place(
      {MaxCentralUnits, CentralLineText, CentralBetLog, CentralLogLine, CentralRouteWords,
       "馬券ナビゲーション - 中央投票ログ出力", BetgateOutcomeUnknown, BetgateAllClosed, BetgateCancelled, sendRequest},
      race, lines);
}

std::vector<_TohyoKekkaWork> TTohyoKaime::TohyoNAR(const RaceKey& race, std::span<const BetLine> lines,
                                                   RakutenRoute& rakuten) {
  const auto sendRequest = [&](SjisView request) -> std::optional<_TohyoKekkaWork> {
    if (!LogInToRakuten(rakuten)) return std::nullopt;
    return VoteAtRakuten(rakuten, request);
  };
  return Place({MaxRegionalUnits, RegionalLineText, RegionalBetLog, RegionalLogLine, RegionalRouteWords,
                "馬券ナビゲーション - 地方投票ログ出力", std::nullopt, std::nullopt, std::nullopt, sendRequest},
               race, lines);
}

std::vector<_TohyoKekkaWork> TTohyoKaime::Place(const Route& route, const RaceKey& race,
                                                std::span<const BetLine> lines) {
  std::vector<_TohyoKekkaWork> results;
  if (!CheckStakes(route, lines)) return results;
  Fates fates;
  const std::vector<std::span<const BetLine>> requests = SplitIntoRequests(lines);
  std::size_t sent = 0;
  bool unwritten = false;
  // The request whose lines are told as unknown, which is settled once the user has been told.
  QString toldUnknown;
  for (; sent < requests.size(); ++sent) {
    const std::span<const BetLine> request = requests[sent];
    std::vector<Sjis> texts;
    QStringList told;
    Sjis joined;
    for (const BetLine& line : request) {
      joined += texts.emplace_back(route.lineText(race, line));
      told << BetLineText(race, line);
    }

    // What may be bought is on disk before it can be.
    QString pending;
    try {
      pending = WritePending(services_.config, route.words, {texts, told});
    } catch (const std::exception& error) {
      services_.log.LogErrorQuiet(Result::Exception, route.words.voteOperation,
                                  QString("投票前の記録ができないため、投票しませんでした：") + error.what(),
                                  race.Detail());
      services_.messenger.Error("投票の内容をディスクに記録できないため、投票しませんでした。\r\n\r\n" +
                                QString(error.what()));
      unwritten = true;
      break;
    }
    const std::optional<_TohyoKekkaWork> result = route.send(joined);
    if (!result) {
      Settle(route, pending);
      break;
    }
    results.push_back(*result);
    const QStringList untold = SortOut(route, race, request, *result, fates);
    if (result->purchase == 0) {
      services_.log.LogErrorQuiet(result->code, route.words.voteOperation, ReasonOf(route, result->code),
                                  race.Detail() + "\r\n" + untold.join("\r\n"));
      ++sent;
      if (fates.maybeBought.isEmpty()) {
        Settle(route, pending);
      } else {
        toldUnknown = pending;
      }
      break;
    }
    WriteTohyoLog(route, race.date, texts, result->lineResults, pending);
    Settle(route, pending);
  }
  // The requests after the one that ended the placing never went out. After a cancel the user knows that already.
  const bool cancelled = !results.empty() && results.back().code == route.cancelled;
  for (; sent < requests.size() && (!results.empty() || unwritten) && !cancelled; ++sent) {
    for (const BetLine& line : requests[sent]) {
      fates.notBought << BetLineText(race, line);
      services_.log.AddTagged(route.words.voteOperation, "購入されなかった買い目 : " + fates.notBought.last());
    }
  }
  Tell(route, fates);
  if (!toldUnknown.isEmpty()) Settle(route, toldUnknown);
  // The file need not grow with every vote of a run: what is all settled is of no use at the next start.
  try {
    ForgetSettledPending(services_.config);
  } catch (const std::exception& error) {
    services_.log.LogErrorQuiet(Result::Exception, route.words.voteOperation, error.what());
  }
  return results;
}

// A failure leaves the request to be told again at the next start, which is the safe side.
void TTohyoKaime::Settle(const Route& route, const QString& pending) {
  try {
    SettlePending(services_.config, pending);
  } catch (const std::exception& error) {
    services_.log.LogErrorQuiet(Result::Exception, route.words.voteOperation, error.what());
  }
}

// The lines of a request that were not bought, or may have been, by the marks of the route, and the day log's line
// for each. A request that the user cancelled is not told again.
QStringList TTohyoKaime::SortOut(const Route& route, const RaceKey& race, std::span<const BetLine> request,
                                 const _TohyoKekkaWork& result, Fates& fates) {
  QStringList untold;
  if (result.code == route.cancelled) return untold;
  const bool unknown = result.code == route.outcomeUnknown;
  const bool marked = unknown && result.lineResults.contains(MaybeBought);
  for (int index = 0; index < std::ssize(request); ++index) {
    const QChar mark = result.purchase == 0 && !unknown
                           ? QChar(u'1')
                           : (index < result.lineResults.size() ? result.lineResults[index] : QChar(u'1'));
    if (mark == u'0') continue;
    const QString text = BetLineText(race, request[index]);
    const bool maybe = mark == MaybeBought || (unknown && !marked);
    (maybe ? fates.maybeBought : fates.notBought) << text;
    untold << text;
    services_.log.AddTagged(route.words.voteOperation,
                            (maybe ? "購入されたか不明な買い目 : " : "購入されなかった買い目 : ") + text);
  }
  return untold;
}

QString TTohyoKaime::ReasonOf(const Route& route, int code) {
  if (code == route.outcomeUnknown)
    return "投票の結果を受け取れませんでした。購入されたかどうかはＩＰＡＴの照会メニューでご確認下さい";
  if (code == route.allClosed) return "全件が締切でした";
  if (code == route.cancelled) return "キャンセルされました";
  return "投票できませんでした";
}

void TTohyoKaime::Tell(const Route& route, const Fates& fates) {
  if (!fates.maybeBought.isEmpty()) {
    services_.messenger.Error(
        "次の買い目は、投票を送りましたが結果を受け取れなかったため、購入されたかどうか分かりません。\r\n"
        "もう一度投票する前に、必ず" +
        QString(route.words.checkWhere) + "で購入されたかどうかをご確認下さい。\r\n\r\n" +
        ListForUser(fates.maybeBought));
  }
  if (!fates.notBought.isEmpty()) {
    services_.messenger.Warn("次の買い目は購入されませんでした。\r\n\r\n" + ListForUser(fates.notBought));
  }
}

bool TTohyoKaime::CheckStakes(const Route& route, std::span<const BetLine> lines) {
  if (std::ranges::any_of(lines, [&](const BetLine& line) { return line.stake / BetUnit > route.maxUnits; })) {
    services_.messenger.Warn("1点あたり" + FormatThousands(route.maxUnits * BetUnit) + "円を超える投票はできません");
    return false;
  }
  if (std::ranges::any_of(SplitIntoRequests(lines), [](auto request) { return CostOf(request) > MaxRequestCost; })) {
    services_.messenger.Warn("一度に" + FormatThousands(MaxRequestCost) + "円を超える投票はできません");
    return false;
  }
  return true;
}

void TTohyoKaime::WriteTohyoLog(const Route& route, QDate raceDate, std::span<const Sjis> sent,
                                const QString& lineResults, const QString& pending) {
  const QDateTime now = services_.clock.Now();
  Sjis bought;
  std::vector<std::int64_t> ends;  // where each line ends among the bytes added
  try {
    for (int index = 0; index < std::ssize(sent) && index < lineResults.size(); ++index) {
      if (lineResults[index] != u'0') continue;
      bought += route.logLine(sent[index], raceDate, now, services_.config) + CrLf;
      ends.push_back(static_cast<std::int64_t>(bought.size()));
    }
    if (bought.empty()) throw std::runtime_error("どの買い目が購入されたかを確認できません");
    const QString path = BetLogPath(services_.config, route.logKind, now);
    try {
      RecordBought(services_.config, pending, path, lineResults, ends);
    } catch (const std::exception& error) {
      // The lines are then told as perhaps bought at the next start, should the run die before they are settled.
      services_.log.LogErrorQuiet(Result::Exception, route.words.voteOperation, error.what());
    }
    AppendToFile(path, bought);
  } catch (const std::exception& error) {
    // The day log gets the lines, so that the books can be put right from it.
    services_.log.LogErrorQuiet(Result::Exception, route.logOperation, error.what(), bought.ToText());
    services_.messenger.Error(QString("馬券は購入されましたが、投票履歴に記録できませんでした。\r\n同じ買い目をもう一度"
                                      "投票しないで下さい。\r\n\r\n") +
                              error.what());
  }
}

bool TTohyoKaime::LogInToRakuten(RakutenRoute& rakuten) {
  if (services_.config.IsRakutenLoginChanged()) {
    services_.config.RakutenLoggedIn = false;
    rakuten.RakutenLogout();
  }
  const int code = rakuten.RakutenLogin();
  if (code != 0) services_.log.LogErrorQuiet(code, "馬券ナビゲーション - 楽天ログイン", {});
  return code == 0;
}

_TohyoKekkaWork TTohyoKaime::VoteAtRakuten(RakutenRoute& rakuten, SjisView lines) {
  TConfig& config = services_.config;
  const platform::DataLink::VoteReceipt receipt = rakuten.RakutenVote(lines.ToText());
  config.RakutenLoggedIn = KeepsRakutenLogin(receipt.code);
  if (config.RakutenLoggedIn) {
    config.LastRakutenLogin = {config.RakutenUserId, config.RakutenPassword, config.RakutenPin};
  } else {
    rakuten.RakutenLogout();
  }
  return {.code = receipt.code,
          .purchase = receipt.purchaseAmount,
          .remainingCount = receipt.betsStillAllowed,
          .purchaseLimit = receipt.purchaseLimit,
          .lineResults = receipt.resultText};
}

void TTohyoKaime::ClearLines() {
  lines_.clear();
  total_ = 0;
}

Result TTohyoKaime::AddLine(Kakeshiki type, const Kumiban& kumiban, Yen amount) {
  if (std::ssize(lines_) >= MaxListedBets) return Result::ListFull;
  lines_.push_back({type, kumiban, amount / BetUnit, amount});
  total_ += amount;
  return Result::Ok;
}

}  // namespace sorvane
