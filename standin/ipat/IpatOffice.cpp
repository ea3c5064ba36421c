/*
 * Answers each step of a betting conversation with a page or JSON text, and keeps the books of one
 * account. Answer checks the session and the fields it carries, then hands on to the method for
 * the step; a failed check throws a Refused, which Answer turns into an error text. Log-in makes
 * the ticket that later steps must bring, entry remembers the slots that may be sold, and
 * execution sells from those. Balance, ledger and serial number belong to the office, so its
 * sessions share them. Nothing here locks, so calls from several threads must be serialised by the
 * caller.
 */
#include "standin/ipat/IpatOffice.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <QTime>

#include "platform/CodePage.h"

namespace standin {
namespace {

using Form = IpatOffice::Form;

constexpr const char* MemberName = "競馬　太郎";
constexpr int PurchasesPerDay = 9000;

// The status is the first character of a slot's value. A client enters a bet with '1' there and
// gets the same value back with the office's status in its place.
constexpr char Accepted = '1';
constexpr char Closed = '2';
constexpr char Unsaleable = '3';
constexpr char AlsoAccepted = '4';

struct Refused {
  const char* erc;
  const char* erm;
};

constexpr Refused WrongCodes{"011", "加入者番号、暗証番号またはP-ARS番号に誤りがあります。"};
constexpr Refused WrongSession{"012", "接続情報が正しくありません。<BR>もう一度ログインしてください。"};
constexpr Refused WrongRequest{"004", "送信内容に誤りがあります。"};
constexpr Refused WrongTotal{"802", "合計金額が一致しません。<BR>投票は受け付けられませんでした。"};
constexpr Refused OverLimit{"803", "購入限度額を超えています。<BR>投票は受け付けられませんでした。"};
constexpr Refused NotOnSale{"891", "締切または取消により、投票は受け付けられませんでした。"};

void Require(bool condition, const Refused& otherwise) {
  if (!condition) throw otherwise;
}

// A missing field reads like an empty one, so callers that compare it with an expected value need
// no check of their own.
std::string Value(const Form& form, const std::string& name) {
  const auto found = form.find(name);
  return found == form.end() ? std::string() : found->second;
}

// Pads but never cuts: Digits(7, 3) is "007", yet Digits(1234, 3) is "1234". Where the width must
// hold, the caller limits the value first.
std::string Digits(std::int64_t value, int width) {
  return QString::number(value).rightJustified(width, u'0').toStdString();
}

QString ToText(const nlohmann::json& json) { return QString::fromStdString(json.dump()); }

bool IsWin5(const Form& form) { return Value(form, "reqid").starts_with("21"); }

bool IsAccepted(char status) { return status == Accepted || status == AlsoAccepted; }

}  // namespace

// The whole text, such as "session=000001", is the key of the session, so a request must bring
// exactly this as its cookie.
std::string IpatOffice::OpenSession() {
  std::string cookie = "session=" + Digits(++serial_, 6);
  sessions_[cookie] = {};
  return cookie;
}

QString IpatOffice::Answer(IpatStep step, const std::string& cookie, const Form& form) {
  try {
    Require(sessions_.contains(cookie), WrongSession);
    Session& session = sessions_.at(cookie);
    // A new session has no hidden fields yet, so the top page is answered before they are checked.
    if (step == IpatStep::TopPage) return Page(session, R"(INET-IDを入力 <input type="text" name="inetid" size="8">)");

    Require(Value(form, "inetid") == account_.inetId, WrongCodes);
    Require(Value(form, "uh") == session.uh, WrongSession);
    if (step == IpatStep::InetId) return AnswerInetId(session, form);
    if (step == IpatStep::Login) return AnswerLogin(session, form);

    // Without the test for an empty ticket, a request that lacks "u" would match a session that
    // has not logged in.
    Require(!session.ticket.empty() && Value(form, "u") == session.ticket, WrongSession);
    if (step == IpatStep::Enter) return AnswerEnter(session, form);
    return step == IpatStep::Execute ? AnswerExecute(session, form) : AnswerBalance(form);
  } catch (const Refused& refused) {
    return Refusal(refused.erc, refused.erm);
  }
}

QString IpatOffice::Refusal(const QString& erc, const QString& erm) {
  return ToText({{"erc", erc.toStdString()}, {"erm", erm.toStdString()}});
}

QString IpatOffice::PageWithout(const std::string& cookie, const QString& content) {
  const auto session = sessions_.find(cookie);
  return session == sessions_.end() ? Refusal(WrongSession.erc, WrongSession.erm) : Page(session->second, content);
}

// Every page has hidden fields of its own, which the next request must carry.
QString IpatOffice::Page(Session& session, const QString& content) {
  // In a new office the first session takes serial 1 and its top page serial 2, which gives uh
  // "uH0002" and g "002". The steps from log-in on answer without a page, so the uh of the last
  // page stays good for them.
  session.uh = "uH" + Digits(++serial_ % 10'000, 4);
  sessionValues_.push_back(session.uh);
  session.g = Digits(serial_ % 1000, 3);
  return QString(
             "<HTML><BODY>\r\n%1\r\n<INPUT TYPE=HIDDEN NAME=uh VALUE=\"%2\">\r\n"
             "<INPUT TYPE=HIDDEN NAME=g VALUE=\"%3\">\r\n</BODY></HTML>\r\n")
      .arg(content, session.uh.c_str(), session.g.c_str());
}

QString IpatOffice::AnswerInetId(Session& session, const Form& form) {
  Require(Value(form, "g") == session.g, WrongSession);
  return Page(session, "加入者情報を入力 <FORM NAME=FORM1></FORM><FORM NAME=FORM2></FORM><FORM NAME=FORM3></FORM>");
}

QString IpatOffice::AnswerLogin(Session& session, const Form& form) {
  Require(Value(form, "u") == account_.kanyushaNo + account_.anshoNo + account_.parsNo, WrongCodes);
  // The signs come back intact only from a client that encodes its forms.
  session.ticket = IpatTicketPrefix + Digits(++serial_, 6) + "+&=";
  // Another log-in replaces the session's ticket, but the former one stays in this list.
  sessionValues_.push_back(session.ticket);
  return ToText({{"erc", "000"}, {"u", session.ticket}, {"nm", MemberName}, {"mzj", AccountState()}});
}

QString IpatOffice::AnswerEnter(Session& session, const Form& form) {
  // Cleared before any check, so bets of an earlier entry can't be executed after a new one, even
  // if the new one is refused.
  session.entered.clear();
  std::vector<std::string> records;
  for (const Slot& slot : ReadSlots(form)) {
    // The filled slots must number themselves 0, 1, 2 and so on, without a gap or a repeat.
    Require(slot.value.front() == Accepted && slot.bet.slotIndex == std::ssize(records), WrongRequest);
    const char status = StatusOf(slot.bet);
    records.push_back(status + slot.value.substr(1));
    if (IsAccepted(status)) session.entered.insert(slot.value.substr(1));
  }
  return ToText({{"erc", "000"}, {IsWin5(form) ? "gnb" : "nb", records}});
}

// The session stays as it is, entered slots included, which is why the same order can be sold a
// second time.
QString IpatOffice::AnswerExecute(const Session& session, const Form& form) {
  Require(Value(form, "nm") == platform::WideToCodePage(platform::EucJp, QString(MemberName)), WrongSession);
  Require(QTime::fromString(QString::fromStdString(Value(form, "wrt")), u"HHmmss").isValid(), WrongRequest);

  const std::vector<Slot> order = ReadSlots(form);
  std::int64_t total = 0;
  for (const Slot& slot : order) {
    // The status is worked out again here, so a race that closes between entry and execution
    // refuses the whole order.
    Require(session.entered.contains(slot.value.substr(1)) && IsAccepted(StatusOf(slot.bet)), NotOnSale);
    total += slot.bet.Amount();
  }
  // Compared as text: for a total of 500 only "500" will do, not "0500".
  Require(Value(form, "tinp") == std::to_string(total), WrongTotal);
  Require(total <= account_.balance, OverLimit);

  // Every check comes before this first change, so a refused order leaves balance and ledger
  // untouched.
  account_.balance -= total;
  for (const Slot& slot : order) ledger_.push_back(slot.bet);
  return ToText({{"erc", "000"}, {"tot", total}, {"mzj", AccountState()}});
}

QString IpatOffice::AnswerBalance(const Form& form) const {
  Require(Value(form, "reqk") == "1", WrongRequest);
  std::int64_t bought = 0;
  for (const IpatBet& bet : ledger_) bought += bet.Amount();
  return ToText({{"erc", "000"},
                 {"dkn", std::to_string(bought)},
                 {"dhr", std::to_string(account_.payout)},
                 {"mzj", AccountState()}});
}

// The filled slots. All slots must be there, and one at least must be filled.
std::vector<IpatOffice::Slot> IpatOffice::ReadSlots(const Form& form) {
  const bool win5 = IsWin5(form);
  // Text that is no number gives 0, which the range check refuses for WIN5. Normal bets carry
  // their own weekday and ignore this one.
  const int weekday = QString::fromStdString(Value(form, "ybcd")).toInt();
  Require(!win5 || (weekday >= 1 && weekday <= 7 && Value(form, "ts") == "1"), WrongRequest);

  std::vector<Slot> filled;
  // The fields run from "gnb01" to "gnb50" for WIN5 and from "nb001" to "nb255" otherwise. An
  // empty slot is sent as "0"; a field that is missing does not count as one.
  for (int number = 1; number <= (win5 ? 50 : 255); ++number) {
    const std::string value = Value(form, win5 ? "gnb" + Digits(number, 2) : "nb" + Digits(number, 3));
    if (value == "0") continue;
    const std::optional<IpatBet> bet = win5 ? ReadWin5Slot(value, weekday) : ReadNormalSlot(value);
    if (!bet) throw WrongRequest;
    filled.push_back({value, *bet});
  }
  Require(!filled.empty(), WrongRequest);
  return filled;
}

// A status set for the slot wins over a closed race, and that over the amount. A bet with no
// combinations amounts to 0 and can't be sold.
char IpatOffice::StatusOf(const IpatBet& bet) const {
  if (lineStatuses_.contains(bet.slotIndex)) return lineStatuses_.at(bet.slotIndex);
  if (closedRaces_.contains({bet.venue, bet.race})) return Closed;
  return bet.Amount() > 0 ? Accepted : Unsaleable;
}

// The member "mzj": the purchases left, five digits that no client reads, and the balance in hundreds of yen.
std::string IpatOffice::AccountState() const {
  // With no bets and 1,000,000 yen the result is "09000", "77777" and "10000" in one string. Both
  // limits keep the parts at five digits: a balance above 9,999,900 yen shows as 99999.
  const std::int64_t purchasesLeft = std::max<std::int64_t>(PurchasesPerDay - std::ssize(ledger_), 0);
  return Digits(purchasesLeft, 5) + "77777" + Digits(std::min<std::int64_t>(account_.balance / 100, 99'999), 5);
}

}  // namespace standin
