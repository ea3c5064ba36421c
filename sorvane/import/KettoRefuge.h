#pragma once

#include <vector>

#include <QFile>

#include "sorvane/foundation/Sjis.h"

namespace sorvane {

// Temp/KettoRefuge.dat: the horses that wait for their five-generation block, one ID to a line. A horse is listed
// before its record is stored and struck off after its block is, so no way of ending a run loses one.
// Every operation throws FileError.
class KettoRefuge {
 public:
  explicit KettoRefuge(const QString& programFolder);

  void Add(SjisView horseId);
  // Returns once the added IDs are safely on disk.
  void Flush();

  // The waiting horses, ascending and without repeats.
  std::vector<Sjis> Load() const;
  // Makes these the only waiting horses. Without any, the file is deleted.
  void Keep(const std::vector<Sjis>& horseIds);

 private:
  void OpenForAdding();

  QFile file_;
};

}  // namespace sorvane
