/*
 * Sends logins, logouts, bets and deposits to the regional control through LinkControl's Attempt,
 * which is handed the code to give back when the control cannot do the call. The account, the PIN
 * and the logged-in flag live in the shared settings, so the object itself keeps no state between
 * calls.
 */
#include "sorvane/import/RakutenRoute.h"

#include "platform/Clock.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/import/DataImport.h"

namespace sorvane {
namespace {

using Receipt = platform::DataLink::VoteReceipt;

constexpr int Broken = CodeOf(Result::Exception);

}  // namespace

int RakutenRoute::RakutenLogin() {
  const TConfig& config = regional_.services_.config;
  return RakutenLoginWith(config.RakutenUserId, config.RakutenPassword);
}

int RakutenRoute::RakutenLoginWith(const QString& userId, const QString& password) {
  LinkControl& control = regional_.control_;
  return control.Attempt("RakutenLogin", Broken, [&] {
    control->SetParentWindow(control.ParentWindow());
    const int code = control->Login(userId, password);
    // NotClosed means an earlier login is still open. It is ended and the login tried once more,
    // and that second answer stands whatever it is.
    if (code != platform::LinkCode::NotClosed) return code;
    RakutenLogout();
    return control->Login(userId, password);
  });
}

int RakutenRoute::RakutenLogout() {
  // The flag falls before the call, so it is cleared even when the logout fails.
  regional_.services_.config.RakutenLoggedIn = false;
  LinkControl& control = regional_.control_;
  return control.Attempt("RakutenLogout", Broken, [&] { return control->Logout(); });
}

Receipt RakutenRoute::RakutenVote(const QString& betLines) {
  const Services& services = regional_.services_;
  TConfig& config = services.config;
  LinkControl& control = regional_.control_;
  Receipt receipt =
      control.Attempt("RakutenVote", Receipt{Broken}, [&] { return control->Vote(config.RakutenPin, betLines, 0); });
  if (receipt.code != 0) services.log.AddLine("楽天投票エラー エラーコード=" + QString::number(receipt.code));
  // The balance is touched only when something was bought and the kept balance is today's.
  if (receipt.purchaseAmount > 0 && config.AutoZandakaKanri && config.NARLatestKanriDate == services.clock.Today())
    config.UpdateNarBalance(receipt.purchaseAmount, receipt.purchaseLimit, receipt.betsStillAllowed);
  return receipt;
}

int RakutenRoute::RakutenNyukin() {
  LinkControl& control = regional_.control_;
  // The control's deposit says for itself when the login has failed.
  if (RakutenLogin() == Broken) return Broken;
  // The code is held in a local, so the logout's own result cannot replace it.
  const int code = control.Attempt("RakutenNyukin", Broken, [&] { return control->Deposit(); });
  RakutenLogout();
  return code;
}

}  // namespace sorvane
