#pragma once

namespace sorvane {

class RunMonitor;
class TReadStructure;

// Rebuilds index files and record counts from the data files.
class TMakeIndex {
 public:
  TMakeIndex(TReadStructure& store, RunMonitor& monitor) : store_(store), monitor_(monitor) {}

  // Rebuilds every kind whose rebuild flag is on, and switches the flag off. After a stop or a failure, which is
  // thrown as FileError, the flag stays on.
  void MakeIndexFiles();

 private:
  TReadStructure& store_;
  RunMonitor& monitor_;
};

}  // namespace sorvane
