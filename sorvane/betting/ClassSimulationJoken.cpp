#include "sorvane/betting/ClassSimulationJoken.h"

#include <QFileInfo>

#include "platform/IniFile.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/SettingsFile.h"

namespace sorvane {
namespace {

constexpr const char* Section = "SimulationJoken";

}  // namespace

void TSimulationJoken::ClearJoken() {
  Joken = {};
  Joken.TohyoAreaIndex = Joken.JomeiIndex = Joken.TrackIndex = 0;
  Joken.ShubetsuIndex = Joken.JokenIndex = Joken.JuryoIndex = Joken.KakeshikiIndex = 0;
  Joken.BabaJotai.fill(false);
}

Result TSimulationJoken::LoadJoken(const QString& fileName) {
  if (!QFileInfo::exists(fileName)) return Result::NoData;
  const platform::IniFile file(fileName);
  if (file.LoadState() == platform::IniFile::State::Unreadable) {
    log_.LogError(Result::Failure, "馬券シミュレーション - 条件ファイル読込", "条件ファイルを読み込めませんでした。",
                  fileName + "\r\n" + file.ErrorText());
    return Result::Failure;
  }
  Joken = ReadSimulationJoken(file, Section, SimulationAreaKey::ConditionFile);
  return Result::Ok;
}

Result TSimulationJoken::SaveJoken(const QString& fileName) const {
  platform::IniFile file(fileName);
  WriteSimulationJoken(Joken, Section, SimulationAreaKey::ConditionFile, file);
  if (file.Save()) return Result::Ok;
  log_.LogError(Result::Failure, "馬券シミュレーション - 条件ファイル保存", "条件ファイルを保存できませんでした。",
                fileName + "\r\n" + file.ErrorText());
  return Result::Failure;
}

}  // namespace sorvane
