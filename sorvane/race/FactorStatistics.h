#pragma once

#include <optional>
#include <span>
#include <variant>

#include "sorvane/race/FactorTotals.h"

// What the factor statistics window reads from its boxes and keeps in the settings, apart from its controls.
namespace sorvane {

class ReferenceTables;

// The boxes of one factor's conditions as the user typed them.
struct FactorConditionTexts {
  DateTexts dates;
  QString divisor;
  QString minimum;

  bool operator==(const FactorConditionTexts&) const = default;
};

// The factor's conditions as the settings hold them. Until a table of the factor is saved, the days run from the same
// day two years back (which on 29 February is no date) up to `today`.
FactorConditionTexts StoredConditionTexts(const TConfig& config, Factor factor, QDate today);
// The options that the settings hold for all four factors.
FactorOptions StoredOptions(const TConfig& config);
// The factor that the window opens with: that of the last saved table, 血統 for any number but 2 to 4.
Factor StoredFactor(const TConfig& config);

// Why the conditions do not make a run, and which box to mend.
struct ConditionProblem {
  enum Box { Divisor, SireKind, Dates };
  QString message;
  Box box;
  DateBox dateBox = FirstYear;  // for Dates
};

// Checks the conditions as the window shows them. An empty divisor is allowed, and makes only winners hits; an empty
// or small minimum is 1; an empty date box stands for that part of 1986/1/1 or of `today`.
std::variant<TotalsConditions, ConditionProblem> ReadTotalsConditions(Factor factor, const FactorConditionTexts& texts,
                                                                      const FactorOptions& options, QDate today);

// How a table that is saved came about.
struct TableOrigin {
  // The run that made it; none when it was only read from its file.
  std::optional<TotalsConditions> run;
  // The divisor and minimum that the factor keeps.
  FactorConditionTexts texts;
};

// Writes `lines` as the factor's table, each score worked out anew from its runs and hits, in place of the table
// before, and loads the four tables again. The settings then note the factor with the origin's divisor and minimum,
// and, for a run, its days and options; a table that was only shown keeps the days and options noted before. The user
// is told "保存しました。". Without lines the user is told so, and the result is NoData. A write that fails is an
// error entry, leaves the settings and, unless only its last steps failed, the old table as they were, and gives
// Failure.
[[nodiscard]] Result SaveFactorTable(const Services& services, ReferenceTables& tables, Factor factor,
                                     std::span<const Sjis> lines, const TableOrigin& origin);

}  // namespace sorvane
