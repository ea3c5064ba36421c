#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QDate>

#include "sorvane/foundation/RacingRules.h"
#include "sorvane/foundation/Yen.h"
#include "sorvane/race/Combinations.h"
#include "sorvane/race/InlineSjis.h"
#include "sorvane/race/Shisu.h"

// The rows of the race model. They hold codes, numbers and the bytes of the records; a text is made when somebody asks
// for it, so that a back-test over decades makes none.
namespace sorvane {

// Ban'ei races are all this long, and their track has this code.
inline constexpr int BaneiKyori = 200;
inline constexpr int BaneiTrackCode = 90;

// The ground of a race as its record tells it, for the race's header and for a runner's past runs alike.
struct RaceGround {
  int trackCode = 0;            // after AdjustTrackCode
  int babaCode = 0;             // the going of the kind of track that the race is run on; 0 in ban'ei
  std::optional<int> moisture;  // ban'ei, in place of the going: tenths of a percent
};
RaceGround ReadRaceGround(SjisView race);

// The header of a race.
struct _RaceInfo {
  char dataKubun = 0;  // the record's data kind; 0 until a record is loaded
  int tosu = 0;        // registered runners, at most MaxRunners
  int syussoTosu = 0;  // starters, as the record counts them
  InlineSjis<4> hassoTime;
  int trackCode = 0;  // after AdjustTrackCode
  int kyori = 0;
  InlineSjis<2> courseKubun;  // trimmed
  int weatherCode = 0;
  int babaCode = 0;
  std::optional<int> moisture;  // ban'ei, in place of the going: tenths of a percent
  InlineSjis<1> gradeCode;
  int gradeRound = 0;
  int shubetsuCode = 0;
  InlineSjis<3> kigoCode;
  int juryoCode = 0;
  int jokenCode = 0;
  InlineSjis<60> jokenName;
  InlineSjis<20> shortName;
  InlineSjis<60> raceName;
  std::array<int, 5> syokin{};  // in 100 yen

  bool IsBanei() const { return kyori == BaneiKyori; }
  // The going's name, or the moisture with one decimal.
  QString BabaText() const;
  // "15:40".
  QString HassoTimeText() const;

  bool operator==(const _RaceInfo&) const = default;
};

// One bracket.
struct _WakuInfo {
  int horses = 0;
  int starters = 0;

  bool operator==(const _WakuInfo&) const = default;
};

// One past run of a runner.
struct _SeisekiCell {
  char dataKubun = 0;  // "7" central, "A" regional, "B" overseas
  QDate date;
  int joCode = 0;  // 0 overseas
  int raceNum = 0;
  int babaCode = 0;
  int moisture = 0;  // ban'ei: tenths of a percent
  InlineSjis<6> shortName;
  InlineSjis<3> kigoCode;
  int jokenCode = 0;
  int trackCode = 0;  // after AdjustTrackCode
  int kyori = 0;
  int tosu = 0;
  int umaban = 0;
  int chakujun = 0;
  int ijyoCode = 0;
  int time = 0;           // 1234 is 1 min 23.4 s
  int timeDiff = 0;       // to the winner, in tenths
  int last3Furlongs = 0;  // tenths
  int ninki = 0;
  int blinker = 0;
  InlineSjis<6> kisyuName;
  double futan = 0;       // kg
  InlineSjis<3> bataiju;  // as stored: hexadecimal in a ban'ei race
  std::array<int, 4> cornerJuni{};
  Shisu shisu;                 // the speed figure
  int daysToNext = 0;          // to the next more recent run, or to the race
  int daysSincePrevious = -1;  // -1 when unknown

  bool IsBanei() const { return kyori == BaneiKyori; }
  QString JoText() const;             // one character
  QString DateText() const;           // "09/08"
  QString RaceNameText() const;       // the short name, or else the race symbol
  QString TosuText() const;           // "08"
  QString FinishText() const;         // "03" or "止"
  QString ClassText() const;          // "１勝"
  QString TimeDiffText() const;       // " 0.3"
  QString NinkiText() const;          // "③"
  QString Last3FurlongsText() const;  // "345" or "---"
  QString CornerText() const;         // "－－③②"

  bool operator==(const _SeisekiCell&) const = default;
};

// An ancestor of a runner. Its ID is empty when the runner's records do not tell.
struct Ancestor {
  InlineSjis<10> id;
  InlineSjis<36> storedName;

  // In half width and trimmed.
  Sjis Name() const;

  bool operator==(const Ancestor&) const = default;
};

// One runner.
struct _MemberInfo {
  int didNotStart = 0;  // 1 scratched, 2 or 3 excluded
  int ijyoCode = 0;
  int wakuban = 0;

  InlineSjis<10> horseId;  // empty when no entry has this number
  InlineSjis<36> storedName;
  int umaKigoCode = 0;
  int sexCode = 0;
  int age = 0;
  int coatColorCode = 0;
  int blinker = 0;
  InlineSjis<60> storedFukushoku;

  std::array<Ancestor, 3> sireLine;  // 父, 父父, 父父父
  std::array<Ancestor, 3> damLine;   // 母父, 母父父, 母父父父
  Ancestor dam;

  int bataiju = 0;  // kg
  InlineSjis<1> zogenSign;
  InlineSjis<3> zogen;
  bool zogenIsHex = false;
  int kisyuCode = 0;
  InlineSjis<8> kisyuName;
  double futan = 0;  // kg
  int trainerCode = 0;
  InlineSjis<8> trainerName;

  int chakujun = 0;  // 0 until there are results, as is ninki
  int ninki = 0;

  std::array<RankedShisu, AllShisuKinds.size()> shisu;
  int sogoRank = NoRank;  // by the overall index, an empty one counting as 0

  bool IsScratched() const { return didNotStart != 0; }
  const RankedShisu& ShisuOf(ShisuKind kind) const { return shisu[static_cast<int>(kind)]; }
  RankedShisu& ShisuOf(ShisuKind kind) { return shisu[static_cast<int>(kind)]; }

  // The ancestor that a bloodline kind from 1 to 3 chooses. Any other kind gives the ID "0000000000" without a name.
  const Ancestor& SireOfKind(int kind) const;
  const Ancestor& DamOfKind(int kind) const;

  // Trimmed of blanks of either width.
  SjisView HorseName() const;
  SjisView Fukushoku() const;
  // The coat colour without its last character, such as "黒鹿".
  QString CoatColorText() const;
  // The change of body weight: "+4", "---" or "初".
  QString ZogenText() const;

  bool operator==(const _MemberInfo&) const = default;
};

// One combination to bet on.
struct _KaimeInfo {
  Kakeshiki type = Kakeshiki::None;
  Kumiban kumiban;
  int odds = 0;  // in tenths, when the line was added
  Yen kingaku = 0;

  bool operator==(const _KaimeInfo&) const = default;
};

// What the race header frame shows; a member is named after its label. The default is the frame without a race.
struct RaceHeaderTexts {
  QString kaisaiYMD;
  QString jomei;
  QString raceNo;
  QString raceName;
  QString joken;
  QString kyoriString;
  QString tosu;
  QString weather;
  QString babaCaption = "馬場";
  QString babaJotai;
  QString hassoTime;
  QString syokin = "賞金";

  bool operator==(const RaceHeaderTexts&) const = default;
};

}  // namespace sorvane
