#pragma once

#include <functional>
#include <span>
#include <vector>

#include <QString>

#include "sorvane/betting/BetLine.h"
#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Services.h"

namespace sorvane {

class RakutenRoute;

// How one request ended.
struct _TohyoKekkaWork {
  int code = 0;
  Yen purchase = 0;
  int remainingCount = 0;
  int remainingBets = 0;
  Yen purchaseLimit = 0;
  QString lineResults;  // one character for each line sent: "0" bought, "?" perhaps bought, else not bought
};

// Sends one request of central lines, back to back, with the active account, and answers as betgate's IPATBet does:
// a success only when IPAT bought what was ordered, and an answer that contradicts the order as of unknown outcome.
using IpatRequest = std::function<_TohyoKekkaWork(SjisView lines)>;

// Places bet lines and records those that were bought. It also serves the back-test as a plain list of bets.
class TTohyoKaime {
 public:
  struct ListedBet {
    Kakeshiki type;
    Kumiban kumiban;
    Yen units;
    Yen amount;
  };

  static constexpr int LinesPerRequest = 50;
  static constexpr int MaxListedBets = 5000;

  explicit TTohyoKaime(const Services& services) : services_(services) {}

  // Both send the lines in requests of 50 until one buys nothing, and tell how each request ended. A request's lines
  // are on disk as pending before it can go out (see PendingBets.h), and settled once its answer has been dealt with;
  // when they cannot be written, nothing more is sent. The pending file goes once nothing in it is left unsettled.
  // What a request bought is in the bet log on disk before the next one goes out, or else the user has been told that
  // it is not.
  // Afterwards the user is told every line that was not bought, and every line that may have been bought although
  // its answer was lost, which must be checked before it is voted again; the day log lists both. Nothing is sent
  // again by itself.
  // When the route cannot carry a stake or the sum of a request, they warn and send nothing at all.
  std::vector<_TohyoKekkaWork> TohyoIPAT(const RaceKey& race, std::span<const BetLine> lines, const IpatRequest& send);
  // The login stays open afterwards, unless the vote failed in a way that may have ended it.
  std::vector<_TohyoKekkaWork> TohyoNAR(const RaceKey& race, std::span<const BetLine> lines, RakutenRoute& rakuten);

  void ClearLines();
  // Gives ListFull, and stores nothing, when the list holds its 5000 bets.
  Result AddLine(Kakeshiki type, const Kumiban& kumiban, Yen amount);
  const std::vector<ListedBet>& Lines() const { return lines_; }
  Yen Total() const { return total_; }

 private:
  struct Route;
  struct Fates {
    QStringList notBought;
    QStringList maybeBought;
  };

  std::vector<_TohyoKekkaWork> Place(const Route& route, const RaceKey& race, std::span<const BetLine> lines);
  QStringList SortOut(const Route& route, const RaceKey& race, std::span<const BetLine> request,
                      const _TohyoKekkaWork& result, Fates& fates);
  static QString ReasonOf(const Route& route, int code);
  void Tell(const Route& route, const Fates& fates);
  void Settle(const Route& route, const QString& pending);
  bool CheckStakes(const Route& route, std::span<const BetLine> lines);
  void WriteTohyoLog(const Route& route, QDate raceDate, std::span<const Sjis> sent, const QString& lineResults,
                     const QString& pending);
  bool LogInToRakuten(RakutenRoute& rakuten);
  _TohyoKekkaWork VoteAtRakuten(RakutenRoute& rakuten, SjisView lines);

  const Services services_;
  std::vector<ListedBet> lines_;
  Yen total_ = 0;
};

}  // namespace sorvane
