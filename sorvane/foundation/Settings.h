#pragma once

#include <array>
#include <cstdint>

#include <QDate>
#include <QString>

#include "sorvane/foundation/DateRange.h"
#include "sorvane/foundation/Yen.h"

namespace sorvane {

// A colour as 0x00BBGGRR.
using ColorValue = int;

// "#RRGGBB", which markup and QColor both read.
QString ColorToHtmlText(ColorValue color);

enum class SetupState : std::uint8_t { NotSetUp = 0, SetUp = 1, Declined = 2 };

// Two boxes as the user last filled them.
struct TextRange {
  QString from, to;

  bool operator==(const TextRange&) const = default;
};

// The size that a window last had; 0 for none.
struct WindowSize {
  int height = 0;
  int width = 0;
};

// How one factor was last totalled.
struct FacterSyukeiSettings {
  DateTexts range;              // of the saved table
  bool FacterSyukeiDef = true;  // no table has been saved yet
  QString SyukeiChakujun = "6";
  QString SyukeiDataNum = "10";
};

// The conditions of a back-test as its window shows them: texts as typed, choices as item indexes with -1 for none,
// boxes as flags. Nothing in it is checked; a back-test checks it when it starts. Members bear the names of their keys
// behind "SimulationJoken".
struct _SimulationJokenRec {
  // The horses that may fill one place.
  struct Uma {
    TextRange Rank, Percent, TanshoNinki, TanshoOdds;

    bool operator==(const Uma&) const = default;
  };

  DateTexts Date;
  int TohyoAreaIndex = 0;  // 中央, 地方, 南関東, 南関東以外の地方
  int JomeiIndex = -1;
  int TrackIndex = -1;
  TextRange Kyori;
  bool KyoriRange = false;
  std::array<bool, 4> BabaJotai{true, true, true, true};  // 良, 稍重, 重, 不良
  int ShubetsuIndex = -1;
  int JokenIndex = -1;
  int JuryoIndex = -1;
  TextRange Tosu;
  bool TosuRange = false;
  TextRange RaceNo;
  std::array<TextRange, 3> NinkiOdds;  // of the first, second and third favourite
  int KakeshikiIndex = -1;             // the bet type's code - 1
  TextRange Odds;                      // of a bought combination
  bool OddsRange = false;
  std::uint8_t TaishobaIndex = 0;       // 0 by rank, else by share of the field
  std::array<Uma, 3> Umas;              // for first, second and third place
  std::uint8_t KingakuHaibunIndex = 0;  // a HaibunType; 1 counts as 2
  QString HaibunKingaku;
  std::uint8_t ShukeiTanniIndex = 0;  // 計のみ, ﾚｰｽ毎, 日毎, 月毎

  bool operator==(const _SimulationJokenRec&) const = default;
};

// What the settings file holds, each member with its default. Members bear the names of their keys; numbered keys are
// arrays, counted from 0.
struct Settings {
  bool LogOutput = true;
  SetupState SetupKubunJRA = SetupState::NotSetUp;
  SetupState SetupKubunNAR = SetupState::NotSetUp;
  QString TalvenorProductCode;  // names the other program's uninstall entry

  // Imports. The time stamps of the last file fetched default to a week ago.
  QString TOKU, RACE, DIFN, BLDN, SLOP, YSCH, TCOV, RCOV;
  QString RACENV, DIFNNV, YSCHNV;
  QString CHANNV = "20050101000000";
  QString Date0B15JV, Date0B15NV;
  bool NotGetOddsJV = false;
  bool NotGetOddsNV = false;
  // On while the index of that kind must be rebuilt.
  bool UMImportFlg = false;
  bool RAImportFlg = false;
  bool SEImportFlg = false;
  bool SDImportFlg = false;
  bool HRImportFlg = false;
  bool HNImportFlg = false;
  bool SKImportFlg = false;
  // On while regional code changes have rewritten runners, and the run that fetched them has not saved its time stamp.
  bool CodeChangeUndoFlg = false;

  // Windows beside the main window.
  bool ChildFormMaximize = false;
  WindowSize FormBakenSimulation, FormSeiseki, FormBakenNavi, FormShushiKanri;

  // Race card and race list.
  int InbreedRowNum = 3;
  bool AllInbreedRow = false;
  std::array<ColorValue, 8> WakuColor{0xFFFFFF, 0x000000, 0x0000FF, 0xFF0000, 0x00FFFF, 0x009900, 0x0099FF, 0xFF00FF};
  std::array<bool, 8> WakuFontWhite{false, true, true, true, false, true, false, true};
  std::array<ColorValue, 5> MarkRankColor{0x0000FF, 0xFF00FF, 0x4080FF, 0x800040, 0x008000};
  QString RaceBrowseDispArea = "中央・地方";
  int SortRaceBrowseIndex = 0;
  QString KakoRaceShowYY, KakoRaceShowMM, KakoRaceShowDD;
  int OutputTextFileMaxRow = 20;

