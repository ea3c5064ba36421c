#include "sorvane/foundation/ClassConfig.h"

#include <algorithm>
#include <span>
#include <utility>

#include <QDir>
#include <QFile>

#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "platform/Secrets.h"
#include "platform/UserValues.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/SettingsFile.h"

namespace sorvane {
namespace {

constexpr const char* ReadError = "SYSTEM-ERROR\r\n設定ファイル読込エラー";
constexpr const char* WriteError = "SYSTEM-ERROR\r\n設定ファイル書込エラー";
constexpr const char* RatePattern = "%6f%%";
constexpr ColorValue Black = 0x000000;
constexpr ColorValue White = 0xFFFFFF;

struct NamedText {
  const char* name;
  QString Settings::*member;
};

constexpr NamedText CentralStamps[] = {{"TOKU", &Settings::TOKU}, {"RACE", &Settings::RACE}, {"DIFN", &Settings::DIFN},
                                       {"BLDN", &Settings::BLDN}, {"SLOP", &Settings::SLOP}, {"YSCH", &Settings::YSCH},
                                       {"TCOV", &Settings::TCOV}, {"RCOV", &Settings::RCOV}};
constexpr NamedText RegionalStamps[] = {
    {"RACE", &Settings::RACENV}, {"DIFN", &Settings::DIFNNV}, {"YSCH", &Settings::YSCHNV}, {"CHAN", &Settings::CHANNV}};

QString Settings::*FindStamp(std::span<const NamedText> stamps, const QString& dataSpec) {
  for (const auto& [name, member] : stamps) {
    if (dataSpec == name) return member;
  }
  return nullptr;
}

bool IsWakuban(int wakuban) { return wakuban >= 1 && wakuban <= 8; }

}  // namespace

TConfig::TConfig(QString programFolder, const platform::Clock& clock, Messenger& messenger)
    : ProgramFolder(std::move(programFolder)),
      BetgateSettingsFile(ProgramFolder + "/betgatesetting.ini"),
      clock_(clock),
      messenger_(messenger) {}

void TConfig::LoadConfig() {
  const platform::IniFile file(FindFile(SettingsFileName()));
  static_cast<Settings&>(*this) = ReadSettings(file, clock_.Now());
  if (DivSyukeiKeisu < 1) DivSyukeiKeisu = Settings().DivSyukeiKeisu;  // it divides
  TalvenorFolder = FindTalvenorFolder();

  loadProblem_.clear();
  if (file.LoadState() == platform::IniFile::State::Damaged) {
    QStringList numbers;
    for (const int number : file.UnreadableLines()) numbers << QString::number(number);
    loadProblem_ = numbers.isEmpty() ? QString("設定ファイルに読めない行があります。その項目には既定値を使います")
                                     : "設定ファイルの" + numbers.join("、") +
                                           "行目に読めない文字があります。その項目は読めた分だけ使います";
  } else if (file.LoadState() == platform::IniFile::State::Unreadable) {
    loadProblem_ = "設定ファイルを読み込めません。既定値を使います（" + file.ErrorText() + "）";
    messenger_.Error(ReadError);
  }
  ProtectUploadPassword();
  LoadIpatAccounts();
}

// A password that stays in the clear is told of at every start until it can be protected.
void TConfig::ProtectUploadPassword() {
  if (UploadPassword.isEmpty() || platform::IsProtectedSecret(UploadPassword)) return;
  const std::optional<QString> stored = platform::ProtectSecret(UploadPassword);
  if (stored) {
    const QString typed = std::exchange(UploadPassword, *stored);
    if (SaveConfig()) return;
    UploadPassword = typed;  // the file still holds it as typed, and the next start tries again
  }
  const QString problem =
      "アップロードのパスワードを保護できません。設定ファイルに入力されたまま残っています"
      "（次回の起動時にもう一度保護を試みます）";
  loadProblem_ += (loadProblem_.isEmpty() ? "" : "\r\n") + problem;
  messenger_.Warn(problem);
}

bool TConfig::SaveConfig() {
  platform::IniFile file(FindFile(SettingsFileName()));
  WriteSettings(*this, clock_.Now(), file);
  if (file.Save()) return true;
  if (dayLog_) dayLog_->AddFailure("SaveConfig", "設定ファイルを保存できません（" + file.ErrorText() + "）");
  messenger_.Error(QString(WriteError) + "\r\n" + file.ErrorText());
  return false;
}

QString TConfig::GetLastFileTimestampJV(const QString& dataSpec) const {
  const auto member = FindStamp(CentralStamps, dataSpec);
  return member ? this->*member : QString();
}

QString TConfig::GetLastFileTimestampNV(const QString& dataSpec) const {
  const auto member = FindStamp(RegionalStamps, dataSpec);
  return member ? this->*member : QString();
}

void TConfig::SetLastFileTimestampJV(const QString& dataSpec, const QString& stamp) {
  if (const auto member = FindStamp(CentralStamps, dataSpec)) this->*member = stamp;
}

void TConfig::SetLastFileTimestampNV(const QString& dataSpec, const QString& stamp) {
  if (const auto member = FindStamp(RegionalStamps, dataSpec)) this->*member = stamp;
}

ColorValue TConfig::GetWakuColor(int wakuban) const { return IsWakuban(wakuban) ? WakuColor[wakuban - 1] : White; }

ColorValue TConfig::GetWakuFontColor(int wakuban) const {
  return IsWakuban(wakuban) && WakuFontWhite[wakuban - 1] ? White : Black;
}

ColorValue TConfig::GetMarkRankColor(const QString& rank) const {
  const qsizetype index = rank.size() == 1 ? QLatin1String("ABCDE").indexOf(rank) : -1;
  return index < 0 ? Black : MarkRankColor[index];
}

void TConfig::LoadIpatAccounts() {
  IpatAccounts = {};
  UseIpatAccount(0, {});
  for (int number = 1; number <= IpatAccountCount; ++number) {
    const std::optional<StoredIpatAccount> row = ReadIpatAccount(number);
    if (!row) return messenger_.Error(ReadError);
    IpatAccounts[number - 1] = row->account;
    if (row->inUse) UseIpatAccount(number, row->account);
  }
}

void TConfig::UseIpatAccount(int number, const _IpatAccount& account) {
  IpatAccountNo = number;
  IpatInetID = account.InetID;
  IpatKanyushaNo = account.KanyushaNo;
  IpatAnshoNo = account.AnshoNo;
  IpatParsNo = account.ParsNo;
}

bool TConfig::CheckIpatAccountChanged() {
  const std::array codes{IpatInetID, IpatKanyushaNo, IpatAnshoNo, IpatParsNo};
  if (std::exchange(lastIpatAccount_, codes) == codes) return false;
  QFile::remove(BetgateSettingsFile);
  return true;
}

bool TConfig::IsRakutenLoginChanged() const {
  return RakutenLoggedIn && LastRakutenLogin != std::array{RakutenUserId, RakutenPassword, RakutenPin};
}

void TConfig::UpdateNarBalance(Yen purchase, Yen limit, int betsAllowed) {
  const QDateTime now = clock_.Now();
  NARLatestKonyuKingaku = purchase + (now.date() == NARLatestKanriDate ? NARLatestKonyuKingaku : 0);
  NARLatestGendogaku = limit;
  NARLatestHaraimodoshiKingaku = limit + NARLatestKonyuKingaku - NARLatestKaishiKingaku;
  NARLatestKonyuKanouKensu = betsAllowed;
  NARLatestUpdateTime = now.toString("MM/dd HH:mm");
  NARLatestKanriDate = now.date();
  SaveConfig();
}

QString TConfig::FindTalvenorFolder() const {
  if (TalvenorProductCode.isEmpty()) return {};
  if (platform::ReadUninstallValue(TalvenorProductCode, "DisplayName") != "Talvenor(TVNR)") return {};
  const QString folder =
      QDir::fromNativeSeparators(platform::ReadUninstallValue(TalvenorProductCode, "InstallLocation"));
  return folder.endsWith('/') ? folder.chopped(1) : folder;
}

double TConfig::ShrinkRate(double rate, int races, double hits) const {
  return races >= TaisyoRaceNum ? rate : hits / DivSyukeiKeisu * 100;
}

double TConfig::ShrinkRate(SjisView rate, SjisView races, SjisView hits) const {
  // The rule takes either the rate or the hits, and only that one is read.
  const int count = races.ToInt();
  return count >= TaisyoRaceNum ? ShrinkRate(rate.ToReal(), count, 0) : ShrinkRate(0, count, hits.ToReal());
}

QString TConfig::ShrinkRateText(SjisView rate, SjisView races, SjisView hits) const {
  return Format(RatePattern, ShrinkRate(rate, races, hits));
}

QString TConfig::ShrinkRateTextFromCounts(int races, int hits) const {
  return Format(RatePattern, ShrinkRate(races == 0 ? 0 : 100.0 * hits / races, races, hits));
}

QString TConfig::BlendRatioText() const {
  // The labels are filled with blanks to the width of the widest.
  int width = 0;
  for (const BlendRatioSetting& blend : BlendRatios) width = std::max(width, Sjis::FromText(blend.label).size());
  QString text;
  for (const BlendRatioSetting& blend : BlendRatios) {
    const double ratio = ToReal(this->*blend.ratio);
    if (ratio <= 0) continue;
    Sjis label = Sjis::FromText(blend.label);
    while (label.size() < width) label += ' ';
    text += Format("%s：%4.1f%%\r\n", label, ratio);
  }
  return text;
}

}  // namespace sorvane
