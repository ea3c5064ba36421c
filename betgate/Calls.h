#pragma once

#include <QStringList>

#include "betgate/FormIpatCore.h"

// The work behind the exported functions, as betgate.h describes it. Each makes its own log and conversation. A log
// that can't be saved changes no result; it is told in a box unless the call is automatic.
namespace betgate {

// The whole bet lines of a text that holds them back to back.
QStringList SplitBetLines(QStringView lines);

Outcome PlaceBets(const Host& host, const AccountCodes& codes, const QStringList& lines, bool automatic);

// `lines` are WIN5 lines of the right length. Only the figures and the result of the outcome are set.
Outcome PlaceWin5Bets(const Host& host, const AccountCodes& codes, const QStringList& lines, bool automatic);

Outcome QueryBalance(const Host& host, const AccountCodes& codes);

}  // namespace betgate
