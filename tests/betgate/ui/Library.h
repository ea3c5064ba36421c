#pragma once

#include <gmock/gmock.h>

#include <QFile>

#include "betgate/betgate.h"
#include "tests/betgate/BetLines.h"
#include "tests/support/Printers.h"
#include "tests/support/ipat/IpatDesk.h"

namespace betgate {

using standin::IpatStep;

// What a call gave back. The figures start at -1, to show whether they were set.
struct Answer {
  int32_t result = -1;
  int32_t amount = -1;
  int32_t zanKen = -1;
  int32_t zanBet = -1;
  int32_t limit = -1;
  int32_t payout = -1;
  QString marks;
};

inline QString TakeText(WideUnit* string) {
  QString text = QString::fromUtf16(string, WideStringLength(string));
  WideStringFree(string);
  return text;
}

MATCHER_P(Says, part, "") { return arg.contains(part); }

// A host of the built library, before a stand-in IPAT.
class Library : public testing::Test {
 protected:
  Answer Bet(const QString& lines, bool automatic = false) {
    Answer answer;
    WideUnit* wideLines = WideStringMake(QStringView(lines).utf16(), static_cast<uint32_t>(lines.size()));
    WideUnit* marks = nullptr;
    answer.result =
        IPATBet(window, codes.inetId.c_str(), codes.kanyushaNo.c_str(), codes.anshoNo.c_str(), codes.parsNo.c_str(),
                wideLines, automatic, &answer.amount, &answer.zanKen, &answer.zanBet, &answer.limit, &marks);
    WideStringFree(wideLines);
    answer.marks = TakeText(marks);
    return answer;
  }

  Answer Balance() {
    Answer answer;
    answer.result = IPATDLLGetZandaka(window, codes.inetId.c_str(), codes.kanyushaNo.c_str(), codes.anshoNo.c_str(),
                                      codes.parsNo.c_str(), &answer.limit, &answer.amount, &answer.payout,
                                      &answer.zanKen, &answer.zanBet);
    return answer;
  }

  // Puts a file where the log's folder would be.
  static void BlockTheLog() { ASSERT_TRUE(QFile(sorvane::IpatDesk::Folder() + "/IpatLog").open(QIODevice::WriteOnly)); }

  sorvane::IpatDesk desk{{.balance = 9'000'000, .payout = 4560}};
  standin::IpatServer& ipat = desk.server;
  QStringList& boxes = desk.boxes.shown;
  standin::IpatAccount codes;
  BetgateWindow window = 0;
};

}  // namespace betgate
