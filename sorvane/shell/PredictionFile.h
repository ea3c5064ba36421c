#pragma once

#include <vector>

#include <QDate>

#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Sjis.h"

namespace sorvane {

class TRace;

// The 480 bytes of an analysed race: its key, then for horses 1 to 18 the mark and the rank in each of the six indices.
Sjis PredictionLine(const TRace& race);

// The administrator's prediction file in the program folder, and its way to the web service.
class PredictionFile {
 public:
  explicit PredictionFile(const Services& services) : services_(services) {}

  // Writes the file of `raceDate`. Throws FileError.
  void Save(QDate raceDate, const std::vector<Sjis>& lines);
  // Uploads the file saved last, or else today's. What goes wrong is shown.
  void Upload();

 private:
  QString Path() const;
  void ReportFailure(const QString& operation, const QString& reason);

  const Services services_;
  QString fileName_;
};

}  // namespace sorvane
