// What a manual run is to fetch.
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "platform/DataLink.h"
#include "sorvane/foundation/Sjis.h"
#include "sorvane/import/LinkKind.h"

namespace sorvane {

// The regional data spec of code changes, and the from-time that fetches them all.
inline constexpr char CodeChangeSpec[] = "CHAN";
inline constexpr char FirstCodeChangeTime[] = "20050101000000";
// The central data spec of breeding horses and offspring.
inline constexpr char PedigreeSpec[] = "BLDN";

enum class ImportMode { Differential, Individual, Setup, CodeChange };

// One data spec of a run, or several run together.
struct _ImportPara {
  QString dataSpec;
  QString fromTime;  // "yyyymmddhhnnss"; empty for the spec's stored time stamp
  platform::DataLink::Option option = platform::DataLink::Option::Normal;
};

// How an import takes each record type that it knows: the group of a manual run that fetches it, the link that alone
// sends what is taken of it, and how a record is put into the store. A file of any other type is skipped.
struct RecordRoute {
  enum class Group { RaceOrAccumulated, Accumulated, Pedigree, Race, Always, CodeChange };
  enum class Reflection {
    Store,         // into the files of its kind
    CentralStore,  // so, but only from the central link: the regional one's horses are its NU records
    Runner,        // by horse and by race
    Pedigree,
    RegionalHorse,
    CodeChange,
    StartTime,  // changes the stored race
    Flash,      // into the day's real-time files
    None,
  };
  const char* type;
  Group group;
  std::optional<LinkKind> onlyFrom;  // none when both links' records are taken
  Reflection reflection;
};

// The route of `type`; null for a type that no import takes.
const RecordRoute* RouteOf(SjisView type);

// The groups of record types that are taken. A file of any other type is skipped.
struct RecordFilter {
  bool race = true;
  bool accumulated = true;
  bool pedigree = true;

  // Whether records of `type` are taken.
  bool FilterRecordType(LinkKind link, SjisView type) const;
};

struct ImportPlan {
  ImportMode mode = ImportMode::Differential;
  std::vector<_ImportPara> paras;
  RecordFilter filter;
};

// What the link's differential run fetches.
std::vector<_ImportPara> SabunParams(LinkKind link);

}  // namespace sorvane
