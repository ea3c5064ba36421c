/*
 * GetZandaka sets the codes, logs in and calls SubGetZandaka, which posts one request and copies
 * the figures of the JSON reply into outcome_. RunSequence hands them out only when the whole
 * sequence ends with Ok.
 */
#include "betgate/ClassJson.h"
#include "betgate/ClassLog.h"
#include "betgate/Fields.h"
#include "betgate/FormIpatCore.h"

// The balance query: the account's state after the log-in, read from one page of its own.
namespace betgate {
namespace {

constexpr const char* BalancePage = "/2017/pw_892_i.cgi";

}  // namespace

Outcome TfrmIpatCore::GetZandaka(const AccountCodes& codes) {
  return RunSequence("■GetZandaka", "残高照会中に例外が発生しました\r\n詳細 = ", [&] {
    if (const Result result = SetCodes(codes); result != Result::Ok) return result;
    if (const Result result = LogIn(NoTopPage); result != Result::Ok) return result;
    // Any other result of the step, Exception included, is reported as Failed; the step has
    // already logged its reason.
    if (SubGetZandaka() == Result::Ok) return Succeed("残高照会正常終了");
    log_.AddLog("残高照会異常終了");
    return Result::Failed;
  });
}

Result TfrmIpatCore::SubGetZandaka() {
  return RunStep("■SubGetZandaka", "購入限度額取得時に例外発生 …… ", [&] {
    const Reply reply = client_.Post(BalancePage, SessionFields("3001") << PostPara{"reqk", "1"});
    if (!reply.IsOk()) return Reject(reply, "HTTP: " + reply.StatusText());
    TJson json;
    if (json.SetJson(reply.text) != Result::Ok) return Reject(reply, "JSONパースエラー");
    if (!json.ReportsSuccess()) return Reject(reply, DescribeRefusal("照会エラー", json));
    // Without a readable limit and remaining count the query has failed, whereas a receipt for
    // bets already bought only notes the loss.
    if (!ReadAccountState(json)) return Reject(reply, "購入限度額を読み取れませんでした。");

    // The two amounts are treated more leniently: one that is absent or no number becomes 0 and
    // the query still succeeds.
    outcome_.figures.KonyuKingaku = ParseNumber(json.GetValue("dkn")).value_or(0);
    outcome_.figures.HaraimodoshiKingaku = ParseNumber(json.GetValue("dhr")).value_or(0);
    return Succeed("購入限度額取得成功");
  });
}

}  // namespace betgate
