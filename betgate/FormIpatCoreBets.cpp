#include <algorithm>

#include "betgate/ClassBetPara.h"
#include "betgate/ClassJson.h"
#include "betgate/ClassLog.h"
#include "betgate/Dialogs.h"
#include "betgate/Encoders.h"
#include "betgate/ErrorCaptions.h"
#include "betgate/Fields.h"
#include "betgate/FormIpatCore.h"
#include "betgate/IpatCodes.h"
#include "platform/Clock.h"

namespace betgate {
namespace {

constexpr const char* BetPage = "/2017/pw_891_i.cgi";

// For an order to buy that got no readable answer: it may have been carried out all the same.
QString WithAdviceToCheck(const QString& text) { return text + "\r\n" + UnknownOutcomeText(); }

// Whether the confirmation can count the combinations of a bet, and so tell the service what it costs. A bet that it
// can't count would be sent as one combination or as none.
bool CanBePriced(const QString& slotValue) {
  TBetPara bet;
  if (bet.SetBetPara(slotValue) != Result::Ok) return false;
  const bool single = bet.GetHoshikiCode3() == MethodClass::Normal;
  // A method that is no digit ("A") has the class of a single bet, but stands for many.
  if (bet.GetHoshikiCode9() == u'0' || single) return bet.GetHoshikiCode9() == u'0' && single;
  return bet.CountKaimeKensu() > 0;
}

}  // namespace

// All that differs between normal and WIN5 bets.
struct TfrmIpatCore::BetKind {
  TohyoMode mode;
  int betLength;
  int slotCount;
  const char* slotName;
  int slotNumberDigits;
  const char* enterRequest;
  const char* executeRequest;

