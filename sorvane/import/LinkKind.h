#pragma once

namespace sorvane {

// The two data links: JV-Link brings central racing, NV-Link regional racing.
enum class LinkKind { Central, Regional };

// What the two links differ in by name or number alone.
struct LinkTraits {
  const char* identifier;  // of the control
  const char* softwareId;  // what we call ourselves to the control
  const char* letters;     // "JV" or "NV", as in the names of the control's operations
  const char* product;     // the control's name for people
  const char* area;        // "中央" or "地方"
  const char* caption;     // of the import window; also the tag of its day-log lines
  const char* runTitle;    // heads the first and the last line of a manual run
  int firstYear;           // of the data that a set-up can fetch
  int testDays;            // how far back the test of the data service asks
};

const LinkTraits& TraitsOf(LinkKind kind);

// The regional control's versions from which on it offers a set-up, and code changes.
inline constexpr char NVSetupVersion[] = "0203";
inline constexpr char NVCodeChangeVersion[] = "0307";

}  // namespace sorvane
