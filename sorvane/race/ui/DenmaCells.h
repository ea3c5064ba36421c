#pragma once

#include "sorvane/foundation/ui/RichText.h"
#include "sorvane/race/ClassInbreed.h"
#include "sorvane/race/OddsTable.h"
#include "sorvane/race/RaceRows.h"

// The typesetting of the race card's cells.
namespace sorvane {

// The widths for which the cells with slots are laid out.
inline constexpr int HorseCellWidth = 170;
inline constexpr int InbreedCellWidth = 280;
inline constexpr int PastRunCellWidth = 204;

// Sire, sex, age and coat; the name; dam and dam's sire.
RichText HorseCell(const _MemberInfo& runner);
RichText KisyuCell(const _MemberInfo& runner, const _RaceInfo& race);
RichText TrainerCell(const _MemberInfo& runner);
// The mark above the rank; empty for a runner that has no rank.
RichText MarkCell(const RankedShisu& shisu);
// With its decimal only between 0 and 100.
RichText ShisuCell(const Shisu& shisu);
// Win odds above the range of the place odds, or why the runner does not start.
RichText OddsCell(const _MemberInfo& runner, const _OddsCell& win, const _OddsCell& place);
RichText BataijuCell(const _MemberInfo& runner, const _RaceInfo& race);
// One line for each ancestor.
RichText InbreedCell(std::span<const _CIInfo> ancestors);
RichText PastRunCell(const _SeisekiCell& run);

}  // namespace sorvane
