// Makes the n-th file operation fail, or kills the program there, by standing between it and the C library. Counted
// are the opening, mapping, writing, cutting, flushing, linking, renaming and removing of anything below one folder.
//
//     for (int n = 1;; ++n) {
//       ... prepare the folder ...
//       if (!InterruptAt(n, Fault::Kill, folder, [&] { ... work ... })) break;
//       ... open the folder afresh and check it ...
//     }
#pragma once

#include <functional>

#include <QStringList>

namespace sorvane {

enum class Fault {
  FailOnce,
  FailFromThenOn,  // as a disk that is full or gone
  Kill,            // `work` runs in a child process: only its files remain
};

// "FailedOnce", "DiskFull" or "Killed", for the names of test cases.
const char* NameOf(Fault fault);

// Runs `work` with the fault at its operation number `n`, counted from 1; a write that is hit gets half its bytes
// through. False when `work` ended before that. An exception that follows from the fault ends `work` quietly.
bool InterruptAt(int n, Fault fault, const QString& folder, const std::function<void()>& work);

// The operations that `work` does below `folder`, counted as InterruptAt counts them, in their order: "open",
// "map", "write", "cut", "flush", "link", "rename" or "remove", a blank, and the path below `folder` ("" for itself).
QStringList TraceFileOperations(const QString& folder, const std::function<void()>& work);

// The number of operations that `work` does below `folder`, counted as InterruptAt counts them.
int CountFileOperations(const QString& folder, const std::function<void()>& work);

// Runs `work` in a child process, which ends with 1 when `work` throws and with 0 when it returns, and gives the
// child's wait status; -1 when there was no child.
int ChildStatus(const std::function<void()>& work);

// While one lives, flushing returns at once, so that hundreds of runs take no longer than a few. A kill loses nothing
// by that; only a power cut would.
class NoDiskWaits {
 public:
  NoDiskWaits();
  NoDiskWaits(const NoDiskWaits&) = delete;
  NoDiskWaits& operator=(const NoDiskWaits&) = delete;
  ~NoDiskWaits();
};

}  // namespace sorvane
