/*
 * Checks the table that leads from a record type to its place in the store, and the filter that
 * picks record types for a manual run. The first test walks the stored kinds and looks up their
 * routes; the second holds a table of types and links against three filters.
 */
#include <gtest/gtest.h>

#include "sorvane/import/ImportPlan.h"

namespace sorvane {
namespace {

// Every kind that the store keeps is reached by a record type that an import takes, and a type stored in its kind's
// files names a kind; SD is the store's second copy of SE.
TEST(RecordRoute, EveryStoredKindHasARouteThatReachesIt) {
  // Walking by number also covers a kind added later, as long as it lies below RecordKindCount.
  for (int number = 0; number < RecordKindCount; ++number) {
    const auto kind = static_cast<RecordKind>(number);
    if (kind == RecordKind::SD) continue;
    const RecordRoute* route = RouteOf(SjisView(FormatOf(kind).name));
    ASSERT_NE(route, nullptr) << FormatOf(kind).name;
    if (route->reflection == RecordRoute::Reflection::Store ||
        route->reflection == RecordRoute::Reflection::CentralStore) {
      EXPECT_EQ(RecordKindOfType(SjisView(route->type)), kind);
    }
  }
  EXPECT_EQ(RouteOf("SD"), nullptr);
  EXPECT_EQ(RouteOf("ZZ"), nullptr);
}

TEST(RecordRoute, AManualRunTakesTheTypesOfItsGroupsFromTheirLinks) {
  using enum LinkKind;
  const RecordFilter all;
  // A group left out keeps its default, so race stays on here.
  const RecordFilter racesOnly{.accumulated = false, .pedigree = false};
  const RecordFilter pedigreeOnly{.race = false, .accumulated = false};
  // The link counts as well as the type: NU passes only from Regional, CC only from Central. TC
  // and AV pass under all three filters, so switching a group off must not lose them.
  const struct {
    const char* type;
    LinkKind link;
    bool all, racesOnly, pedigreeOnly;
  } cases[] = {
      {"RA", Regional, true, true, false},   {"UM", Regional, true, false, false},
      {"NU", Central, false, false, false},  {"NU", Regional, true, false, false},
      {"SK", Central, true, false, true},    {"HN", Regional, false, false, false},
      {"O6", Central, true, true, false},    {"CD", Regional, false, false, false},
      {"CC", Regional, false, false, false}, {"CC", Central, true, true, true},
      {"TC", Regional, true, true, true},    {"AV", Central, true, true, true},
      {"ZZ", Central, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(all.FilterRecordType(c.link, SjisView(c.type)), c.all) << c.type;
    EXPECT_EQ(racesOnly.FilterRecordType(c.link, SjisView(c.type)), c.racesOnly) << c.type;
    EXPECT_EQ(pedigreeOnly.FilterRecordType(c.link, SjisView(c.type)), c.pedigreeOnly) << c.type;
  }
}

}  // namespace
}  // namespace sorvane
