#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QStringList>

#include "sorvane/foundation/Services.h"
#include "sorvane/race/RaceKey.h"
#include "sorvane/race/RaceRows.h"

// How a race ended, in the texts of the results window.
namespace sorvane {

struct CornerPassing {
  QString corner;  // "3ｺｰﾅｰ"
  QString order;
};

// What the race record says.
struct SeisekiHeader {
  RaceHeaderTexts texts;
  QString lapTimes;  // "12.5 - 11.0 - ..."
  std::vector<CornerPassing> corners;
  char dataKubun = 0;
  int trackCode = 0;
  int kyori = 0;
  int tosu = 0;
};

// One runner.
struct _SeisekiInfo {
  int umaban = 0;
  int wakuban = 0;
  int sortKey = 0;
  QString status;  // the finishing order, or why there is none
  QString horseName;
  QString kisyuName;
  QString futan;
  QString time;
  QString margin;
  QString ninki;
};

// The winning combinations of one bet type and what they paid, a line each.
struct PayoutTexts {
  QStringList kumiban;
  QStringList payouts;
};

// The header, or nothing when the store does not have the race. Throws FileError.
std::optional<SeisekiHeader> LoadRaceHeader(TReadStructure& store, const RaceKey& race);

// The runners in the order of finishing: then come the unconfirmed, the disqualified, those that stopped and those
// that never started. None unless the store has as many as the header counts. Throws FileError.
std::vector<_SeisekiInfo> LoadResults(TReadStructure& store, const RaceKey& race, const SeisekiHeader& header);

// From a payout record; nothing from one of blanks.
PayoutTexts PayoutTextsOf(Kakeshiki type, SjisView record);

}  // namespace sorvane
