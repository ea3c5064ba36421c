#pragma once

#include <vector>

#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Sjis.h"

namespace sorvane {

class Monitor;

// The meeting list: one line (see KaisaiLine) for each race of the coming days.
class KaisaiList {
 public:
  explicit KaisaiList(Services services) : services_(services) {}

  // Downloads the list when on line and the settings name a host, else loads it from its file.
  void GetKaisaiList(bool online, Monitor* monitor = nullptr);
  // Fetches the list and keeps it in its file. A failure, or a reply not in the list's layout, leaves the file as it
  // was and takes the list from it, and the day log says why. `monitor` is asked while the reply is awaited.
  Result DownloadKaisaiFile(Monitor* monitor = nullptr);
  // Without a file the list is empty, and the day log says so.
  void LoadKaisaiFile();

  const std::vector<Sjis>& Lines() const { return lines_; }
  // For the race list, which re-sorts the lines or puts those of a past day in their place.
  void SetLines(std::vector<Sjis> lines) { lines_ = std::move(lines); }

 private:
  Result Fetch(Monitor* monitor, QString& failure);

  Services services_;
  std::vector<Sjis> lines_;
};

}  // namespace sorvane
