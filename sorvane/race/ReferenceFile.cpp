/*
 * Finds, reads and checks the reference files of the folder Data. Reading turns a missing file or
 * a failure into an empty text and a log entry, so FileError does not reach the caller.
 * LayoutFault judges a text without storing it, and CopyLines splits one into lines.
 */
#include "sorvane/race/ReferenceFile.h"

#include <algorithm>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"

namespace sorvane {

QString ReferenceFile::Path(const TConfig& config) const { return FindFile(config.ProgramFolder + "/Data/" + name); }

Sjis ReferenceFile::Read(const Services& services) const try {
  const QString path = Path(services.config);
  if (FileExists(path)) return ReadFile(path);
  services.log.AddTagged(logTag, missingText);
  return {};
} catch (const FileError& error) {
  services.log.LogError(Result::Failure, logTag, error.what());
  return {};
}

QString LayoutFault(SjisView text, int digits, int length) {
  int number = 0;
  int kept = 0;
  for (const SjisView line : SplitLines(text)) {
    ++number;
    if (line.empty()) continue;
    const std::string_view head = line.Left(digits).Bytes();
    // The size is tested too because a short line can be all digits: with 12 demanded, "0580"
    // fails by its size alone. Empty lines are skipped but counted, so the number reported is the
    // line's place in the text.
    if (line.size() < digits || line.size() > length ||
        !std::ranges::all_of(head, [](char c) { return c >= '0' && c <= '9'; })) {
      return Format("受信したデータの%d行目が所定の形式ではありません", number);
    }
    ++kept;
  }
  return kept == 0 ? QString("受信したデータに行がありません") : QString();
}

std::vector<Sjis> CopyLines(SjisView text) {
  std::vector<Sjis> lines;
  for (const SjisView line : SplitLines(text)) {
    if (!line.empty()) lines.emplace_back(line);
  }
  return lines;
}

}  // namespace sorvane
