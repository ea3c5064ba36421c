/*
 * Takes a returned bet record apart. SetBetPara decodes the legs, slot index and stake, which can
 * fail, and keeps the text, from which the code getters read their fields on demand. The legs then
 * serve both the caption and the count of combinations.
 */
#include "betgate/ClassBetPara.h"

#include "betgate/Combinations.h"
#include "betgate/Fields.h"

namespace betgate {
namespace {

QString LegSeparator(int kakeshiki) {
  switch (kakeshiki) {
    case Umatan:
    case Sanrentan: return ">";
    case Wakuren:
    case Umaren:
    case Wide:
    case Sanrenpuku: return "-";
    default: return {};
  }
}

}  // namespace

Result TBetPara::SetBetPara(const QString& ABetPara) {
  if (ABetPara.size() < BetRecord::Length) return Result::Failed;
  const auto legs = UnpackLegs(BetRecord::HexKaime.In(ABetPara));
  const std::optional<int> renban = ParseNumber(BetRecord::Renban.In(ABetPara), 16);
  const std::optional<int> units = ParseNumber(BetRecord::HexMaisu.In(ABetPara), 16);
  if (!legs || !renban || !units) return Result::Failed;

  // Nothing is stored until every field has been read, so a failed call leaves the former bet
  // whole.
  betPara_ = ABetPara;
  me18_ = *legs;
  renban_ = *renban;
  kingaku_ = *units * YenPerUnit;
  return Result::Ok;
}

char16_t TBetPara::GetStatusCode() const { return BetRecord::Status.CodeIn(betPara_); }

MethodClass TBetPara::GetHoshikiCode3() const {
  return static_cast<MethodClass>(ParseNumber(BetRecord::Hoshiki3.In(betPara_)).value_or(0));
}

char16_t TBetPara::GetHoshikiCode9() const { return BetRecord::Hoshiki9.CodeIn(betPara_); }

char16_t TBetPara::GetKakeshikiCode() const { return BetRecord::Kakeshiki.CodeIn(betPara_); }

int TBetPara::GetJoCode() const { return HexCodeToInt(BetRecord::HexJoCode.CodeIn(betPara_)); }

int TBetPara::GetRaceNo() const { return HexCodeToInt(BetRecord::HexRaceNo.CodeIn(betPara_)); }

QString TBetPara::GetFocusCaption() const {
  QString caption = LegCaption(me18_[0]);
  // A middle leg may be empty and then gets no separator: an Umatan with the legs 1, none and 3,4
  // reads "1>3,4".
  for (const Leg& leg : {me18_[1], me18_[2]}) {
    if (!leg.empty()) caption += LegSeparator(KakeshikiNumber()) + LegCaption(leg);
  }
  return caption;
}

int TBetPara::CountKaimeKensu() const {
  return CountCombinations(KakeshikiNumber(), GetHoshikiCode3(), GetHoshikiCode9(), me18_);
}

// A bet type that can't be read counts as Tansho, for which LegSeparator gives an empty text.
int TBetPara::KakeshikiNumber() const { return ParseNumber(BetRecord::Kakeshiki.In(betPara_)).value_or(Tansho); }

}  // namespace betgate
