#pragma once

#include <array>
#include <optional>

#include "sorvane/foundation/IpatAccount.h"

// The five IPAT accounts as the account dialog edits them.
namespace sorvane {

class TConfig;

using IpatAccountRows = std::array<StoredIpatAccount, IpatAccountCount>;

// One of the four codes of an account.
struct IpatCode {
  QString _IpatAccount::*member;
  const char* name;
  int length;
};

inline constexpr std::array<IpatCode, 4> IpatCodes{{{&_IpatAccount::InetID, "INET-ID", 8},
                                                    {&_IpatAccount::KanyushaNo, "加入者番号", 8},
                                                    {&_IpatAccount::AnshoNo, "暗証番号", 4},
                                                    {&_IpatAccount::ParsNo, "P-ARS番号", 4}}};

struct IpatAccountFault {
  QString message;
  int row;                  // from 0
  std::optional<int> code;  // the index in IpatCodes, when one code is at fault
};

// The stored rows, as far as they can be read.
IpatAccountRows ReadIpatAccounts();

// The first reason why the rows cannot be stored. A row needs all of its codes or none, and the row in use needs all.
std::optional<IpatAccountFault> CheckIpatAccounts(const IpatAccountRows& rows);

// Stores the rows and makes the one in use the active account. On failure the active account stays, and so do the
// stored rows as far as they can be put back.
[[nodiscard]] bool StoreIpatAccounts(const IpatAccountRows& rows, TConfig& config);

}  // namespace sorvane
