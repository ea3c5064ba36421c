#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "standin/ipat/IpatBet.h"

namespace standin {

// The one account that the stand-in knows. All of it is invented.
struct IpatAccount {
  std::string inetId = "DEMOINET";
  std::string kanyushaNo = "24681357";
  std::string anshoNo = "8642";
  std::string parsNo = "9753";
  std::int64_t balance = 1'000'000;  // yen
  std::int64_t payout = 0;           // what the day's bets have paid back
};

// The requests of a conversation, in their order. Normal and WIN5 bets share Enter and Execute.
enum class IpatStep { TopPage, InetId, Login, Enter, Execute, Balance };

// The value "u" that stands for the account after log-in begins like this.
inline constexpr const char* IpatTicketPrefix = "ticket/";

// The rules and books of the stand-in IPAT, apart from the wire.
//
// Like a counter clerk it sells the same bets again when it is asked again, so that an order that a client repeats
// shows in the ledger.
class IpatOffice {
 public:
  using Form = std::map<std::string, std::string>;  // the values are EUC-JP

  explicit IpatOffice(IpatAccount account) : account_(std::move(account)) {}

  // Returns the cookie of a new session.
  std::string OpenSession();

  // The page or JSON text that answers a request; a refusal when a code, a carried field or a bet is wrong.
  QString Answer(IpatStep step, const std::string& cookie, const Form& form);

  static QString Refusal(const QString& erc, const QString& erm);

  // A page of the session with fresh hidden fields and `content`, but without what the next request needs; a refusal
  // when there is no such session.
  QString PageWithout(const std::string& cookie, const QString& content);

  // Every value that has carried a session: the hidden fields uh and the values "u" after log-in, in their order.
  const std::vector<std::string>& SessionValues() const { return sessionValues_; }

  void CloseRace(int venue, int race) { closedRaces_.insert({venue, race}); }
  void SetLineStatus(int slotIndex, char status) { lineStatuses_[slotIndex] = status; }

  const IpatAccount& Account() const { return account_; }
  const std::vector<IpatBet>& Ledger() const { return ledger_; }

 private:
  struct Session {
    std::string uh;
    std::string g;
    std::string ticket;             // empty until log-in
    std::set<std::string> entered;  // the slots of the last entry that may be executed, without their status
  };
  struct Slot {
    std::string value;
    IpatBet bet;
  };

  QString Page(Session& session, const QString& content);
  QString AnswerInetId(Session& session, const Form& form);
  QString AnswerLogin(Session& session, const Form& form);
  QString AnswerEnter(Session& session, const Form& form);
  QString AnswerExecute(const Session& session, const Form& form);
  QString AnswerBalance(const Form& form) const;
  static std::vector<Slot> ReadSlots(const Form& form);
  char StatusOf(const IpatBet& bet) const;
  std::string AccountState() const;

  IpatAccount account_;
  std::map<std::string, Session> sessions_;  // by cookie
  std::set<std::pair<int, int>> closedRaces_;
  std::map<int, char> lineStatuses_;
  std::vector<IpatBet> ledger_;
  std::vector<std::string> sessionValues_;
  int serial_ = 0;
};

}  // namespace standin
