#pragma once

#include <QString>

#include "sorvane/foundation/RecordKind.h"

namespace sorvane {

// What the two links differ in by name or number alone.
struct LinkTraits {
  const char* identifier;  // of the control
  const char* softwareId;  // what we call ourselves to the control
  const char* letters;     // "JV" or "NV", as in the names of the control's operations
  const char* product;     // the control's name for people
  const char* area;        // "中央" or "地方"
  const char* caption;     // of the import window; also the tag of its day-log lines
  const char* runStart;    // the first line of a manual run
  const char* runEnd;      // and its last
  int firstYear;           // of the data that a set-up can fetch
  int testDays;            // how far back the test of the data service asks
};

const LinkTraits& TraitsOf(LinkKind kind);

// "-301 （認証エラー）" for a code of the link's control.
QString LinkErrorText(LinkKind kind, int code);
// Whether a download that ends with this code stops the whole run.
bool IsErrorSerious(int code);

// The regional control's versions from which on it offers a set-up, and code changes.
inline constexpr char NVSetupVersion[] = "0203";
inline constexpr char NVCodeChangeVersion[] = "0307";
// Where its installer lies on the regional data provider's web host.
inline constexpr char NVInstallerPath[] = "/NAR-VAN/UmaConn/UmaConn.msi";

}  // namespace sorvane
