#pragma once

#include <QSet>
#include <QStringList>

#include "sorvane/foundation/Sjis.h"

namespace sorvane {

// The end of the name of a file's next version, while that is being written beside it.
inline constexpr char NextVersionSuffix[] = ".new";

inline QString NextVersionOf(const QString& path) { return path + NextVersionSuffix; }

// Renames the next version over `path` in one step, without waiting for the disk. Neither may be open or mapped.
// Throws FileError.
void ReplaceByNextVersion(const QString& path);

// Deletes the file if it exists. Throws FileError.
void RemoveFile(const QString& path);

// Files that are put on disk together. Waiting for the disk costs milliseconds each time, and a set-up writes
// thousands of files.
class DiskBatch {
 public:
  // How the files' contents are put on disk. Flushing the whole file system pays for a great amount of data, but also
  // waits for whatever other programs have written meanwhile; many small files are flushed each on its own instead,
  // side by side, so that the wait is for them alone.
  enum class Flush { Platform, EachSmallFile };

  explicit DiskBatch(Flush flush = Flush::Platform) : flush_(flush) {}
  DiskBatch(const DiskBatch&) = delete;
  DiskBatch& operator=(const DiskBatch&) = delete;
  // Deletes the next versions that were not committed.
  ~DiskBatch();

  void AddWritten(const QString& path) { written_.insert(path); }
  // As AddWritten, for a file that is complete: the disk may start on it now, while the program goes on.
  void StartWriting(const QString& path);
  // The next version of `path` is complete, and is to replace it once it is on disk.
  void AddReplacement(const QString& path) { replacements_.append(path); }
  // Writes `bytes` as the next version of `path`, beside it, and adds it as AddReplacement does, first, so that a
  // version that fails halfway is deleted with the batch. Throws FileError.
  void AddReplacement(const QString& path, SjisView bytes);
  int ReplacementCount() const { return static_cast<int>(replacements_.size()); }

  // Returns once all the files and their names are on disk, and starts a new batch. Throws FileError.
  void Commit();

 private:
  Flush flush_;
  QSet<QString> written_;
  QStringList replacements_;
};

}  // namespace sorvane
