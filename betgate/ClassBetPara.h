#pragma once

#include <vector>

#include <QString>

#include "betgate/IpatCodes.h"
#include "betgate/Legs.h"
#include "betgate/Result.h"

namespace betgate {

// A normal bet as IPAT returns it. The getters may be called once SetBetPara has succeeded.
class TBetPara {
 public:
  // Failed when the record is too short, or its slot index, legs or stake are not hexadecimal.
  Result SetBetPara(const QString& ABetPara);

  char16_t GetStatusCode() const;
  MethodClass GetHoshikiCode3() const;
  char16_t GetHoshikiCode9() const;
  char16_t GetKakeshikiCode() const;
  int GetJoCode() const;  // 0 for a regional venue
  int GetRaceNo() const;

  // The index of the slot in which the bet was sent.
  int GetRenban() const { return renban_; }

  // The stake per combination, in yen.
  int GetKingaku() const { return kingaku_; }

  // The legs, as in "1,5>2>3,4".
  QString GetFocusCaption() const;

  // How many combinations the bet buys; 0 for a method that its bet type does not have.
  int CountKaimeKensu() const;

 private:
  int KakeshikiNumber() const;

  QString betPara_;
  std::vector<Leg> me18_;
  int renban_ = 0;
  int kingaku_ = 0;
};

}  // namespace betgate