  // Indices: the rate rule, and the blend's weights in percent.
  int TaisyoRaceNum = 30;
  int DivSyukeiKeisu = 30;
  QString BlendRatioXBR = "20";
  QString BlendRatioXIN = "20";
  QString BlendRatioXTM = "20";
  QString BlendRatioXKS = "20";
  QString BlendRatioXUM = "20";

  // Bet navigation.
  std::uint8_t NaviHaibunType = 0;
  Yen NaviHaibunTanka = 0;
  Yen NaviHaibunTotalKingaku = 0;
  QString NaviJokenOdds, NaviJokenOdds2;
  bool NaviJokenOddsRange = false;
  QString NaviNumber1, NaviNumber2;
  bool NaviJokenNumberRange = false;
  bool NaviDefaultHaibunTekiyo = false;
  std::uint8_t NaviDefaultHaibunType = 0;
  Yen NaviDefaultHaibunTanka = 0;
  Yen NaviDefaultHaibunTotalKingaku = 0;
  std::uint8_t NaviHaibunTekichuRitsuKubun = 2;  // a Rounding
  bool NagashiMatome = true;

  // Bet history. The widths are in the order of the detail grid's columns.
  std::uint16_t ShushiKanriRaceHeight = 168;
  std::array<std::uint16_t, 12> ColShushiKanriDetail{56, 56, 56, 40, 178, 56, 56, 82, 56, 82, 82, 85};

  // Factor statistics, for 血統, インブリード, 馬番 and 騎手, and factor output.
  int SyukeiFacterIndex = 1;
  std::array<FacterSyukeiSettings, 4> FacterSyukei;
  int HaigoFIndex = 1;
  int HaigoMIndex = 0;
  bool ChokyosiBetu = false;
  bool HaigoBetu = false;
  DateTexts TvnrOutput;
  bool TvnrOutputChkKetto = true;
  bool TvnrOutputChkInbreed = true;
  bool TvnrOutputChkUmaban = true;
  bool TvnrOutputChkKisyu = true;

  // The back-test's last conditions.
  _SimulationJokenRec SimulationJoken;
  std::uint8_t HaibunTekichuRitsuKubun = 2;  // a Rounding; read, never written

  // The latest balance figures, and the day they belong to, which defaults to yesterday.
  bool AutoZandakaKanri = true;
  QDate IpatLatestKanriDate;
  Yen NARLatestKaishiKingaku = 0;
  Yen NARLatestKonyuKingaku = 0;
  Yen NARLatestHaraimodoshiKingaku = 0;
  Yen NARLatestGendogaku = 0;
  int NARLatestKonyuKanouKensu = 0;
  QString NARLatestUpdateTime;
  QDate NARLatestKanriDate;

  // What the regional control calls its four Rakuten operations. We guess no name for a call that moves money.
  QString RakutenLoginName, RakutenLogoutName, RakutenVoteName, RakutenNyukinName;

  // Web hosts, all empty until the user says where; see WebAddress.
  QString MakerHost;             // reference times and help
  QString PartnerHost;           // the meeting list
  QString BlogHost;              // the product's page
  QString IpatHost;              // the INET-ID entry page
  QString CentralServiceHost;    // signing up for central data
  QString RegionalProviderHost;  // the regional control's installer
  QString MemberHost;            // signing up for regional data

  // The administrator mode and its upload account.
  QString AdminCode = "734";
  QString UploadHost;
  QString UploadUser = "sorvan";
  QString UploadPassword;  // in its protected form; see platform::UnprotectSecret
};

// The weights of the indices that the overall one blends, one for each, in the order of the race card's indices after
// the overall one: the name of its setting, the index's name, and the weight in percent.
struct BlendRatioSetting {
  const char* key;
  const char* label;
  QString Settings::*ratio;
};
inline constexpr BlendRatioSetting BlendRatios[] = {
    {"BlendRatioXBR", "血統", &Settings::BlendRatioXBR}, {"BlendRatioXIN", "インブリード", &Settings::BlendRatioXIN},
    {"BlendRatioXTM", "時計", &Settings::BlendRatioXTM}, {"BlendRatioXKS", "騎手", &Settings::BlendRatioXKS},
    {"BlendRatioXUM", "馬番", &Settings::BlendRatioXUM},
};

// The address of `path` on `host`, which is a name with an optional port and may bring its own scheme. Empty when the
// host is.
QString WebAddress(const QString& host, const QString& path, const QString& scheme = "http");

}  // namespace sorvane
