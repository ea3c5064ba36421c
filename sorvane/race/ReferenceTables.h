#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "sorvane/foundation/ClassDownload.h"
#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/race/FactorTable.h"

namespace sorvane {

// The reference times and the four factor tables, kept in memory for the whole run. A loader whose file is missing or
// unreadable leaves its table empty and says so in the day log.
class ReferenceTables {
 public:
  explicit ReferenceTables(Services services);

  // Fetches the reference times from the maker's server into their file, which a failure leaves as it was: also a
  // reply that is not in the file's layout, which the day log then names. Without a host in the settings there is
  // nothing to fetch, and the result is Ok. `monitor` is asked while the reply is awaited.
  Result DownloadKijunTime(Monitor* monitor = nullptr);
  // How the last download failed; TooSlow tells that asking again at once is not worth the wait.
  DownloadFailure LastDownloadFailure() const { return lastFailure_; }

  // Reads the reference times, in which a time that the user registered takes the place of its course's downloaded
  // one, or is added when the course has none, and a course that the user deleted is left out.
  void LoadKijunTime();
  void LoadFactor(Factor factor);
  // The reference times and all four factors.
  void LoadAll();

  // Where the tables are kept.
  QString KijunPath() const;
  // The reference times that the user registered, in the layout of the others, and the courses that the user deleted,
  // each a line of the course alone.
  QString UserKijunPath() const;
  QString FactorPath(Factor factor) const;

  // The reference-time lines in file order.
  const std::vector<Sjis>& KijunList() const { return kijunList_; }
  void SetKijunList(std::vector<Sjis> lines);
  // The time of the first line of that course, in tenths of a second; 0 when there is none.
  int KijunTenths(SjisView courseKey) const;
  // Whether the time of that course is one that the user registered, as last loaded.
  bool IsUserKijun(SjisView courseKey) const { return userCourses_.contains(courseKey); }
  // The courses that the user deleted, as last loaded, in file order. Each stays out over later downloads until the
  // user registers it again.
  const std::vector<Sjis>& DeletedKijunCourses() const { return deletedCourses_; }

  const FactorTable& Table(Factor factor) const { return factors_[static_cast<int>(factor) - 1]; }

 private:
  Services services_;
  DownloadFailure lastFailure_ = DownloadFailure::None;
  std::vector<Sjis> kijunList_;
  std::unordered_map<SjisView, int, SjisHash> kijunTenths_;
  std::vector<Sjis> userLines_;
  std::unordered_map<SjisView, SjisView, SjisHash> userCourses_;  // course to its line in userLines_
  std::vector<Sjis> deletedCourses_;
  std::array<FactorTable, AllFactors.size()> factors_;
};

}  // namespace sorvane
