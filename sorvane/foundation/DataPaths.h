// Where the record store's files lie below a program folder. Nothing here creates anything.
#pragma once

#include <optional>

#include <QString>

#include "sorvane/foundation/RecordKind.h"

namespace sorvane {

// The folder of the kind's files, such as Data/UM1.
QString KindFolder(const QString& programFolder, RecordKind kind);

// The data file of `key`, which begins with the file group: a horse ID for SE, a year or a date for SD, the birth year
// for SK, a date for odds and CD. The other kinds have one file and need no key. Empty when the group is too short or
// holds anything but ASCII letters and digits.
QString DatPath(const QString& programFolder, RecordKind kind, SjisView key = {});

// The data file that takes `record`; empty when its fields name none.
QString GetRecordFileName(const QString& programFolder, RecordKind kind, SjisView record);

// Whether `group` may become the name of one of the kind's data files.
bool IsFileGroup(RecordKind kind, SjisView group);

QString IdxPath(const QString& programFolder, RecordKind kind);
// The record-count file of SE, SD or SK.
QString MaxRowPath(const QString& programFolder, RecordKind kind);
// The list of the data files that wait for sorting.
QString SortRefugePath(const QString& programFolder);

// A data file, apart from where the program folder is.
struct DataFile {
  RecordKind kind;
  Sjis group;

  bool operator==(const DataFile& other) const { return kind == other.kind && group == other.group; }
};

// The data file that the end of `path` names, with either separator and in any letter case; nothing for any other file.
std::optional<DataFile> DataFileOfPath(const QString& path);

}  // namespace sorvane
