#pragma once

#include <QDate>
#include <QString>

#include "betgate/Result.h"

// Turn one bet of the host into the value of one slot of a submission. An empty bet gives the empty slot. A bet that
// has the wrong length or does not fit a slot is Failed, one with a number that is none an Exception; `value` then
// stays as it was.
namespace betgate {

inline constexpr const char* EmptySlot = "0";

Result ConvertBetPara(int slotIndex, QStringView line, QDate today, QString& value);

Result ConvertWin5BetPara(int slotIndex, QStringView parameter, QString& value);

}  // namespace betgate