  // For the log, in the order of the conversation.
  const char* sequence;
  const char* sequenceException;
  const char* convertStep;
  const char* convertException;
  const char* converted;
  const char* noTopPage;
  const char* postStep;
  const char* enterStatus;
  const char* executeStatus;
  const char* refused;
  const char* failed;
  const char* succeeded;
};

const TfrmIpatCore::BetKind TfrmIpatCore::NormalBets{
    .mode = TohyoMode::Normal,
    .betLength = BetLine::Length,
    .slotCount = MaxBets,
    .slotName = "nb",
    .slotNumberDigits = 3,
    .enterRequest = "2001",
    .executeRequest = "2002",
    .sequence = "■ExecBet",
    .sequenceException = "通常投票実行中に例外が発生しました。\r\n詳細 = ",
    .convertStep = "■ConvertBetParaArray",
    .convertException = "パラメタ変換時に例外発生 …… ",
    .converted = "パラメタ変換成功",
    .noTopPage = NoTopPage,
    .postStep = "■SubPost255",
    .enterStatus = "通常投票買い目投入時HTTP: ",
    .executeStatus = "通常投票実行時HTTP: ",
    .refused = "通常投票エラー",
    .failed = "通常投票異常終了",
    .succeeded = "通常投票正常終了",
};

const TfrmIpatCore::BetKind TfrmIpatCore::Win5Bets{
    .mode = TohyoMode::Win5,
    .betLength = Win5Parameter::Length,
    .slotCount = MaxWin5Bets,
    .slotName = "gnb",
    .slotNumberDigits = 2,
    .enterRequest = "2101",
    .executeRequest = "2102",
    .sequence = "■ExecWin5Bet",
    .sequenceException = "ＷＩＮ５投票実行中に例外が発生しました\r\n詳細 = ",
    .convertStep = "■ConvertWin5BetParaArray",
    .convertException = "WIN5パラメタ変換時に例外発生 …… ",
    .converted = "WIN5パラメタ変換成功",
    .noTopPage = "IPAT-ID入力画面に遷移できませんでした。",
    .postStep = "■SubWin5Post50",
    .enterStatus = "ＷＩＮ５投票買い目投入時HTTP: ",
    .executeStatus = "WIN5投票実行時HTTP: ",
    .refused = "投票エラー",
    .failed = "ＷＩＮ５投票異常終了",
    .succeeded = "ＷＩＮ５投票正常終了",
};

Outcome TfrmIpatCore::ExecBet(const AccountCodes& codes, const QStringList& ABetParaList) {
  return ExecBets(NormalBets, codes, ABetParaList);
}

Outcome TfrmIpatCore::ExecWin5Bet(const AccountCodes& codes, const QStringList& AWin5ParaArray) {
  return ExecBets(Win5Bets, codes, AWin5ParaArray);
}

bool TfrmIpatCore::DecideYobiCode(int month, int day) {
  yobiCode_ = CalcYobiCode(host_.clock.Today(), month, day);
  return !yobiCode_.isEmpty();
}

Outcome TfrmIpatCore::ExecBets(const BetKind& kind, const AccountCodes& codes, const QStringList& bets) {
  return RunSequence(kind.sequence, kind.sequenceException, [&] {
    if (const Result result = SetCodes(codes); result != Result::Ok) return result;
    if (const Result result = ConvertBetParaArray(kind, bets); result != Result::Ok) {
      return kind.mode == TohyoMode::Normal ? Fail("パラメタに誤りがあります", result) : result;
    }
    if (const Result result = LogIn(kind.noTopPage); result != Result::Ok) return result;

    const Result result = EnterAndExecute(kind);
    log_.AddLog(result == Result::Ok ? kind.succeeded : kind.failed);
    return result;
  });
}

Result TfrmIpatCore::ConvertBetParaArray(const BetKind& kind, const QStringList& bets) {
  return RunStep(kind.convertStep, kind.convertException, [&] {
    const auto invalid = std::ranges::find_if(bets, [&](const QString& bet) { return bet.size() != kind.betLength; });
    if (invalid != bets.end()) {
      log_.AddErrorLog("無効なパラメタ = " + *invalid);
      log_.AddErrorLog("長さ = " + QString::number(invalid->size()));
    }
    if (invalid == bets.begin()) return Fail(QString("長さ%1の有効な投票パラメタが存在しない").arg(kind.betLength));
    if (bets.size() > kind.slotCount) {
      return Fail(QString("一度に投票できるのは%1件までです。件数 = %2").arg(kind.slotCount).arg(bets.size()));
    }

    const QDate today = host_.clock.Today();
    slotValues_ = QStringList(bets.size());
    for (int k = 0; k < bets.size(); ++k) {
      const Result result = kind.mode == TohyoMode::Win5 ? ConvertWin5BetPara(k, bets[k], slotValues_[k])
                                                         : ConvertBetPara(k, bets[k], today, slotValues_[k]);
      if (result != Result::Ok) return Fail("有効でないパラメタ = " + bets[k], result);
      if (kind.mode == TohyoMode::Normal && !CanBePriced(slotValues_[k])) {
        return Fail("金額を計算できない買い目です = " + bets[k]);
      }
    }
    return Succeed(kind.converted);
  });
}

Result TfrmIpatCore::EnterAndExecute(const BetKind& kind) {
  return RunStep(kind.postStep, "繰り返し投票実行時に例外発生 …… ", [&] {
    const QString enteredAt = host_.clock.Now().toString(u"HHmmss");
    const Reply reply =
        client_.Post(BetPage, SessionFields(kind.enterRequest) + DayFields(kind) + SlotFields(kind, slotValues_));
    if (!reply.IsOk()) return Reject(reply, kind.enterStatus + reply.StatusText());

    Confirmation confirmation(kind.mode);
    if (confirmation.SetKaime(reply.text, slotValues_.size()) != Result::Ok) {
      return Reject(reply, "frmInfoからエラーが返された");
    }
    if (!bolAutoMode_ && confirmation.LooksClosed()) host_.dialogs.ShowError("投票が締め切られた可能性があります。");
    const bool confirmed = host_.dialogs.Confirm(confirmation, bolAutoMode_);
    // An order for nothing would be answered as a success, and the user would believe that something was bought.
    if (confirmation.YukoKaime().isEmpty()) {
      log_.AddLog("全件が締切でした。");
      return Result::AllClosed;
    }
    if (!confirmed) {
      log_.AddLog("frmInfoでキャンセルされた");
      return Result::Cancelled;
    }
    return Execute(kind, confirmation, enteredAt);
  });
}

Result TfrmIpatCore::Execute(const BetKind& kind, const Confirmation& confirmation, const QString& enteredAt) {
  // Exactly what the user has seen accepted is bought.
  const QStringList accepted = confirmation.YukoKaime();
  const bool allAccepted = accepted.size() == slotValues_.size();

  PostParaList form = SessionFields(kind.executeRequest);
  form << PostPara{"nm", hiddenNm_} << PostPara{"wrt", enteredAt} << DayFields(kind)
       << PostPara{"tinp", QString::number(confirmation.GokeiKingaku())}
       << SlotFields(kind, allAccepted ? slotValues_ : accepted);
  Reply reply;
  try {
    reply = client_.PostOnce(BetPage, form);
  } catch (const PostError& error) {
    return LoseReceipt(confirmation, reply, error.what());
  }
  return ReadReceipt(kind, confirmation, reply);
}

Result TfrmIpatCore::ReadReceipt(const BetKind& kind, const Confirmation& confirmation, const Reply& reply) {
  if (!reply.IsOk()) return LoseReceipt(confirmation, reply, kind.executeStatus + reply.StatusText());
  TJson json;
  if (json.SetJson(reply.text) != Result::Ok || json.GetValue("erc").isEmpty()) {
    return LoseReceipt(confirmation, reply, "JSONパースエラー");
  }
  if (!json.ReportsSuccess()) {
    QString refusal = DescribeRefusal(kind.refused, json);
    if (kind.mode == TohyoMode::Normal && !bolAutoMode_) refusal.replace("<BR>", "\r\n");
    return Reject(reply, refusal);
  }

  // An amount other than the one ordered contradicts the success: which bets were bought can't be told from it, as the
  // answer names none of them one by one.
  const std::optional<int> total = ParseNumber(json.GetValue("tot"));
  if (total && *total != confirmation.GokeiKingaku()) {
    return LoseReceipt(
        confirmation, reply,
        QString("投票は受け付けられましたが、購入金額が投票金額と一致しません（購入金額 %1円、投票金額 %2円）")
            .arg(*total)
            .arg(confirmation.GokeiKingaku()));
  }
  // The money is spent. To report anything but success now would invite the same bet again.
  outcome_.figures.KonyuKingaku = total ? *total : confirmation.GokeiKingaku();
  outcome_.boughtLines = confirmation.AcceptedSlots();
  outcome_.figuresLost = !ReadAccountState(json) || !total;
  if (outcome_.figuresLost) {
    Quote(reply);
    log_.AddLog("投票は受け付けられましたが、購入金額または購入限度額を読み取れませんでした。");
  }
  return Succeed("1ページ分投票成功");
}

// The order went out, but whether IPAT carried it out can't be known here: its bets are named as of unknown outcome,
// and the user is sent to IPAT's own records before betting again.
Result TfrmIpatCore::LoseReceipt(const Confirmation& confirmation, const Reply& reply, const QString& reason) {
  outcome_.unknownLines = confirmation.AcceptedSlots();
  if (reply.status != 0) Quote(reply);
  log_.AddErrorLog(WithAdviceToCheck(reason));
  return Result::OutcomeUnknown;
}

// Every slot is sent, the unused ones empty.
PostParaList TfrmIpatCore::SlotFields(const BetKind& kind, const QStringList& values) {
  PostParaList fields;
  for (int k = 0; k < kind.slotCount; ++k) {
    fields << PostPara{kind.slotName + ToDigits(k + 1, kind.slotNumberDigits), values.value(k, EmptySlot)};
  }
  return fields;
}

// A normal bet carries its day in its slot.
PostParaList TfrmIpatCore::DayFields(const BetKind& kind) const {
  if (kind.mode == TohyoMode::Normal) return {};
  return {{"ybcd", yobiCode_}, {"ts", "1"}};
}

}  // namespace betgate
