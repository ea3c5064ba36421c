#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <QStringList>

#include "sorvane/foundation/Sjis.h"

class QFileDevice;

namespace sorvane {

// A file operation that failed. what() is a Japanese sentence in UTF-8 that names the file and the system's reason.
class FileError : public std::runtime_error {
 public:
  FileError(const QString& path, const QString& reason);
  // For the last failure of `file`.
  explicit FileError(const QFileDevice& file);
};

// The path under which the file exists, its name perhaps in another letter case; `path` itself when there is none.
// The readers below look for their file this way.
QString FindFile(const QString& path);
bool FileExists(const QString& path);
// The size in bytes, 0 when there is no such file.
std::int64_t FileSizeOf(const QString& path);
// Whether both files can be read and hold the same bytes.
bool FilesEqual(const QString& pathA, const QString& pathB);

// The whole file. Throws FileError, also when it is missing.
Sjis ReadFile(const QString& path);
// The lines of the file, without their ends. Throws FileError, also when it is missing.
std::vector<Sjis> ReadLines(const QString& path);
// The lines of `text`, each ended by CR LF, LF, CR or the end of the text.
std::vector<SjisView> SplitLines(SjisView text);
// The lines, each followed by CR LF.
Sjis JoinLines(const std::vector<Sjis>& lines);

// The writers create missing folders, return once the bytes are safely on disk, and throw FileError.

// Replaces the file in one step: whatever happens, it holds either its old bytes or `bytes`.
void RewriteFile(const QString& path, SjisView bytes);
// Adds `bytes` to the end of the file, which is created when missing. A failed write is taken back.
void AppendToFile(const QString& path, SjisView bytes);
// Creates the file, empty, when it is missing.
void EnsureFile(const QString& path);
void EnsureFolder(const QString& folder);

// The names of the folder's files, sorted; none when it is missing.
QStringList ListFiles(const QString& folder);
// Deletes the folder's files, but for hidden ones. Failures are ignored.
void DeleteFolderFiles(const QString& folder);
// Moves the folder to the trash on Windows and deletes it elsewhere (see platform::DiscardFolder). A failure is
// ignored; whoever must know looks whether the folder is gone.
void RecycleFolder(const QString& folder);
// Deletes the folder's files and takes its sub-folders away as RecycleFolder does.
void ClearFolder(const QString& folder);

}  // namespace sorvane
