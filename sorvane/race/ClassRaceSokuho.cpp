// How the race model takes the day's flash files in.
#include <algorithm>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/import/FlashFiles.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/RecordValues.h"

namespace sorvane {
namespace {

constexpr const char* ChangeSource = "LoadSokuhoChange";

// What a weather line announces.
constexpr char InitialState = '1';
constexpr char WeatherChange = '2';
constexpr char BabaChange = '3';

constexpr int Scratched = 1;

}  // namespace

// Lines are applied one after another onto info_, so a value set by an earlier line stays until a
// later one overwrites it. An exception is logged and leaves the values set so far in place.
Result TRace::LoadSokuhoRace() try {
  std::vector<Sjis> lines = ReadSokuho("WE");
  // The order decides the outcome: where several lines set the same field, the last in ascending
  // order wins.
  std::ranges::sort(lines, {}, &Sjis::View);
  for (const SjisView line : lines) {
    // A line with exactly the start time still counts; only later ones are passed over.
    if (line[WE::HappyoTime] > info_.hassoTime.View()) continue;
    const char change = line.Byte(WE::ChangeKubun);
    if (change == InitialState || change == WeatherChange) info_.weatherCode = line[WE::WeatherCode].ToInt();
    // An initial state sets both weather and going, a weather change stops here, and a going
    // change has skipped the weather above.
    if (change != InitialState && change != BabaChange) continue;
    if (IsBaneiJo(key_.joCode)) {
      info_.moisture = ReadMoisture(line[WE::Moisture]);
    } else {
      info_.babaCode = ChooseByTrack(info_.trackCode, line[WE::TurfBaba].ToInt(), line[WE::DirtBaba].ToInt());
    }
  }
  return Result::Ok;
} catch (const std::exception& error) {
  services_.log.LogError(Result::Exception, "RACEクラス - 速報レースデータ読込み", error.what());
  return Result::Exception;
}

// Scratches must come first, because ApplyBodyWeights looks at didNotStart. The steps share one
// handler, so a failure skips the remaining steps but does not undo the finished ones.
Result TRace::LoadSokuhoChange() try {
  ApplyScratches();
  ApplyBodyWeights();
  ApplyJockeyChanges();
  return Result::Ok;
} catch (const std::exception& error) {
  LogException("RACEクラス - 速報変更データ読込み", error);
  return Result::Exception;
}

// Gives no lines once dataKubun reaches the limit, so flash data cannot overwrite a race with
// results: at '3' a central race stops reading, while a regional one reads on until '7'. An absent
// file also counts as no lines, not as an error.
std::vector<Sjis> TRace::ReadSokuho(SjisView type) const {
  const bool hasResults = info_.dataKubun >= (IsRegional() ? '7' : '3');
  if (hasResults) return {};
  const QString path = FlashFilePath(services_.config.ProgramFolder, type, key_.Bytes());
  return FileExists(path) ? ReadLines(path) : std::vector<Sjis>();
}

void TRace::ApplyScratches() {
  for (const SjisView line : ReadSokuho("AV")) {
    const int umaban = line[AV::Umaban].ToInt();
    if (CheckUmaban(ChangeSource, umaban)) members_[umaban - 1].didNotStart = line[AV::DataKubun].ToInt();
    CalcWakuTables();
  }
}

void TRace::ApplyBodyWeights() {
  const std::vector<Sjis> lines = ReadSokuho("WH");
  // Only the first line is used below.
  if (lines.empty()) return;
  const bool hexadecimal = IsBaneiJo(key_.joCode);
  for (int i = 0; i < std::min(Tosu(), WH::Horse.count); ++i) {
    const SjisView item = lines.front()[WH::Horse[i]];
    // A line cut short ends the loop, and the remaining runners keep their values.
    if (item.size() < WH::Horse.length) break;
    _MemberInfo& member = members_[i];
    member.bataiju = ReadNumber(item[WH::HorseItem::Bataiju], hexadecimal);
    // A scratched runner gets its weight but keeps its former weight change.
    if (member.didNotStart == Scratched) continue;
    member.zogenSign = item[WH::HorseItem::ZogenSign];
    member.zogen = item[WH::HorseItem::Zogen];
    member.zogenIsHex = hexadecimal;
  }
}

void TRace::ApplyJockeyChanges() {
  for (const SjisView line : ReadSokuho("JC")) {
    const int umaban = line[JC::Umaban].ToInt();
    // The check guards the index below; a refused number skips only its own line.
    if (!CheckUmaban(ChangeSource, umaban)) continue;
    _MemberInfo& member = members_[umaban - 1];
    member.kisyuCode = line[JC::KisyuCode].ToInt();
    member.kisyuName = line[JC::KisyuName3];
    member.futan = ReadFutan(line[JC::Futan], IsBaneiJo(key_.joCode));
  }
}

}  // namespace sorvane
