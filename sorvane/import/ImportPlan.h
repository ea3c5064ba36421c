// From the user's choices in an import window to the data specs of a run.
#pragma once

#include <vector>

#include <QString>

#include "platform/DataLink.h"
#include "sorvane/foundation/Sjis.h"
#include "sorvane/import/LinkKind.h"

namespace sorvane {

enum class ImportMode { Differential, Individual, Setup, CodeChange };

// One data spec of a run, or several run together.
struct ImportPara {
  QString dataSpec;
  QString fromTime;  // "yyyymmddhhnnss"; empty for the spec's stored time stamp
  platform::DataLink::Option option = platform::DataLink::Option::Normal;
};

// The groups of record types that are taken. A file of any other type is skipped.
struct RecordFilter {
  bool race = true;
  bool accumulated = true;
  bool pedigree = true;

  // Whether a file of `dataSpec` that begins with a record of `type` is read.
  bool FilterRecordType(LinkKind link, const QString& dataSpec, SjisView type) const;
};

struct ImportPlan {
  ImportMode mode = ImportMode::Differential;
  std::vector<ImportPara> paras;
  RecordFilter filter;
};

// What the link's differential run fetches.
std::vector<ImportPara> SabunParams(LinkKind link);

}  // namespace sorvane
