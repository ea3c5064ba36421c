#pragma once

#include <vector>

#include <QString>

#include "sorvane/foundation/Sjis.h"
#include "tests/support/fuzz/FuzzTargets.h"

namespace sorvane::fuzz {

inline SjisView ViewOf(Bytes input) { return SjisView({reinterpret_cast<const char*>(input.data()), input.size()}); }

// The pieces of `text` that each end with `end`, and the rest behind the last.
std::vector<SjisView> SplitAfter(SjisView text, SjisView end);

// Writes the file and its folders as fast as may be: an input is not worth waiting for the disk.
void WriteBytes(const QString& path, SjisView bytes);

}  // namespace sorvane::fuzz
