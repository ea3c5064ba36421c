#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <QStringList>

#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Sjis.h"

// The bet lines that may be spending money: each request's lines are written here, flushed, before it can go out, and
// marked settled once its answer has been dealt with. What a program that died left unsettled is told at the next
// start, and never sent again.
namespace sorvane {

class TConfig;

// What the user and the day log are told about a route's lines.
struct BetRouteWords {
  const char* tag;            // in the pending file: "IPAT" or "NAR"
  const char* voteOperation;  // the day log's tag of a vote
  const char* checkWhere;     // where the user learns what was bought
};
inline constexpr BetRouteWords CentralRouteWords{"IPAT", "馬券ナビゲーション - IPAT投票", "ＩＰＡＴの照会メニュー"};
inline constexpr BetRouteWords RegionalRouteWords{"NAR", "馬券ナビゲーション - 楽天投票", "楽天競馬の投票履歴"};

// Temp/PendingBets.dat.
QString PendingBetsPath(const TConfig& config);

// The lines of one request, as they are sent and as the user is told of them.
struct PendingRequest {
  std::span<const Sjis> sent;
  QStringList texts;
};

// Writes the request's lines as pending and returns its name in the file, once they are on disk. Throws FileError,
// and then the request must not go out.
QString WritePending(const TConfig& config, const BetRouteWords& route, const PendingRequest& request);
// Says, before they are added to the bet log at `betLogPath`, which lines of the request were bought ("0" in
// `marks`) and where each of their log lines will end among the bytes added, so that the next start can tell which
// reached it. Throws FileError.
void RecordBought(const TConfig& config, const QString& name, const QString& betLogPath, const QString& marks,
                  const std::vector<std::int64_t>& ends);
// Marks the request as dealt with: bought, not bought or told as unknown. Throws FileError; the lines are then told
// again at the next start, which is the safe side.
void SettlePending(const TConfig& config, const QString& name);
// Deletes the file when every request in it is settled or never went out, so that it holds no more than the votes
// under way and what a run that died left. Throws FileError, and then the file stays, which is the safe side.
void ForgetSettledPending(const TConfig& config);

// At start-up: tells the user every line that a program which died left pending, as lines that may have been bought
// and must be checked before they are voted again, lists each in the day log, and deletes the file. Lines that were
// bought and reached the bet log are not told; those that were bought and did not are, and a log line that the end
// of the run cut short is taken off the bet log. Gives the number
// of lines told. A file that cannot be read or emptied is an error entry, and is told again at the next start.
int TellLeftPending(const Services& services);

// The lines for a box: the first 30, and how many more the day log names.
QString ListForUser(const QStringList& lines);

}  // namespace sorvane
