#include "sorvane/race/ReferenceFile.h"

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"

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

std::vector<Sjis> CopyLines(SjisView text) {
  std::vector<Sjis> lines;
  for (const SjisView line : SplitLines(text)) {
    if (!line.empty()) lines.emplace_back(line);
  }
  return lines;
}

}  // namespace sorvane
