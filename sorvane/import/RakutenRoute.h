#pragma once

#include <QString>

#include "platform/DataLink.h"

namespace sorvane {

class DataImport;

// Regional bets and deposits, which go through the regional control. The control holds the login, so a route can be
// made wherever one is needed. Results are the control's codes, 0 for success; when the control is missing or breaks
// down there is an error entry and the code -999.
class RakutenRoute {
 public:
  explicit RakutenRoute(DataImport& regional) : regional_(regional) {}

  // Logs in with the account of the settings. A login that is still open is ended and made anew.
  [[nodiscard]] int RakutenLogin();
  // The same with the given texts; "show" and "form" make the control show its own account form.
  int RakutenLoginWith(const QString& userId, const QString& password);
  // Also clears `RakutenLoggedIn`, so that a bet after a deposit logs in again.
  int RakutenLogout();

  // Sends the bet lines, once, and books what was bought in the day's regional balance when that is being kept.
  // After -999 it is not known whether the bets were placed.
  [[nodiscard]] platform::DataLink::VoteReceipt RakutenVote(const QString& betLines);

  // Logs in, has the control take a deposit, and logs out. Gives the deposit's result.
  int RakutenNyukin();

 private:
  DataImport& regional_;
};

}  // namespace sorvane
