#pragma once

#include <QString>

#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Settings.h"

namespace sorvane {

class TErrorLog;

// The conditions of a back-test and their condition files (".sim"): one section of keys, in Shift-JIS, beside which a
// file may hold other sections and keys. A file is read and written as it stands; a back-test checks the values.
class TSimulationJoken {
 public:
  explicit TSimulationJoken(TErrorLog& log) : log_(log) { ClearJoken(); }

  // Every text empty, every index 0 and every flag off.
  void ClearJoken();

  // Replaces every condition by the file's, a missing key by its default. NoData, with the conditions as they were,
  // when there is no such file; Failure after an error entry when it cannot be read.
  Result LoadJoken(const QString& fileName);
  // Writes every condition into the file, keeping its other keys, and replaces it in one step. Failure after an error
  // entry, with the old file in place, when it cannot be written.
  Result SaveJoken(const QString& fileName) const;

  _SimulationJokenRec Joken;

 private:
  TErrorLog& log_;
};

}  // namespace sorvane
