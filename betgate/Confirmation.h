#pragma once

#include <vector>

#include <QStringList>

#include "betgate/Result.h"

namespace betgate {

enum class TohyoMode { Normal, Win5 };

// IPAT's answer to the entered bets: what the user is asked to confirm, and what is then executed.
class Confirmation {
 public:
  struct Row {
    QString record;  // as received
    char16_t status = 0;
    int slotIndex = 0;
    QString joName;  // venue and race: of normal bets only
    int raceNo = 0;
    QString kaime;    // bet type, method and legs in words
    int kingaku = 0;  // yen per combination
    int tensu = 0;    // combinations
  };

  explicit Confirmation(TohyoMode mode) : mode_(mode) {}

  // Reads the reply to an entry of `betCount` bets. Failed when it is unreadable, reports an error or returns no
  // record, and when a record can't be decoded or matched with a bet of its own.
  Result SetKaime(const QString& AJson, qsizetype betCount);

  TohyoMode Mode() const { return mode_; }
  const std::vector<Row>& Rows() const { return rows_; }

  // The accepted records, in order and as received.
  QStringList YukoKaime() const;

  // What the accepted records cost, in yen.
  qint64 GokeiKingaku() const;

  // The slots whose bets were accepted.
  QList<int> AcceptedSlots() const;

  // Whether nothing can be bought, and the reason seems to be that betting on a normal race has closed.
  bool LooksClosed() const;

 private:
  TohyoMode mode_;
  std::vector<Row> rows_;
};

}  // namespace betgate
