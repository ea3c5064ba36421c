#pragma once

#include <functional>

#include <QStringList>

#include "betgate/Confirmation.h"
#include "betgate/IpatClient.h"
#include "betgate/Redactor.h"
#include "betgate/Result.h"

namespace platform {
class Clock;
}

namespace betgate {

class Dialogs;
class TJson;
class TLog;

// What a call works with.
struct Host {
  QString programFolder;
  const platform::Clock& clock;
  Dialogs& dialogs;
};

struct AccountCodes {
  QString InetID;
  QString KanyushaNo;
  QString AnshoNo;
  QString ParsNo;
};

// Amounts are yen.
struct Figures {
  qint64 KonyuKingaku = 0;
  int ZanKen = 0;
  int ZanBet = 0;  // IPAT does not tell
  int KonyuGendogaku = 0;
  int HaraimodoshiKingaku = 0;  // balance query only
};

// How a sequence ended. Unless the result is Ok, the figures and the bought lines are empty.
struct Outcome {
  Result result = Result::Ok;
  Figures figures;
  QList<int> boughtLines;    // indexes into the list of bets
  QList<int> unknownLines;   // OutcomeUnknown only: the bets of the order to buy, which may have been bought
  bool figuresLost = false;  // the bets were bought, but the receipt could not be read in full
};

// The conversation with IPAT. Each of its three sequences logs in anew, and writes its steps and the reason of a
// failure to the log. None of them throws.
class TfrmIpatCore {
 public:
  static constexpr int MaxBets = 255;
  static constexpr int MaxWin5Bets = 50;

  // With `bolAutoMode` the confirmation window confirms itself.
  TfrmIpatCore(const Host& host, TLog& log, bool bolAutoMode);

  Outcome ExecBet(const AccountCodes& codes, const QStringList& ABetParaList);

  // Needs DecideYobiCode first.
  Outcome ExecWin5Bet(const AccountCodes& codes, const QStringList& AWin5ParaArray);

  Outcome GetZandaka(const AccountCodes& codes);

  // Sets the day of the WIN5 races; false when there is no such date.
  [[nodiscard]] bool DecideYobiCode(int month, int day);

 private:
  struct BetKind;
  struct HtmlPage;
  using Work = std::function<Result()>;

  static constexpr const char* NoTopPage = "INET-ID入力画面に遷移できませんでした。";
  static const BetKind NormalBets;
  static const BetKind Win5Bets;

  // FormIpatCore.cpp: the frame of sequences and steps.
  Outcome RunSequence(const QString& heading, const QString& exceptionText, const Work& work);
  Result RunStep(const QString& heading, const QString& exceptionText, const Work& work);
  Result Succeed(const QString& text);
  Result Fail(const QString& text, Result result = Result::Failed);
  Result Reject(const Reply& reply, const QString& text);
  void Quote(const Reply& reply);
  QString DescribeRefusal(const QString& title, const TJson& json) const;
  bool ReadAccountState(const TJson& json);
  PostParaList SessionFields(const QString& requestId) const;

  // FormIpatCoreBalance.cpp
  Result SubGetZandaka();

  // FormIpatCoreLogin.cpp
  Result SetCodes(const AccountCodes& codes);
  Result LogIn(const QString& noTopPageText);
  Result SubOpenLoginPage();
  Result SubInputInetID();
  Result SubInput3Codes();
  Result ReadHiddenFields(const Reply& reply, const HtmlPage& page);

  // FormIpatCoreBets.cpp
  Outcome ExecBets(const BetKind& kind, const AccountCodes& codes, const QStringList& bets);
  Result ConvertBetParaArray(const BetKind& kind, const QStringList& bets);
  Result EnterAndExecute(const BetKind& kind);
  Result Execute(const BetKind& kind, const Confirmation& confirmation, const QString& enteredAt);
  Result ReadReceipt(const BetKind& kind, const Confirmation& confirmation, const Reply& reply);
  Result LoseReceipt(const Confirmation& confirmation, const Reply& reply, const QString& reason);
  static PostParaList SlotFields(const BetKind& kind, const QStringList& values);
  PostParaList DayFields(const BetKind& kind) const;

  const Host& host_;
  TLog& log_;
  bool bolAutoMode_;
  IpatClient client_;
  Redactor redactor_;
  QString yobiCode_;

  AccountCodes codes_;
  QString hiddenUh_;  // these four are carried from one post to the next
  QString hiddenG_;
  QString hiddenU_;
  QString hiddenNm_;
  QStringList slotValues_;  // one per bet
  Outcome outcome_;
};

}  // namespace betgate
