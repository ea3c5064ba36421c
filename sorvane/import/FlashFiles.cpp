#include "sorvane/import/FlashFiles.h"

#include <algorithm>
#include <map>

#include <QFile>

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RacingRules.h"
#include "sorvane/foundation/RecordKind.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/import/ImportPlan.h"

namespace sorvane {
namespace {

// The venue and, but for the weather, the race.
Sjis PlaceOf(SjisView type, SjisView joCode, SjisView raceNum) {
  return joCode + (type == "WE" ? SjisView() : raceNum);
}

Sjis PlaceOf(SjisView line) { return PlaceOf(line[RaceHead::Type], line[RaceHead::JoCode], line[RaceHead::RaceNum]); }

QString FileName(SjisView type, SjisView place) { return (type + place + ".dat").ToText(); }

LinkKind LinkOfFile(const QString& name) {
  return IsRegionalJo(name.mid(RaceHead::Type.length, RaceHead::JoCode.length).toInt()) ? LinkKind::Regional
                                                                                        : LinkKind::Central;
}

bool InTextOrder(const Sjis& a, const Sjis& b) {
  const auto capital = [](unsigned char byte) { return byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte; };
  return std::ranges::lexicographical_compare(a.Bytes(), b.Bytes(), {}, capital, capital);
}

}  // namespace

QString FlashFolder(const QString& programFolder, SjisView date) { return programFolder + "/Sokuho/" + date.ToText(); }

bool NamesFlashFile(SjisView line) {
  const auto isPlain = [](char byte) { return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z'); };
  return line.size() >= RaceHead::RaceNum.End() && std::ranges::all_of(PlaceOf(line).Bytes(), isPlain);
}

QString FlashFilePath(const QString& programFolder, SjisView type, SjisView raceKey) {
  return FlashFolder(programFolder, raceKey[RaceLine::Date]) + '/' +
         FileName(type, PlaceOf(type, raceKey[RaceLine::JoCode], raceKey[RaceLine::RaceNum]));
}

void FlushSokuhoFiles(const QString& programFolder, LinkKind link, SjisView date, std::vector<Sjis> lines) {
  std::ranges::stable_sort(lines, InTextOrder);
  std::map<QString, Sjis> files;
  for (const Sjis& line : lines) files[FileName(line[RaceHead::Type], PlaceOf(line))] += line + CrLf;

  const QString folder = FlashFolder(programFolder, date);
  for (const auto& [name, text] : files) RewriteFile(folder + '/' + name, text);
  // A scratch or a change that was withdrawn must not stay on the race card.
  for (const QString& name : ListFiles(folder)) {
    if (files.contains(name) || LinkOfFile(name) != link) continue;
    if (QFile stale(folder + '/' + name); !stale.remove()) throw FileError(stale);
  }
}

bool IsFlashType(SjisView type) {
  const RecordRoute* route = RouteOf(type);
  return route && route->reflection == RecordRoute::Reflection::Flash;
}

}  // namespace sorvane
