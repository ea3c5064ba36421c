#pragma once

#include <optional>

#include <QString>

namespace sorvane {

inline constexpr int IpatAccountCount = 5;

// One row of the account dialog.
struct _IpatAccount {
  QString Name;
  QString InetID;      // 8 characters
  QString KanyushaNo;  // subscriber number, 8
  QString AnshoNo;     // PIN, 4
  QString ParsNo;      // 4

  bool operator==(const _IpatAccount&) const = default;
};

struct StoredIpatAccount {
  _IpatAccount account;
  bool inUse = false;
};

// Accounts are kept among the current user's values, protected; `number` counts from 1.

// An empty row when none is stored, and nothing when the stored one can't be read. A row that an older installation
// stored plain is read too.
std::optional<StoredIpatAccount> ReadIpatAccount(int number);
[[nodiscard]] bool WriteIpatAccount(int number, const StoredIpatAccount& row);

}  // namespace sorvane
