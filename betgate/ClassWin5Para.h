#pragma once

#include <vector>

#include <QString>

#include "betgate/Legs.h"
#include "betgate/Result.h"

namespace betgate {

// A WIN5 bet as IPAT returns it. The getters may be called once SetBetPara has succeeded.
class TWin5Para {
 public:
  // Failed when the record has not 35 characters, or its slot index, legs or stake are no numbers.
  Result SetBetPara(const QString& ABetPara);

  char16_t GetStatusCode() const { return status_; }

  // The index of the slot in which the bet was sent.
  int GetRenban() const { return renban_; }

  // The stake per combination, in yen.
  int GetKingaku() const { return kingaku_; }

  // The five legs, as in "[3]-[1,7]-[2]-[5,6]-[11]".
  QString GetFocusCaption() const;

  // How many combinations the bet buys.
  int GetTensu() const;

 private:
  std::vector<Leg> me18_;
  char16_t status_ = 0;
  int renban_ = 0;
  int kingaku_ = 0;
};

}  // namespace betgate
