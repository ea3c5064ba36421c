#pragma once

#include <vector>

#include "sorvane/foundation/DataPaths.h"

namespace sorvane {

class RunMonitor;
class TReadStructure;

// The groups of kinds that the user can have sorted and indexed anew.
struct DataGroups {
  bool race;         // races, payouts and runners
  bool accumulated;  // horses
  bool pedigree;     // breeding horses and pedigrees
};

// In the order in which they are sorted.
std::vector<RecordKind> KindsOf(DataGroups groups);

// Puts data files into key order, one record to a key. The sorted file is written beside the old one and renamed over
// it, after the kind's rebuild flag is saved; TMakeIndex is the next step. Failures are thrown as FileError.
class TSortFileName {
 public:
  TSortFileName(TReadStructure& store, RunMonitor& monitor) : store_(store), monitor_(monitor) {}

  // Sorts the files that TReadStructure::Append has listed in the sort refuge, in this run or an earlier one. Those
  // that a stop leaves over stay listed.
  void SortRecordFiles();

  // Sorts every data file of the chosen groups. It is a failure when the one data file of a kind is missing.
  void SortAllDataFiles(DataGroups groups);

 private:
  // These two answer false after a stop.
  bool Announce(const DataFile& file, std::size_t position);
  bool SortFolderFiles(RecordKind kind);

  TReadStructure& store_;
  RunMonitor& monitor_;
};

}  // namespace sorvane
