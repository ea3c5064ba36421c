#include "sorvane/import/ImportPlan.h"

#include "sorvane/import/FlashFiles.h"

namespace sorvane {

bool RecordFilter::FilterRecordType(LinkKind link, SjisView type) const {
  const bool central = link == LinkKind::Central;
  if (type == "SE" || type == "RA" || type == "HR") return race || accumulated;
  if (type == "UM") return accumulated;
  if (type == "NU") return accumulated && !central;
  if (type == "HN" || type == "SK") return pedigree && central;
  if (type >= "O1" && type <= "O6") return race;
  if (type == "CC") return central;
  return type == "TC" || IsFlashType(type);
}

std::vector<_ImportPara> SabunParams(LinkKind link) {
  return {{"RACE"}, {"DIFN"}, {link == LinkKind::Central ? PedigreeSpec : CodeChangeSpec}};
}

}  // namespace sorvane
