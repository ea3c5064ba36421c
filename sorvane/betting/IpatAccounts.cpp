/*
 * Reads the account rows, finds the first fault in edited ones and writes them back. Rows count
 * from 0 here but from 1 in the store. StoreIpatAccounts checks nothing itself, so
 * CheckIpatAccounts has to come first.
 */
#include "sorvane/betting/IpatAccounts.h"

#include <algorithm>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/Format.h"

namespace sorvane {
namespace {

bool HasNoCode(const _IpatAccount& account) {
  return std::ranges::all_of(IpatCodes, [&](const IpatCode& code) { return (account.*code.member).isEmpty(); });
}

// Full-width digits look right but are not what IPAT knows.
bool HasLength(const QString& text, int length) {
  // Four full-width digits are 4 characters but 8 bytes in Shift-JIS, so the second test turns
  // them down.
  return text.size() == length && Sjis::FromText(text).size() == length;
}

// How many rows, from the first on, were written.
int WriteRows(const IpatAccountRows& rows, int count) {
  int written = 0;
  while (written < count && WriteIpatAccount(written + 1, rows[written])) ++written;
  return written;
}

}  // namespace

IpatAccountRows ReadIpatAccounts() {
  IpatAccountRows rows;
  for (int row = 0; row < IpatAccountCount; ++row) {
    const std::optional<StoredIpatAccount> stored = ReadIpatAccount(row + 1);
    if (!stored) break;
    rows[row] = *stored;
  }
  return rows;
}

std::optional<IpatAccountFault> CheckIpatAccounts(const IpatAccountRows& rows) {
  for (int row = 0; row < IpatAccountCount; ++row) {
    if (HasNoCode(rows[row].account)) continue;
    for (int index = 0; index < std::ssize(IpatCodes); ++index) {
      const IpatCode& code = IpatCodes[index];
      if (!HasLength(rows[row].account.*code.member, code.length))
        return IpatAccountFault{Format("%sは%d文字でなければなりません", code.name, code.length), row, index};
    }
  }
  // Comes after the lengths of all rows, so a wrong length in a later row is told before an empty
  // row in use.
  for (int row = 0; row < IpatAccountCount; ++row) {
    if (rows[row].inUse && HasNoCode(rows[row].account))
      return IpatAccountFault{"選択された口座の項目に不備があります", row, std::nullopt};
  }
  return std::nullopt;
}

bool StoreIpatAccounts(const IpatAccountRows& rows, TConfig& config) {
  const IpatAccountRows before = ReadIpatAccounts();
  const int written = WriteRows(rows, IpatAccountCount);
  if (written < IpatAccountCount) {
    // A failure at the third row gives 2 here, so the first two rows get their former contents
    // back.
    WriteRows(before, written);
    return false;
  }
  config.LoadIpatAccounts();
  return true;
}

}  // namespace sorvane
