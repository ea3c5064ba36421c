#pragma once

#include <vector>

#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Sjis.h"

namespace sorvane {

// The meeting list: one line (see KaisaiLine) for each race of the coming days.
class KaisaiList {
 public:
  explicit KaisaiList(Services services) : services_(services) {}

  // Downloads the list when on line and the settings name a host, else loads it from its file.
  void GetKaisaiList(bool online);
  // Fetches the list and keeps it in its file. After a failure the list is empty and the file as it was.
  Result DownloadKaisaiFile();
  // Without a file the list is empty, and the day log says so.
  void LoadKaisaiFile();

  const std::vector<Sjis>& Lines() const { return lines_; }
  // For the race list, which re-sorts the lines or puts those of a past day in their place.
  void SetLines(std::vector<Sjis> lines) { lines_ = std::move(lines); }

 private:
  Services services_;
  std::vector<Sjis> lines_;
};

}  // namespace sorvane
