/*
 * Loads the reference times and the factor tables from the folder Data and looks up the time of a
 * course. LoadKijunTime lays the user's own times and deletions over the supplied list and hands
 * the result to SetKijunList, which builds the map that KijunTenths searches. DownloadKijunTime
 * does not touch the loaded list, so LoadKijunTime has to run after it before new times count.
 */
#include "sorvane/race/ReferenceTables.h"

#include <unordered_set>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassDownload.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/race/ReferenceFile.h"
#include "sorvane/race/ReferenceLayouts.h"

namespace sorvane {
namespace {

constexpr ReferenceFile KijunFile{"Kijun.DAT", "LoadKijunTime", "基準タイムファイルがありません"};
constexpr ReferenceFile UserKijunFile{"KijunUser.DAT", "LoadKijunTime", ""};

const ReferenceFile& FileOf(Factor factor) {
  static constexpr std::array<ReferenceFile, AllFactors.size()> files{{
      {"ketto.DAT", "LoadKetto", "血統ファイルがありません"},
      {"Inbreed.DAT", "LoadInbreed", "インブリードファイルがありません"},
      {"umaban.DAT", "LoadUmaban", "馬番ファイルがありません"},
      {"kisyu.DAT", "LoadKisyu", "騎手ファイルがありません"},
  }};
  return files.at(static_cast<int>(factor) - 1);
}

}  // namespace

// The order has to match the factors' values, as LoadFactor finds a table at its factor's value
// less 1.
ReferenceTables::ReferenceTables(Services services)
    : services_(services),
      factors_{FactorTable(Factor::Ketto), FactorTable(Factor::Inbreed), FactorTable(Factor::Umaban),
               FactorTable(Factor::Kisyu)} {}

Result ReferenceTables::DownloadKijunTime(Monitor* monitor) try {
  lastFailure_ = DownloadFailure::None;
  const QString url = WebAddress(services_.config.MakerHost, "/speeddata/Kijun.TXT");
  // Without an address nothing is fetched, and that is no failure: the file on disk stays as it
  // is.
  if (url.isEmpty()) return Result::Ok;
  TDownload download(services_.log, monitor);
  // Both limits are 12, so every line that is not empty has to be exactly 12 digits.
  const FileDemand demand{
      .fault = [](SjisView body) { return LayoutFault(body, KijunLine::Time.End(), KijunLine::Time.End()); }};
  const Result result = download.Get(url, KijunPath(), demand);
  lastFailure_ = download.LastFailure();
  return result;
} catch (const std::exception& error) {
  services_.log.LogError(Result::Exception, "基準タイムダウンロード時エラー", error.what());
  return Result::Failure;
}

void ReferenceTables::LoadKijunTime() {
  userCourses_.clear();
  userLines_.clear();
  deletedCourses_.clear();
  // Most users never register a time, so a missing file is no news.
  if (FileExists(UserKijunPath())) userLines_ = CopyLines(UserKijunFile.Read(services_));
  for (const Sjis& line : userLines_) {
    // A line of 8 bytes holds a course alone and marks it as deleted. These have to be collected
    // before the next step, which keeps only lines of 12 bytes.
    if (line.size() == KijunLine::Course.End()) deletedCourses_.push_back(line);
  }
  std::erase_if(userLines_, [](const Sjis& line) { return line.size() != KijunLine::Time.End(); });
  // The first line of a course wins if it is registered twice.
  for (const Sjis& line : userLines_) userCourses_.try_emplace(line[KijunLine::Course], line.View());
  // A course registered after its deletion is registered; the editor writes only one of the two.
  std::erase_if(deletedCourses_, [this](const Sjis& course) { return userCourses_.contains(course.View()); });
  // Holds views of deletedCourses_, which must not change while the set is in use.
  const std::unordered_set<SjisView, SjisHash, std::equal_to<>> deleted(deletedCourses_.begin(), deletedCourses_.end());

  std::vector<Sjis> lines = CopyLines(KijunFile.Read(services_));
  std::erase_if(lines, [&deleted](const Sjis& line) { return deleted.contains(line[KijunLine::Course]); });
  std::unordered_map<SjisView, bool, SjisHash> placed;
  for (Sjis& line : lines) {
    const auto own = userCourses_.find(line[KijunLine::Course]);
    if (own == userCourses_.end()) continue;
    // The user's line takes the place of the supplied one, so the order of the list stays.
    line = Sjis(own->second);
    placed[own->first] = true;
  }
  for (const Sjis& line : userLines_) {
    if (!placed.contains(line[KijunLine::Course])) lines.emplace_back(line);
  }
  SetKijunList(std::move(lines));
}

void ReferenceTables::LoadFactor(Factor factor) {
  // A missing file gives an empty text, which is assigned all the same.
  factors_.at(static_cast<int>(factor) - 1).Assign(FileOf(factor).Read(services_));
}

void ReferenceTables::LoadAll() {
  LoadKijunTime();
  for (const Factor factor : {Factor::Ketto, Factor::Inbreed, Factor::Kisyu, Factor::Umaban}) LoadFactor(factor);
}

QString ReferenceTables::KijunPath() const { return KijunFile.Path(services_.config); }

QString ReferenceTables::UserKijunPath() const { return UserKijunFile.Path(services_.config); }

QString ReferenceTables::FactorPath(Factor factor) const { return FileOf(factor).Path(services_.config); }

void ReferenceTables::SetKijunList(std::vector<Sjis> lines) {
  kijunTenths_.clear();
  kijunList_ = std::move(lines);
  for (const Sjis& line : kijunList_) {
    // The first line of a course counts. Time 1345, or 1 min 34.5 s, is stored as 945.
    kijunTenths_.try_emplace(line[KijunLine::Course], TimeToTenths(line[KijunLine::Time].ToInt()));
  }
}

int ReferenceTables::KijunTenths(SjisView courseKey) const {
  const auto found = kijunTenths_.find(courseKey);
  // A course without a reference time gives 0, which is not a time to compare with.
  return found == kijunTenths_.end() ? 0 : found->second;
}

}  // namespace sorvane
