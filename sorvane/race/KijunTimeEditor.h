#pragma once

#include <optional>
#include <vector>

#include <QStringList>

#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Sjis.h"

namespace sorvane {

class ReferenceTables;

// One course in the reference-time editor.
struct KijunRow {
  Sjis course;
  QString time;  // MSSs as typed; empty in a new row
  // A time that the user registered, which stays in force over later downloads until it is changed or deleted here.
  bool own = false;

  QString JoText() const;
  QString TrackText() const;
  QString KyoriText() const;
};

// The work behind the reference-time window. It asks the questions and shows the messages; its results tell the window
// where the focus belongs.
class KijunTimeEditor {
 public:
  KijunTimeEditor(Services services, ReferenceTables& tables) : services_(services), tables_(tables) {}

  // The items of the venue and the track choice.
  static QStringList JoNames();
  static QStringList TrackNames();

  // Reads the file anew into rows sorted by course. Ban'ei lines are dropped, from the loaded table too.
  void Load();
  const std::vector<KijunRow>& Rows() const { return rows_; }

  // Appends a row of the user's own without a time. NoData when the distance is missing, Ignored when the course is
  // there already.
  Result Add(const QString& joName, const QString& trackName, const QString& kyori);
  // Removes the row when the user agrees, and says whether it did.
  bool Delete(int row);
  // Makes the row the user's own.
  void SetTime(int row, const QString& time);

  struct SaveOutcome {
    bool saved = false;         // the race on screen needs loading again
    std::optional<int> badRow;  // the row whose time was refused
  };
  // When the user agrees and all times are valid, writes the rows and reloads the table. The rows that were added or
  // given a time here, now or before, are also kept as the user's own, and so are the courses deleted here, now or
  // before, until one is added again.
  [[nodiscard]] SaveOutcome Save();

  // Whether the window may close; with changes that are not saved it asks.
  [[nodiscard]] bool ConfirmClose();

 private:
  bool Confirm(const QString& question);

  Services services_;
  ReferenceTables& tables_;
  std::vector<KijunRow> rows_;
  std::vector<Sjis> loadedCourses_;  // those of the rows as loaded
  bool modified_ = false;
};

}  // namespace sorvane
