#pragma once

#include <vector>

#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Sjis.h"

namespace sorvane {

// One of the text files in the folder Data that are kept loaded.
struct ReferenceFile {
  const char* name;
  const char* logTag;
  const char* missingText;

  QString Path(const TConfig& config) const;
  // The whole file. One that is missing or unreadable is empty, and the day log says so.
  Sjis Read(const Services& services) const;
};

// Why `text` will not do as a reference file whose lines begin with `digits` decimal digits and hold at most `length`
// bytes, empty lines aside; an empty text when it will. A file without a line will not do either.
QString LayoutFault(SjisView text, int digits, int length);

// The lines of `text` as texts of their own, but for empty ones.
std::vector<Sjis> CopyLines(SjisView text);

}  // namespace sorvane
