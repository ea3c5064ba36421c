#include "betgate/IpatCodes.h"

#include "betgate/CodeText.h"

namespace betgate {
namespace {

constexpr const char* Unknown = "？？";

constexpr CodeText StatusCaptions[] = {{StatusNormal, "正常"}, {StatusClosed, "締切"}, {StatusDosho, "同消"}};

constexpr CodeText JoNames[] = {{1, "札幌"}, {2, "函館"}, {3, "福島"}, {4, "新潟"}, {5, "東京"},
                                {6, "中山"}, {7, "中京"}, {8, "京都"}, {9, "阪神"}, {10, "小倉"}};

constexpr CodeText KakeshikiNames[] = {{'1', "単勝"},   {'2', "複勝"}, {'3', "枠連"},  {'4', "馬連"},
                                       {'5', "ワイド"}, {'6', "馬単"}, {'7', "3連複"}, {'8', "3連単"}};

constexpr CodeText HoshikiNames[] = {{'0', ""},          {'1', "ﾌｫｰﾒｰｼｮﾝ"},  {'2', "BOX"},       {'3', "流し"},
                                     {'4', "2着流し"},   {'5', "3着流し"},   {'6', "1･2着流し"}, {'7', "1･3着流し"},
                                     {'8', "2･3着流し"}, {'9', "軸1頭流し"}, {'A', "軸2頭流し"}};

constexpr CodeText JoSuffixes[] = {{30, "38"}, {43, "57"}, {48, "26"}, {50, "13"}};

}  // namespace

QString GetStatusCaption(char16_t status) { return LookUp(StatusCaptions, status, Unknown); }

QString GetJoName(int joCode) { return LookUp(JoNames, joCode, Unknown); }

QString GetKakeshikiName(char16_t kakeshiki) { return LookUp(KakeshikiNames, kakeshiki, Unknown); }

QString GetHoshikiName(char16_t hoshiki) { return LookUp(HoshikiNames, hoshiki, Unknown); }

QString GetExtraJoSuffix(int joCode) { return LookUp(JoSuffixes, joCode, {}); }

int HexCodeToInt(char16_t code) { return static_cast<int>(QStringView(u"123456789ABC").indexOf(code)) + 1; }

QString CalcYobiCode(QDate today, int month, int day) {
  const int year = today.month() == 12 && month == 1 ? today.year() + 1 : today.year();
  const QDate raceDay(year, month, day);
  return raceDay.isValid() ? QString::number(raceDay.dayOfWeek() % 7 + 1) : QString();
}

}  // namespace betgate
