/*
 * Carries a factor's conditions between the settings, the texts of the boxes and a totals run, and
 * stores the finished table. The Stored functions give what the settings hold;
 * ReadTotalsConditions turns texts and options into conditions for a run, or gives the first
 * problem it finds. SaveFactorTable writes the lines and only afterwards updates the settings that
 * the Stored functions read.
 */
#include "sorvane/race/FactorStatistics.h"

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/race/ReferenceLayouts.h"
#include "sorvane/race/ReferenceTables.h"

namespace sorvane {
namespace {

// The message in ReadTotalsConditions spells this limit out as text, so the two must change
// together.
constexpr int MostDivisor = 24;

const FacterSyukeiSettings& SettingsOf(const TConfig& config, Factor factor) {
  return config.FacterSyukei.at(static_cast<int>(factor) - 1);
}

DateTexts TwoYearsUpTo(QDate today) {
  const QString year = Format("%04d", today.year()), month = Format("%02d", today.month());
  const QString day = Format("%02d", today.day());
  return {Format("%04d", today.year() - 2), month, day, year, month, day};
}

// The line with its score worked out from its runs and hits.
Sjis Rescored(Factor factor, SjisView line) {
  const Field field = ScoreField(factor);
  const SjisView score = line[field];
  // Only the score is replaced; the key before it and whatever follows it are carried over as they
  // were.
  return line.Left(field.Offset()) + ScoreText(score[FactorScore::Runs].ToInt(), score[FactorScore::Hits].ToInt()) +
         line.Drop(field.End());
}

}  // namespace

FactorConditionTexts StoredConditionTexts(const TConfig& config, Factor factor, QDate today) {
  const FacterSyukeiSettings& settings = SettingsOf(config, factor);
  return {settings.FacterSyukeiDef ? TwoYearsUpTo(today) : settings.range, settings.SyukeiChakujun,
          settings.SyukeiDataNum};
}

FactorOptions StoredOptions(const TConfig& config) {
  return {config.HaigoFIndex, config.HaigoMIndex, config.HaigoBetu, config.ChokyosiBetu};
}

Factor StoredFactor(const TConfig& config) {
  const int number = config.SyukeiFacterIndex;
  return number >= 2 && number <= 4 ? static_cast<Factor>(number) : Factor::Ketto;
}

std::variant<TotalsConditions, ConditionProblem> ReadTotalsConditions(Factor factor, const FactorConditionTexts& texts,
                                                                      const FactorOptions& options, QDate today) {
  // The fallback of 1 lets an empty divisor pass this check, while a typed 0 or 25 is refused. The
  // conditions below read the text again with a fallback of 0, which HitThreshold takes as winners
  // only. A divisor of 6 with 16 runners gives 2.67 there, so the first three places are hits.
  const int divisor = ToInt(texts.divisor, 1);
  if (divisor < 1 || divisor > MostDivisor)
    return ConditionProblem{"集計着順は1～24の範囲で入力してください", ConditionProblem::Divisor};
  if (factor == Factor::Ketto && options.sireKind == 0 && options.damKind == 0)
    return ConditionProblem{"血統を選択する場合は父系か母系の選択も必要です", ConditionProblem::SireKind};
  // Dates are read last, so a wrong divisor or a missing bloodline choice is reported before any
  // problem with them.
  const DateReading reading = ReadRangeUpToToday(texts.dates, today);
  if (const auto* problem = std::get_if<DateProblem>(&reading))
    return ConditionProblem{problem->message, ConditionProblem::Dates, problem->box};
  // A divisor that is no number is the runner count, so that only winners are hits.
  return TotalsConditions{factor, std::get<DateRange>(reading), ToInt(texts.divisor, 0),
                          std::max(ToInt(texts.minimum, 1), 1), options};
}

Result SaveFactorTable(const Services& services, ReferenceTables& tables, Factor factor, std::span<const Sjis> lines,
                       const TableOrigin& origin) {
  if (lines.empty()) {
    services.messenger.Inform("集計データがありません");
    return Result::NoData;
  }
  Sjis file;
  for (const Sjis& line : lines) file += Rescored(factor, line) + "\r\n";
  try {
    // The file is written before any setting changes, so a write that throws returns with the
    // settings untouched.
    RewriteFile(tables.FactorPath(factor), file);
  } catch (const FileError& error) {
    services.log.LogError(Result::Failure, "予想ファクター集計 - 保存", error.what());
    // The write can fail after the new table took the old one's place; the race card then uses what the file holds.
    tables.LoadFactor(factor);
    return Result::Failure;
  }

  TConfig& config = services.config;
  // StoredFactor reads this number back.
  config.SyukeiFacterIndex = static_cast<int>(factor);
  if (origin.run) RememberTableConditions(config, *origin.run);
  FacterSyukeiSettings& settings = config.FacterSyukei.at(static_cast<int>(factor) - 1);
  // Kept as typed rather than as a number, so an empty divisor comes back empty from
  // StoredConditionTexts.
  settings.SyukeiChakujun = origin.texts.divisor;
  settings.SyukeiDataNum = origin.texts.minimum;
  services.messenger.Inform("保存しました。");
  for (const Factor reloaded : {Factor::Ketto, Factor::Inbreed, Factor::Kisyu, Factor::Umaban})
    tables.LoadFactor(reloaded);
  return Result::Ok;
}

}  // namespace sorvane
