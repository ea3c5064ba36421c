/*
 * Translates the codes of records into display texts, and some names and bet codes back into
 * numbers. Constant tables hold the pairs: NameOf searches them by code and CodeOfName by name,
 * each from the front. Functions with more to decide pick the table, split the code or fall
 * through from one table to the next, by race date or track surface for instance. The rest format
 * times, prizes and combinations, or convert regional bets to central ones by position in an
 * array. Nothing here keeps state, so calls may come in any order.
 */
#include "sorvane/foundation/CodeTables.h"

#include <span>

#include <QStringList>

#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/jString.h"

namespace sorvane {
namespace {

// Tables of this type are searched one entry after another, so their codes may have gaps and need
// no sorting.
struct Named {
  int code;
  const char* name;
};

struct NamedText {
  SjisView code;
  const char* name;
};

// clang-format off
constexpr Named Venues[] = {
    {1, "札幌"}, {2, "函館"}, {3, "福島"}, {4, "新潟"}, {5, "東京"}, {6, "中山"}, {7, "中京"}, {8, "京都"}, {9, "阪神"},
    {10, "小倉"}, {30, "門別"}, {31, "北見"}, {32, "岩見沢"}, {33, "帯広"}, {34, "旭川"}, {35, "盛岡"}, {36, "水沢"},
    {37, "上山"}, {38, "三条"}, {39, "足利"}, {40, "宇都宮"}, {41, "高崎"}, {42, "浦和"}, {43, "船橋"}, {44, "大井"},
    {45, "川崎"}, {46, "金沢"}, {47, "笠松"}, {48, "名古屋"}, {49, "紀三井寺"}, {50, "園田"}, {51, "姫路"},
    {52, "益田"}, {53, "福山"}, {54, "高知"}, {55, "佐賀"}, {56, "荒尾"}, {57, "中津"}, {58, "札幌(地)"},
    {59, "函館(地)"}, {60, "新潟(地)"}, {61, "中京(地)"}, {81, "北見(ば)"}, {82, "岩見沢(ば)"}, {83, "帯広(ば)"},
    {84, "旭川(ば)"},
};
// The letters are not unique: 福 stands for both 3 and 53, 札 for both 1 and 58. They cannot be
// turned back into codes. Venues left out here, such as 31, show as "外".
constexpr Named VenueLetters[] = {
    {1, "札"}, {2, "函"}, {3, "福"}, {4, "新"}, {5, "東"}, {6, "中"}, {7, "名"}, {8, "京"}, {9, "阪"}, {10, "小"},
    {30, "門"}, {34, "旭"}, {35, "盛"}, {36, "水"}, {40, "宇"}, {42, "浦"}, {43, "船"}, {44, "大"}, {45, "川"},
    {46, "金"}, {47, "笠"}, {48, "古"}, {50, "園"}, {51, "姫"}, {53, "福"}, {54, "高"}, {55, "佐"}, {56, "荒"},
    {58, "札"}, {81, "北"}, {82, "岩"}, {83, "帯"}, {84, "旭"},
};
// A code added here also needs its place in the ranges of TrackKind, or it will count as no
// surface.
constexpr Named Tracks[] = {
    {10, "芝直"}, {11, "芝左"}, {12, "芝左外"}, {13, "芝左内-外"}, {14, "芝左外-内"}, {15, "芝左内2周"},
    {16, "芝左外2周"}, {17, "芝右"}, {18, "芝右外"}, {19, "芝右内-外"}, {20, "芝右外-内"}, {21, "芝右内2周"},
    {22, "芝右外2周"}, {23, "ダート左"}, {24, "ダート右"}, {25, "ダート左内"}, {26, "ダート右外"}, {27, "サンド左"},
    {28, "サンド右"}, {29, "ダート直"}, {51, "障害芝襷"}, {52, "障害芝-ﾀﾞｰﾄ"}, {53, "障害芝左"}, {54, "障害芝"},
    {55, "障害芝外"}, {56, "障害芝外-内"}, {57, "障害芝内-外"}, {58, "障害芝内2周"}, {59, "障害芝外2周"},
    {90, "ばんえい"}, {91, "旧芝左"}, {92, "旧ダート左"},
};
constexpr Named RaceKinds[] = {
    {11, "サラ系２歳"}, {12, "サラ系３歳"}, {13, "サラ系３歳上"}, {14, "サラ系４歳上"}, {18, "障害３歳上"},
    {19, "障害４歳上"}, {21, "アラ系２歳"}, {22, "アラ系３歳"}, {23, "アラ系３歳上"}, {24, "アラ系４歳上"},
};
// Whole three-character codes. Some texts end in a blank, which is passed on to the caller as it
// stands.
constexpr NamedText RaceSymbols[] = {
    {"001", "(指定)"}, {"002", "若手騎手"}, {"003", "[指定] "}, {"004", "(特指) "}, {"020", "牝"}, {"021", "牝 (指定)"},
    {"023", "牝 [指定] "}, {"024", "牝 (特指)"}, {"030", "牡・ｾﾝ"}, {"031", "牡・ｾﾝ (指定)"}, {"033", "牡・ｾﾝ [指定]"},
    {"034", "牡・ｾﾝ (特指)"}, {"040", "牡・牝"}, {"041", "牡・牝 (指定)"}, {"043", "牡・牝 [指定] "},
    {"044", "牡・牝 (特指)"}, {"A00", "(混合) "}, {"A01", "(混合)(指定)"}, {"A02", "(混合) 若手騎手"},
    {"A03", "(混合)[指定] "}, {"A04", "(混合)(特指)"}, {"A10", "(混合) 牡"}, {"A11", "(混合) 牡 (指定)"},
    {"A13", "(混合) 牡 [指定]"}, {"A14", "(混合) 牡 (特指)"}, {"A20", "(混合) 牝 "}, {"A21", "(混合) 牝 (指定)"},
    {"A23", "(混合) 牝 [指定] "}, {"A24", "(混合) 牝 (特指)"}, {"A30", "(混合) 牡・ｾﾝ"},
    {"A31", "(混合) 牡・ｾﾝ (指定)"}, {"A33", "(混合) 牡・ｾﾝ [指定] "}, {"A34", "(混合) 牡・ｾﾝ (特指)"},
    {"A40", "(混合) 牡・牝"}, {"A41", "(混合) 牡・牝 (指定)"}, {"B00", "(父)"}, {"B01", "(父)(指定)"},
    {"B03", "(父)[指定] "}, {"B04", "(父)(特指)"}, {"C00", "(市)"}, {"C01", "(市)(指定) "}, {"C03", "(市)[指定] "},
    {"C04", "(市)(特指)"}, {"D00", "(抽)"}, {"D01", "(抽)(指定)"}, {"D03", "(抽)[指定]"}, {"E00", "[抽] "},
    {"E01", "[抽](指定)"}, {"E03", "[抽][指定] "}, {"F00", "(市)(抽)"}, {"F01", "(市)(抽)(指定)"},
    {"F03", "(市)(抽)[指定]"}, {"F04", "(市)(抽)(特指)"}, {"G00", "(抽) 関西配布馬 "},
    {"G01", "(抽) 関西配布馬 (指定)"}, {"G03", "(抽) 関西配布馬 [指定] "}, {"H00", "(抽) 関東配布馬"},
    {"H01", "(抽) 関東配布馬 (指定)"}, {"I00", "[抽] 関西配布馬"}, {"I01", "[抽] 関西配布馬 (指定)"},
    {"I03", "[抽] 関西配布馬 [指定] "}, {"J00", "[抽] 関東配布馬"}, {"J01", "[抽] 関東配布馬 (指定)"},
    {"K00", "(市)(抽) 関西配布馬"}, {"K01", "(市)(抽) 関西配布馬 (指定)"}, {"K03", "(市)(抽) 関西配布馬 [指定] "},
    {"L00", "(市)(抽) 関東配布馬"}, {"L01", "(市)(抽) 関東配布馬 (指定)"}, {"L03", "(市)(抽) 関東配布馬 [指定] "},
    {"M00", "九州産馬"}, {"M01", "九州産馬 (指定)"}, {"M03", "九州産馬 [指定] "}, {"M04", "九州産馬 (特指)"},
    {"N00", "(国際)"}, {"N01", "(国際)(指定)"}, {"N03", "(国際)[指定]"}, {"N04", "(国際)(特指)"}, {"N20", "(国際) 牝"},
    {"N21", "(国際) 牝 (指定)"}, {"N23", "(国際) 牝 [指定]"}, {"N24", "(国際) 牝 (特指)"}, {"N30", "(国際) 牡・ｾﾝ"},
    {"N31", "(国際) 牡・ｾﾝ (指定)"}, {"N40", "(国際) 牡・牝"}, {"N41", "(国際) 牡・牝 (指定)"},
    {"N44", "(国際) 牡・牝 (特指)"},
};
// The first two characters of a symbol code; SymbolTails has the third. "00" is left out here and
// "0" there, so those parts add no text.
constexpr NamedText SymbolHeads[] = {
    {"02", "牝"}, {"03", "牡・ｾﾝ"}, {"04", "牡・牝"}, {"A0", "(混合)"}, {"A1", "(混合) 牡"}, {"A2", "(混合) 牝"},
    {"A3", "(混合) 牡・ｾﾝ"}, {"A4", "(混合) 牡・牝"}, {"B0", "(父)"}, {"C0", "(市)"}, {"D0", "(抽)"}, {"E0", "[抽]"},
    {"F0", "(市) (抽)"}, {"G0", "(抽) 関西配付馬"}, {"H0", "(抽) 関東配付馬"}, {"I0", "[抽] 関西配付馬"},
    {"J0", "[抽] 関東配付馬"}, {"K0", "(市)(抽) 関西配付馬"}, {"L0", "(市)(抽) 関東配付馬"}, {"M0", "九州産馬"},
    {"N0", "(国際)"}, {"N2", "(国際) 牝"}, {"N3", "(国際) 牡・ｾﾝ"}, {"N4", "(国際) 牡・牝"},
};
constexpr NamedText SymbolTails[] = {
    {"1", "(指定)"}, {"2", "若手騎手"}, {"3", "[指定]"}, {"4", "(特指)"},
};
constexpr NamedText Grades[] = {
    {"A", "Ｇ１"}, {"B", "Ｇ２"}, {"C", "Ｇ３"}, {"D", "重賞"}, {"F", "Ｊ・Ｇ１"}, {"G", "Ｊ・Ｇ２"}, {"H", "Ｊ・Ｇ３"},
    {"L", "リステッド"},
};
constexpr Named WeightKinds[] = {
    {1, "ハンデ"}, {2, "別定"}, {3, "馬齢"}, {4, "定量"},
};
constexpr Named Weathers[] = {
    {1, "晴"}, {2, "曇"}, {3, "雨"}, {4, "小雨"}, {5, "雪"}, {6, "小雪"},
};
constexpr Named Goings[] = {
    {1, "良"}, {2, "稍重"}, {3, "重"}, {4, "不良"},
};
constexpr Named CoatColors[] = {
    {1, "栗毛"}, {2, "栃栗毛"}, {3, "鹿毛"}, {4, "黒鹿毛"}, {5, "青鹿毛"}, {6, "青毛"}, {7, "芦毛"}, {8, "栗粕毛"},
    {9, "鹿粕毛"}, {10, "青粕毛"}, {11, "白毛"},
};
constexpr Named HorseMarks[] = {
    {1, "(抽)"}, {2, "[抽]"}, {3, "(父)"}, {4, "(市)"}, {5, "(地)"}, {6, "(外)"}, {7, "(父)(抽)"}, {8, "(父)(市)"},
    {9, "(父)(地)"}, {10, "(市)(地)"}, {11, "(外)(地)"}, {12, "(父)(市)(地)"}, {15, "(招)"}, {16, "(招)(外)"},
    {17, "(招)(父)"}, {18, "(招)(市)"}, {19, "(招)(父)(市)"}, {20, "(父)(外)"}, {21, "[地]"}, {22, "(外)[地]"},
    {23, "(父)[地]"}, {24, "(市)[地]"}, {25, "(父)(市)[地]"}, {26, "[外]"}, {27, "(父)[外]"}, {31, "(持)"},
    {40, "(父)(外)(地)"}, {41, "(父)(外)[地]"},
};
// MarginName does not trim, so the blanks belong to the codes: " 12" gives 1/2, while "1  " gives
// 1.
constexpr NamedText Margins[] = {
    {" 12", "1/2"}, {" 34", "3/4"}, {"1  ", "1"}, {"112", "1 1/2"}, {"114", "1 1/4"}, {"134", "1 3/4"}, {"2  ", "2"},
    {"212", "2 1/2"}, {"3  ", "3"}, {"312", "3 1/2"}, {"4  ", "4"}, {"5  ", "5"}, {"6  ", "6"}, {"7  ", "7"},
    {"8  ", "8"}, {"9  ", "9"}, {"A  ", "ｱﾀﾏ"}, {"D  ", "同着"}, {"H  ", "ﾊﾅ"}, {"K  ", "ｸﾋﾞ"}, {"T  ", "大差"},
    {"Z  ", "10"},
};
constexpr Named BetTypes[] = {
    {1, "単勝"}, {2, "複勝"}, {3, "枠連"}, {4, "馬連"}, {5, "ワイド"}, {6, "馬単"}, {7, "３連複"}, {8, "３連単"},
};
constexpr Named Sexes[] = {
    {1, "牡"}, {2, "牝"}, {3, "ｾﾝ"},
};
constexpr Named AbnormalResults[] = {
    {1, "出走取消"}, {2, "競走除外"}, {3, "競走除外"}, {4, "競走中止"}, {5, "失格"}, {6, "落馬再騎乗"}, {7, "降着"},
};
// Codes 6 and 7 are absent although AbnormalResults names them: ChakujunText then shows the
// finishing position.
constexpr Named AbnormalMarks[] = {
    {1, "消"}, {2, "除"}, {3, "除"}, {4, "止"}, {5, "失"},
};
constexpr Named ShortConditions[] = {
    {701, "新馬"}, {702, "未出"}, {703, "未勝"}, {999, "OPEN"},
};
constexpr Named LongConditions[] = {
    {701, "新馬"}, {702, "未出走"}, {703, "未勝利"}, {999, "オープン"},
};
constexpr Named ShortWinClasses[] = {
    {5, "１勝"}, {10, "２勝"}, {16, "３勝"},
};
constexpr Named LongWinClasses[] = {
    {5, "１勝クラス"}, {10, "２勝クラス"}, {16, "３勝クラス"},
};
// clang-format on

// The central bet types in the order of their regional numbers, from 1.
constexpr Kakeshiki RegionalBetTypes[] = {Kakeshiki::Tansho,  Kakeshiki::Fukusho,    Kakeshiki::Wakuren,
                                          Kakeshiki::Wakutan, Kakeshiki::Umaren,     Kakeshiki::Umatan,
                                          Kakeshiki::Wide,    Kakeshiki::Sanrenpuku, Kakeshiki::Sanrentan};
// The central methods in the order of their regional numbers, from 0.
constexpr int RegionalMethods[] = {0, 3, 4, 2, 2, 5, 6, 7, 8, 1};

constexpr const char* NoCondition = "    ";

// Serves both table types, as long as `code` can be compared with the entry's code. The fallback
// is an argument, so callers build it even when the code is found.
QString NameOf(const auto& table, auto code, const QString& fallback = {}) {
  for (const auto& entry : table) {
    if (entry.code == code) return entry.name;
  }
  return fallback;
}

// The name must match exactly. 0 can stand for "not found" because neither Venues nor Tracks uses
// it as a code.
int CodeOfName(std::span<const Named> table, const QString& name) {
  for (const Named& entry : table) {
    if (name == entry.name) return entry.code;
  }
  return 0;
}

// Sand has no value in Surface. TrackKind answers None for it, and TrackCodeToShortName has to ask
// here first.
bool IsSand(int trackCode) { return trackCode == 27 || trackCode == 28; }

// Until then the classes were named after prize money.
bool HasWinClasses(SjisView raceDate) { return raceDate >= "20190601"; }

// The two special values are compared as raw text before `amount` counts, since "999" would
// otherwise pass as a number. A negative amount is the callers' mark for an unreadable change; the
// direction comes from `sign` alone.
QString WeightChangeText(SjisView sign, SjisView change, int amount) {
  if (change == "999") return "---";
  if (change == "   ") return "初";
  return amount < 0 ? QString() : Format("%s%d", sign.Trimmed(), amount);
}

}  // namespace

QString JoCodeToName(int joCode) { return NameOf(Venues, joCode, "？？"); }

QString JoCodeToOneCharName(int joCode) { return NameOf(VenueLetters, joCode, "外"); }

// Cuts the full name, so 48 gives "名古" and 58 gives "札幌", the same as 1.
QString JoCodeToTwoCharName(int joCode) { return JoCodeToName(joCode).left(2); }

// The plain name "帯広" leads to 83, not to 33, so code 33 does not survive the way to its name and
// back.
int JoNameToCode(const QString& name) { return CodeOfName(Venues, name == "帯広" ? "帯広(ば)" : name); }

QString TrackCodeToName(int trackCode) { return NameOf(Tracks, trackCode); }

QString TrackCodeToShortName(int trackCode) {
  // Indexed by the numeric value of Surface, so the order must follow that enum.
  constexpr const char* Letters[] = {"", "芝", "ダ", "障", "ば"};
  return IsSand(trackCode) ? "サ" : Letters[static_cast<int>(TrackKind(trackCode))];
}

int TrackNameToCode(const QString& name) { return CodeOfName(Tracks, name); }

Surface TrackKind(int trackCode) {
  if ((trackCode >= 10 && trackCode <= 22) || trackCode == 91) return Surface::Turf;
  // The exclusion takes 27 and 28 out of the dirt range; they fall through to None.
  if ((trackCode >= 23 && trackCode <= 29 && !IsSand(trackCode)) || trackCode == 92) return Surface::Dirt;
  if (trackCode >= 51 && trackCode <= 59) return Surface::Jump;
  return trackCode == 90 ? Surface::Banei : Surface::None;
}

Surface TurfOrDirt(int trackCode) {
  const Surface surface = TrackKind(trackCode);
  // Holds for the whole range 51 to 59, including 52, whose name also mentions dirt.
  if (surface == Surface::Jump) return Surface::Turf;
  return surface == Surface::Banei ? Surface::None : surface;
}

// Codes 17 and 54 give `turfValue` and 24 gives `dirtValue`; 27 and 90 give 0.
int ChooseByTrack(int trackCode, int turfValue, int dirtValue) {
  const Surface surface = TurfOrDirt(trackCode);
  if (surface == Surface::None) return 0;
  return surface == Surface::Turf ? turfValue : dirtValue;
}

QString ShubetsuName(int code) { return NameOf(RaceKinds, code); }

QString RaceSymbolName(SjisView code) { return NameOf(RaceSymbols, code); }

// Puts the text together from two lookups: "A23" gives "(混合) 牝" and "[指定]", joined without a
// blank. If one half is unknown, the other still shows. A code of another length gives an empty
// text, so the split is always at the same place.
QString RaceSymbolText(SjisView code) {
  return code.size() == 3 ? NameOf(SymbolHeads, code.Left(2)) + NameOf(SymbolTails, code.Drop(2)) : QString();
}

QString GradeName(SjisView code) { return NameOf(Grades, code.Trimmed()); }

QString JuryoName(int code) { return NameOf(WeightKinds, code); }

QString WeatherName(int code) { return NameOf(Weathers, code, "　"); }

QString BabaJotaiName(int code) { return NameOf(Goings, code, "　"); }

// Codes 1 to 699 are amounts in units of 100, right-aligned: 5 gives " 500" and 16 gives "1600".
// The special conditions start at 701, outside that range.
QString JokenName(int code) {
  return code >= 1 && code <= 699 ? Format("%4d", code * 100) : NameOf(ShortConditions, code, NoCondition);
}

// The inner lookup is the fallback of the outer one. From the change of names on, 5 gives "１勝" and
// 701 still gives "新馬", but an amount code without a class, such as 9, gives blanks instead of
// 900.
QString JokenNameByDate(int code, SjisView raceDate) {
  if (!HasWinClasses(raceDate)) return JokenName(code);
  return NameOf(ShortWinClasses, code, NameOf(ShortConditions, code, NoCondition));
}

QString JokenLongName(int code, SjisView raceDate) {
  if (HasWinClasses(raceDate)) return NameOf(LongWinClasses, code, NameOf(LongConditions, code, NoCondition));
  // Code 5 becomes 500 and 99 becomes 9900 in front of "万円以下". Code 100 would be 10000, which is
  // written as one 億 and so has its own text below.
  if ((code >= 1 && code <= 23) || code == 99) return HanToZen(Sjis::FromNumber(code * 100)).ToText() + "万円以下";
  return code == 100 ? "１億円以下  " : NameOf(LongConditions, code);
}

QString SexName(int code) { return NameOf(Sexes, code); }

// Age 0 counts as unknown and leaves the sex alone: 2 and 3 give "牝3", 2 and 0 give "牝".
QString SexAgeText(int sexCode, int age) { return SexName(sexCode) + (age == 0 ? QString() : QString::number(age)); }

QString CoatColorName(int code) { return NameOf(CoatColors, code); }

QString UmaKigoName(int code) { return code == 0 ? QString() : NameOf(HorseMarks, code, "？"); }

QString BlinkerMark(int flag) { return flag == 1 ? "B" : ""; }

QString BataijuZogenText(SjisView sign, SjisView change) { return WeightChangeText(sign, change, change.ToInt(-1)); }

// Differs from BataijuZogenText only in the "$" put before the digits for ToInt. `change` itself
// is passed on without it, so that "999" and the blanks are still recognised.
QString BataijuZogenTextHex(SjisView sign, SjisView change) {
  return WeightChangeText(sign, change, (SjisView("$") + change).ToInt(-1));
}

QString IjyoName(int code) { return NameOf(AbnormalResults, code); }

QString IjyoNameMultiLine(int code) {
  QString name = IjyoName(code);
  // Breaks after the second character: "出走取消" becomes "出走" over "取消". Two-character names such as
  // "失格" stay on one line.
  if (name.size() > 2) name.insert(2, "\r\n");
  return name;
}

// A mark takes precedence over the position: position 3 gives "03" with code 0, but "止" with code
// 4.
QString ChakujunText(int position, int ijyoCode) { return NameOf(AbnormalMarks, ijyoCode, Format("%.2d", position)); }

QString MarginName(SjisView code) { return NameOf(Margins, code); }

// Times under ten seconds or of more than four digits give an empty text. Below 1000 the minute is
// left out: 583 gives "58:3". Seconds keep two digits, so 1034 gives "1:03:4".
QString TimeToText(int time) {
  if (time < 100 || time > 9999) return {};
  const QString seconds = Format("%.2d:%d", time / 10 % 100, time % 10);
  return time < 1000 ? seconds : Format("%d:%s", time / 1000, seconds);
}

QString PrizeText(const QString& prefix, std::int64_t prize) {
  if (prize == 0) return {};
  // 1000 units are 100,000 yen, shown as "10万円"; 999 units are shown in full as "99,900円". The
  // division drops what is below 10,000 yen, so 1050 units also read "10万円".
  const QString amount = prize >= 1000 ? FormatThousands(prize / 100) + "万円" : FormatThousands(prize * 100) + "円";
  return prefix + amount + (prefix == "5着" ? "" : "  ");
}

// The numeric value of the enum is the code looked up in BetTypes, so the two must keep the same
// numbering.
QString KakeshikiName(Kakeshiki type) { return NameOf(BetTypes, static_cast<int>(type)); }

// Legs beyond those of the bet type are ignored. The numbers stand in the order given: for an
// unordered type, 12 and 3 give "12-03", so a caller that wants them ascending must sort them
// first.
QString KumibanText(Kakeshiki type, int first, int second, int third) {
  if (type == Kakeshiki::None) return {};
  if (LegCount(type) == 1) return Format("%.2d", first);
  if (LegCount(type) == 2) return Format(IsOrdered(type) ? "%.2d>%.2d" : "%.2d-%.2d", first, second);
  return Format(IsOrdered(type) ? "%.2d>%.2d>%.2d" : "%.2d-%.2d-%.2d", first, second, third);
}

// The circled digits follow one another in Unicode from ① to ⑳, so adding to the first one is
// enough for 18 runners; it would not carry beyond 20.
QString UmabanToCircled(int umaban) {
  return umaban >= 1 && umaban <= MaxCentralRunners ? QString(QChar(u'①' + umaban - 1)) : "－";
}

QString FlagsToHorseList(SjisView flags) {
  QStringList numbers;
  for (int umaban = 1; umaban <= MaxCentralRunners; ++umaban) {
    // Positions count from 1 here, so the position of a flag is the horse number itself.
    if (flags.Byte({umaban, 1}) == '1') numbers.append(QString::number(umaban));
  }
  return numbers.join(',');
}

// The position in RegionalBetTypes, counted from 1: Umaren is the fifth entry and gives 5. A type
// that is not in the array gives 0, which KakeshikiNarToJra turns into None.
int KakeshikiJraToNar(Kakeshiki type) {
  const auto* const found = std::ranges::find(RegionalBetTypes, type);
  return found == std::end(RegionalBetTypes) ? 0 : static_cast<int>(found - RegionalBetTypes) + 1;
}

Kakeshiki KakeshikiNarToJra(int code) {
  return code >= 1 && code <= std::ssize(RegionalBetTypes) ? RegionalBetTypes[code - 1] : Kakeshiki::None;
}

// 0 is a valid method on both sides, so an unknown code needs an empty optional. Codes 3 and 4
// both give 2, which means that the way back is not unique.
std::optional<int> HoshikiNarToJra(int code) {
  return code >= 0 && code < std::ssize(RegionalMethods) ? std::optional(RegionalMethods[code]) : std::nullopt;
}

// `hoshiki` is the central number, as HoshikiNarToJra returns it, not the regional one; outside 0
// to 8 the result is empty.
Sjis NarKaimeToJra(int hoshiki, SjisView selection) {
  if (hoshiki < 0 || hoshiki > 8) return {};
  // Leg 1 starts at byte 24 and leg 2 at byte 48. Of the 24 flags of a leg the first 18 are kept,
  // so a selection of numbers 19 to 24 is dropped.
  const auto leg = [selection](int index) { return selection.Drop(index * MaxRunners).Left(MaxCentralRunners); };
  // Methods 3 to 5 swap the last two legs: A, B, C come out as A, C, B.
  return hoshiki >= 3 && hoshiki <= 5 ? leg(0) + leg(2) + leg(1) : leg(0) + leg(1) + leg(2);
}

// Works on its own copy and keeps what the brackets enclose: "(父)(市)" gives "父市". Full-width
// brackets stay.
QString RemoveBrackets(QString text) {
  text.removeIf([](QChar c) { return QLatin1String("()[]").contains(c); });
  return text;
}

}  // namespace sorvane
