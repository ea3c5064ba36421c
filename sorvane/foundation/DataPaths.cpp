#include "sorvane/foundation/DataPaths.h"

#include <QStringList>

namespace sorvane {
namespace {

constexpr int YearLength = 4;

bool IsLetterOrDigit(char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

QString NamedAfterKind(const QString& programFolder, RecordKind kind, const char* tail) {
  return KindFolder(programFolder, kind) + '/' + FormatOf(kind).name + tail;
}

}  // namespace

QString KindFolder(const QString& programFolder, RecordKind kind) {
  return programFolder + "/Data/" + FormatOf(kind).folder;
}

bool IsFileGroup(RecordKind kind, SjisView group) {
  return group.size() == FormatOf(kind).group.length && std::ranges::all_of(group.Bytes(), IsLetterOrDigit);
}

QString DatPath(const QString& programFolder, RecordKind kind, SjisView key) {
  const SjisView group = key.Left(FormatOf(kind).group.length);
  if (!IsFileGroup(kind, group)) return {};
  if (group.empty()) return NamedAfterKind(programFolder, kind, ".DAT");
  QString name = group.ToText();
  if (!IsIndexed(kind)) name.insert(YearLength, '/');
  return KindFolder(programFolder, kind) + '/' + name + ".DAT";
}

QString GetRecordFileName(const QString& programFolder, RecordKind kind, SjisView record) {
  return DatPath(programFolder, kind, record[FormatOf(kind).group]);
}

QString IdxPath(const QString& programFolder, RecordKind kind) { return NamedAfterKind(programFolder, kind, ".IDX"); }

QString MaxRowPath(const QString& programFolder, RecordKind kind) {
  return NamedAfterKind(programFolder, kind, "MaxRow.IDX");
}

QString SortRefugePath(const QString& programFolder) { return programFolder + "/Temp/SortRefuge.dat"; }

std::optional<DataFile> DataFileOfPath(const QString& path) {
  const QString slashed = QString(path).replace('\\', '/');
  const QString stem = slashed.section('/', -1).section('.', 0, 0);
  const Sjis name = Sjis::FromText(stem);
  const Sjis date = Sjis::FromText(slashed.section('/', -2, -2) + stem);
  for (int number = 0; number < RecordKindCount; ++number) {
    const auto kind = static_cast<RecordKind>(number);
    const SjisView group = (IsIndexed(kind) ? name : date).View().Left(FormatOf(kind).group.length);
    const QString tail = DatPath({}, kind, group);
    if (!tail.isEmpty() && slashed.endsWith(tail, Qt::CaseInsensitive)) return DataFile{kind, Sjis(group)};
  }
  return std::nullopt;
}

}  // namespace sorvane
