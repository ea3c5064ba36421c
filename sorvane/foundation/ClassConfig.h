#pragma once

#include <array>

#include <QString>

#include "sorvane/foundation/IpatAccount.h"
#include "sorvane/foundation/Settings.h"
#include "sorvane/foundation/Sjis.h"

namespace platform {
class Clock;
}

namespace sorvane {

class Messenger;
class TErrorLog;

// Everything that Sorvane remembers between runs, and a few facts found at start-up. Members change freely; nothing
// reaches the file before SaveConfig.
class TConfig : public Settings {
 public:
  TConfig(QString programFolder, const platform::Clock& clock, Messenger& messenger);
  TConfig(const TConfig&) = delete;
  TConfig& operator=(const TConfig&) = delete;

  // Reads the settings file, which may be missing, and the IPAT accounts. A failure shows an error box and leaves
  // defaults. An upload password that was typed into the file is protected there and then.
  void LoadConfig();
  // Writes all settings in one step. A failure shows an error box that says why, gives false and leaves the old file;
  // once a day log is given, the failure is in it before the box is up.
  bool SaveConfig();
  // The day log is made after the settings, since it needs them. It must outlive every later save.
  void SetDayLog(TErrorLog* log) { dayLog_ = log; }
  // What was wrong with the file when it was read, for the day log; empty when nothing was.
  const QString& LoadProblem() const { return loadProblem_; }
  // The settings file, sorvane.ini in the program folder.
  QString SettingsFileName() const { return ProgramFolder + "/sorvane.ini"; }

  // The time stamp of the last file fetched of a data spec such as "RACE". Other specs have none and store none.
  QString GetLastFileTimestampJV(const QString& dataSpec) const;
  QString GetLastFileTimestampNV(const QString& dataSpec) const;
  void SetLastFileTimestampJV(const QString& dataSpec, const QString& stamp);
  void SetLastFileTimestampNV(const QString& dataSpec, const QString& stamp);

  // The colours of brackets 1 to 8, black on white for any other, and of the ranks "A" to "E", black for any other.
  ColorValue GetWakuColor(int wakuban) const;
  ColorValue GetWakuFontColor(int wakuban) const;
  ColorValue GetMarkRankColor(const QString& rank) const;

  // Reads the accounts anew; of several that are marked as in use, the last one is. At an account that can't be read
  // it shows an error box and stops.
  void LoadIpatAccounts();
  // Whether the account in use is another than at the last call; then betgate's settings file is deleted.
  bool CheckIpatAccountChanged();
  // Whether a regional login is open, and for another account than the present one.
  bool IsRakutenLoginChanged() const;
  // Books a regional purchase into the day's balance figures and saves the settings.
  void UpdateNarBalance(Yen purchase, Yen limit, int betsAllowed);

  // Where the other program is installed; empty when it is not.
  QString FindTalvenorFolder() const;

  // The rate rule: a factor with fewer than TaisyoRaceNum races is scored, in percent, as if it had run DivSyukeiKeisu
  // races; any other has its own `rate`. A field that is not a number counts as 0.
  double ShrinkRate(double rate, int races, double hits) const;
  double ShrinkRate(SjisView rate, SjisView races, SjisView hits) const;
  QString ShrinkRateText(SjisView rate, SjisView races, SjisView hits) const;
  QString ShrinkRateTextFromCounts(int races, int hits) const;

  // A line for each weight of the blend that is above 0.
  QString BlendRatioText() const;

  const QString ProgramFolder;
  const QString BetgateSettingsFile;
  QString TalvenorFolder;

  // Found at start-up.
  bool AdminMode = false;
  bool JVLinkInstalled = false;
  bool NVLinkInstalled = false;
  bool NVLinkUsable = false;
  bool JVMaintenance = false;

  std::array<_IpatAccount, IpatAccountCount> IpatAccounts;
  // The account in use: its number from 1 and its codes; 0 and empty texts when there is none.
  int IpatAccountNo = 0;
  QString IpatInetID, IpatKanyushaNo, IpatAnshoNo, IpatParsNo;

  // The regional control keeps the Rakuten account itself, so ours stays empty.
  bool RakutenLoggedIn = false;
  QString RakutenUserId, RakutenPassword, RakutenPin;
  int RakutenAccountNo = 0;
  std::array<QString, 3> LastRakutenLogin;  // user ID, password and PIN of the open login

 private:
  void UseIpatAccount(int number, const _IpatAccount& account);
  void ProtectUploadPassword();

  const platform::Clock& clock_;
  Messenger& messenger_;
  TErrorLog* dayLog_ = nullptr;
  QString loadProblem_;
  std::array<QString, 4> lastIpatAccount_;
};

}  // namespace sorvane
