#include "sorvane/import/ImportPlan.h"

#include <algorithm>

namespace sorvane {

namespace {

using Group = RecordRoute::Group;
using Reflection = RecordRoute::Reflection;
constexpr std::optional<LinkKind> Both;

constexpr RecordRoute Routes[] = {
    {"RA", Group::RaceOrAccumulated, Both, Reflection::Store},
    {"SE", Group::RaceOrAccumulated, Both, Reflection::Runner},
    {"HR", Group::RaceOrAccumulated, Both, Reflection::Store},
    {"UM", Group::Accumulated, Both, Reflection::CentralStore},
    {"NU", Group::Accumulated, LinkKind::Regional, Reflection::RegionalHorse},
    {"HN", Group::Pedigree, LinkKind::Central, Reflection::Store},
    {"SK", Group::Pedigree, LinkKind::Central, Reflection::Pedigree},
    {"O1", Group::Race, Both, Reflection::Store},
    {"O2", Group::Race, Both, Reflection::Store},
    {"O3", Group::Race, Both, Reflection::Store},
    {"O4", Group::Race, Both, Reflection::Store},
    {"O5", Group::Race, Both, Reflection::Store},
    {"O6", Group::Race, Both, Reflection::Store},
    {"CD", Group::CodeChange, Both, Reflection::CodeChange},
    {"CC", Group::Always, LinkKind::Central, Reflection::None},
    {"TC", Group::Always, Both, Reflection::StartTime},
    {"WE", Group::Always, Both, Reflection::Flash},
    {"WH", Group::Always, Both, Reflection::Flash},
    {"AV", Group::Always, Both, Reflection::Flash},
    {"JC", Group::Always, Both, Reflection::Flash},
};

}  // namespace

const RecordRoute* RouteOf(SjisView type) {
  const auto found = std::ranges::find(Routes, type.Bytes(), &RecordRoute::type);
  return found == std::end(Routes) ? nullptr : &*found;
}

bool RecordFilter::FilterRecordType(LinkKind link, SjisView type) const {
  const RecordRoute* route = RouteOf(type);
  if (!route || (route->onlyFrom && *route->onlyFrom != link)) return false;
  switch (route->group) {
    case Group::RaceOrAccumulated: return race || accumulated;
    case Group::Accumulated: return accumulated;
    case Group::Pedigree: return pedigree;
    case Group::Race: return race;
    case Group::Always: return true;
    case Group::CodeChange: break;  // a run of its own
  }
  return false;
}

std::vector<_ImportPara> SabunParams(LinkKind link) {
  return {{"RACE"}, {"DIFN"}, {link == LinkKind::Central ? PedigreeSpec : CodeChangeSpec}};
}

}  // namespace sorvane
