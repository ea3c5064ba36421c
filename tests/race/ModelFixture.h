#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "sorvane/race/ClassRace.h"
#include "sorvane/race/ReferenceTables.h"
#include "tests/support/Records.h"
#include "tests/support/Sandbox.h"

namespace sorvane {

std::string KeyText(const RaceKey& key);

// A pedigree block of 62 different ancestors, but that the second of each pair is the same horse as the first, with
// the same forebears. Ancestor k has the ID 1000000000 + k and the name "A" + k.
Sjis MakePedigree(const std::vector<std::pair<int, int>>& sameHorse);

// A race model over a store that a test fills by hand, field by field.
class ModelFixture : public testing::Test, protected Sandbox {
 protected:
  // 東京 11R on the sandbox's day.
  static inline const RaceKey Today{QDate(2024, 6, 1), 5, 11};
  // The course of AddRace, unless its fields name another.
  static inline const QString Course = "05111600";

  static std::string HorseId(int horse) { return std::to_string(2020100000 + horse); }

  void AddRace(const RaceKey& key, int tosu, FieldTexts fields = {});
  // The entry of the horse HorseId(umaban), unless `fields` name another.
  void AddEntry(const RaceKey& key, int umaban, FieldTexts fields = {});
  // A race with all its entries, bracketed by rule.
  void AddField(const RaceKey& key, int tosu, FieldTexts raceFields = {});
  // A run of the horse, `days` before today, with its race. `time` is MSSs.
  void AddPastRun(int horse, int days, const char* time, FieldTexts fields = {});
  void AddHorse(const std::string& horseId, FieldTexts fields);
  void AddPedigree(const std::string& horseId, SjisView block);
  // The race's odds record for these bet types, which must share one, with the items of each. All of O1 is on sale.
  void AddOdds(const RaceKey& key, const std::vector<std::pair<Kakeshiki, QStringList>>& items, FieldTexts fields = {});

  void WriteLines(const QString& path, const QStringList& lines);
  void SetKijun(const QStringList& lines);
  void SetTable(Factor factor, const QStringList& lines);

  // Loads the race as the race card does.
  static void Load(TRace& model, const RaceKey& key);
  void Load(const RaceKey& key = Today) { Load(race, key); }

  ReferenceTables tables{services};
  TRace race{services, tables};
};

}  // namespace sorvane
