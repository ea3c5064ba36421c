#include "sorvane/import/KettoRefuge.h"

#include "platform/Disk.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RecordLayouts.h"

namespace sorvane {

KettoRefuge::KettoRefuge(const QString& programFolder) : file_(FindFile(programFolder + "/Temp/KettoRefuge.dat")) {}

void KettoRefuge::OpenForAdding() {
  EnsureFile(file_.fileName());
  // A line that a power cut tore off must not swallow the next one.
  if (file_.size() % (SK::HorseId.length + CrLf.size()) != 0) AppendToFile(file_.fileName(), CrLf);
  if (!file_.open(QIODevice::Append | QIODevice::Unbuffered)) throw FileError(file_);
}

void KettoRefuge::Add(SjisView horseId) {
  if (!file_.isOpen()) OpenForAdding();
  const Sjis line = horseId + CrLf;
  if (file_.write(line.data(), line.size()) != line.size()) throw FileError(file_);
}

void KettoRefuge::Flush() {
  if (!file_.isOpen()) return;
  if (!platform::FlushFile(file_)) throw FileError(file_);
  file_.close();
}

std::vector<Sjis> KettoRefuge::Load() const {
  if (!file_.exists()) return {};
  std::vector<Sjis> horseIds = ReadLines(file_.fileName());
  std::erase_if(horseIds, [](const Sjis& line) { return line.size() != SK::HorseId.length; });
  std::ranges::sort(horseIds, {}, &Sjis::Bytes);
  horseIds.erase(std::unique(horseIds.begin(), horseIds.end()), horseIds.end());
  return horseIds;
}

void KettoRefuge::Keep(const std::vector<Sjis>& horseIds) {
  file_.close();
  if (!horseIds.empty())
    RewriteFile(file_.fileName(), JoinLines(horseIds));
  else if (file_.exists() && !file_.remove())
    throw FileError(file_);
}

}  // namespace sorvane
