#pragma once

#include <cstdint>
#include <functional>

#include "platform/DataLink.h"
#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Sjis.h"

namespace sorvane {

class ImportMonitor;
class TTables;

// A data link's file name for people: "RAVM20240599…" gives "RA (2024年05月)".
QString DateCaption(const QString& fileName);

// Hands the records of an open control to the tables, and keeps the monitor's counts and read bar.
class ReadLoop {
 public:
  // Whether records of a type are taken. The first that is not ends its file.
  using Filter = std::function<bool(SjisView type)>;

  ReadLoop(platform::DataLink& control, TTables& tables, ImportMonitor& monitor, Filter takes)
      : control_(control), tables_(tables), monitor_(monitor), takes_(std::move(takes)) {}

  // Reads to the end of the data and gives 0; else the code of Cancelled or Failure, or the control's error.
  // Throws what the control throws.
  [[nodiscard]] int ReadData();
  // How many records the tables refused, for their length or fields, and the read went on past.
  std::int64_t Refused() const { return refused_; }

 private:
  Result TakeRecord(const platform::DataLink::Delivery& delivery);
  void EndFile();
  void PassFile();

  platform::DataLink& control_;
  TTables& tables_;
  ImportMonitor& monitor_;
  const Filter takes_;
  QString fileName_;
  int totalKilobytes_ = 0;
  std::int64_t recordsOfFile_ = 0;
  std::int64_t recordsDone_ = 0;
  std::int64_t bytesDone_ = 0;
  std::int64_t refused_ = 0;
};

}  // namespace sorvane
