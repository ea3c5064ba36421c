#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "sorvane/foundation/Record.h"
#include "sorvane/foundation/Result.h"
#include "sorvane/foundation/Services.h"
#include "sorvane/race/ClassInbreed.h"
#include "sorvane/race/FactorTable.h"
#include "sorvane/race/HorseMemory.h"
#include "sorvane/race/OddsTable.h"
#include "sorvane/race/RaceKey.h"
#include "sorvane/race/RaceRows.h"
#include "sorvane/race/ReferenceLayouts.h"

namespace sorvane {

class ReferenceTables;

// One race: its header, runners, past runs, indices, odds and bet lines. A window makes one model and reuses it:
//
//     race.ResetRace(key);
//     race.LoadRaceInfoFromText();
//     race.LoadDenmaInfo();
//     race.AnalyzeRunners();
//
// The model owns all that it holds and writes nothing. Its loaders throw nothing: what goes wrong in one is in the day
// log, and what it had loaded until then stays. Horses count from 1 to MaxRunners and brackets from 1 to WakuCount; the
// accessors throw std::out_of_range for any other number.
class TRace {
 public:
  static constexpr int MaxPastRuns = 10;
  // The most recent past runs, of those, that the time index reads.
  static constexpr int TimeShisuRuns = 5;

  // How much of the runners AnalyzeRunners reads.
  enum class Analysis {
    Card,  // all that the race card shows
    // What the indices are made from, and they come out the same: of the past runs only the TimeShisuRuns most
    // recent, each with nothing but its speed figure. A back-test meets every run many times over.
    Indices,
  };

  TRace(Services services, const ReferenceTables& tables);
  // It reads through a memory of its own.
  TRace(const TRace&) = delete;
  TRace& operator=(const TRace&) = delete;

  // Turning to a race. Nothing of the race before stays, and it is cheap enough to do for every race of the store.

  void ResetRace(const RaceKey& key);
  // Also sets the runner count, which holds until a race record is loaded.
  void ResetRaceWithTosu(const RaceKey& key, int tosu);

  // What the model holds.

  const RaceKey& Key() const { return key_; }
  const _RaceInfo& Info() const { return info_; }
  bool IsRegional() const { return IsRegionalJo(key_.joCode); }
  // The registered runners, and those of them that are not scratched.
  int Tosu() const { return info_.tosu; }
  int GetSyussoTosu() const;
  // The key of the race's course in the factor tables.
  Sjis GetCourseKey() const { return CourseKey(key_.joCode, info_.trackCode, info_.kyori); }

  const _MemberInfo& Member(int umaban) const { return members_.at(umaban - 1); }
  const _WakuInfo& Waku(int wakuban) const { return waku_.at(wakuban - 1); }
  // The most recent first.
  std::span<const _SeisekiCell> PastRuns(int umaban) const { return pastRuns_.at(umaban - 1); }
  // The closest first.
  std::span<const _CIInfo> InbredAncestors(int umaban) const { return inbreed_.at(umaban - 1).Entries(); }

  // Gives the horses of a field of `tosu` their brackets by rule, for want of entries.
  void SetWakuban(int tosu);

  // Loading.

  // The header. A race that the store does not have gives Ok and a day-log line, and Info().dataKubun stays 0. Without
  // the race file an information box is shown and the result is NoData.
  Result LoadRaceInfoFromText();
  // The header from the record of a line of the race index. NoData when there is none, Failure when it names no venue.
  Result LoadRaceInfoByRecord(const IndexLine& line);
  // The entries. Failure when their number is not the runner count, NoData when there are none.
  Result LoadDenmaInfo();
  // The same for statistics, which pass over entries whose horse number is not drawn yet.
  Result LoadDenmaSummary();
  // Each runner's sire line, dam and dam line, but for 母父父父.
  Result LoadKyosobaInfoFromText();
  // What _MemberInfo::SireOfKind and DamOfKind need, 母父父父 included when `damKind` is 3.
  Result LoadKyosobaFactorInfo(int damKind);
  // Each runner's 母父父父. NoData, and nothing is read, unless the bloodline table was made for it.
  Result LoadKettoInfo();
  // The inbreeding of every runner; one without a pedigree record has none.
  Result LoadKettoInbreedInfo();
  // Every runner's past runs with their speed figures. The missing race file is treated as by LoadRaceInfoFromText.
  Result LoadKakoInfo();
  // The day's flash files, unless the race record has results already: weather and going; scratches, body weights
  // and changes of jockey.
  Result LoadSokuhoRace();
  Result LoadSokuhoChange();

  // Everything that follows from the entries and flash files: horses, pedigrees, inbreeding, past runs, CalcShisu.
  void AnalyzeRunners(Analysis analysis = Analysis::Card);
  // While set, AnalyzeRunners(Analysis::Indices) learns of the runners' horses in `memory`, which a back-test owns and
  // which must outlive its use, and meets there what it learnt in earlier races; nullptr turns back to the model's own
  // memory, which holds one race. The indices and the day log are the same either way.
  void ReadHorsesThrough(HorseMemory* memory) { sharedMemory_ = memory; }
  // All of the race as the race card shows it: header, entries, the day's flash files, AnalyzeRunners and the odds.
  // Each loader reports its own failure, and the model keeps whatever was loaded.
  void LoadWholeRace();

  // Indices.

  // The six indices of every runner with their ranks and marks, and _MemberInfo::sogoRank.
  void CalcShisu();
  // Turns a factor's table into win rates in percent, which add up to 100 when every runner has a line.
  void SetRates(Factor factor);
  double GetRate(int umaban) const { return rateTenths_.at(umaban - 1) / 10.0; }

  // Texts.

  RaceHeaderTexts ShowRaceHeader() const;
  QString GetRaceTitle() const;
  QString GetKyoriText() const;

  // Odds, of central and regional races alike.

  // All eight bet types. NoData when the store has no win odds of the race, Failure after an error entry.
  Result LoadOdds();
  // One bet type; Ok also when the store has no odds of the race.
  Result LoadOddsOfType(Kakeshiki type);
  // One bet type and the win odds, which tell, as for LoadOdds, which types were sold; a record that holds both is
  // read once. Failure when either load fails.
  Result LoadOddsWithWin(Kakeshiki type);
  // Whether the last load found win odds on sale.
  bool HasOdds() const { return oddsSold_[0]; }
  // The data kind of the win odds: "4" and "5" are final; 0 without any.
  char OddsKubun() const { return oddsKubun_; }
  // As the odds say, or by the rules of racing while there are none.
  bool IsKakeshikiSold(Kakeshiki type) const;
  // The cell of a combination in any order; an empty one when it has no odds.
  const _OddsCell& OddsCell(Kakeshiki type, const Kumiban& kumiban) const { return odds_.At(type, kumiban); }
  // The same as a factor: 12.3.
  double GetOdds(Kakeshiki type, const Kumiban& kumiban) const { return OddsCell(type, kumiban).odds / 10.0; }

  // Bet lines.

  const std::vector<_KaimeInfo>& Kaime() const { return kaime_; }
  void ClearKaime() { kaime_.clear(); }
  // Whether the combination can be bought. The numbers must ascend where the order of finishing does not matter.
  bool IsKaimeValid(Kakeshiki type, const Kumiban& kumiban) const;
  // Appends a line with its odds, if the combination can be bought.
  bool AddKaime(Kakeshiki type, const Kumiban& kumiban);
  // Replaces the lines by the combinations of `bet` with their odds, in the order of CombinationsOf. Gives their
  // number.
  int MakeKaime(const Bet& bet);

  enum class StakeMode { Flat, EqualPayout };
  // Stakes `amount` on every line, or spreads it over them as THaibun does. Returns the sum that was asked for;
  // nothing, with the stakes as they were, when it cannot be spread.
  std::optional<Yen> AllocateKingaku(StakeMode mode, Yen amount);

 private:
  enum class Undrawn { Number, PassOver };

  std::span<const _MemberInfo> Runners() const { return std::span(members_).first(Tosu()); }
  std::span<_MemberInfo> Runners() { return std::span(members_).first(Tosu()); }
  void ResetMember(int umaban);
  void SetTosu(int tosu);
  void CalcWakuTables();

  // Whether the race file exists; if not, the user is told.
  bool CheckRaceFile() const;
  // Whether the tables have room for that horse number; if not, the day log says so.
  bool CheckUmaban(const char* source, int umaban) const;
  void LogOutOfRange(const char* source, const char* what, const QString& number) const;
  // An error entry whose detail names the race and goes on with `more`.
  void LogException(const char* operation, const std::exception& error, const QString& more = {}) const;

  void SetRaceInfo(SjisView record);
  Result LoadEntries(Undrawn undrawn);
  bool SetEntry(int umaban, SjisView record);
  // The UM or SK record of each runner, or of those whose index `wanted` takes; the others' stay empty.
  std::vector<Record> FindHorseRecords(RecordKind kind, const std::function<bool(int index)>& wanted = {}) const;
  Result LoadFarDamLines();
  // Shows `visit` the pedigree block of each runner that has one; `index` counts from 0.
  Result VisitPedigrees(const std::function<void(int index, SjisView block)>& visit);

  // The lines of the race's flash file of that type; none once the race record has results.
  std::vector<Sjis> ReadSokuho(SjisView type) const;
  void ApplyScratches();
  void ApplyBodyWeights();
  void ApplyJockeyChanges();

  // Turns the memory to the runners of the race in hand; the readers below learn in it.
  void RecallRunners(HorseMemory& memory);
  Result ReadHorseRecords();
  Result ReadInbreeding();
  Result ReadPastRuns(Analysis analysis);
  // What is known of the horse is used and added to.
  void LoadPastRuns(SjisView horseId, SjisView raceDate, Analysis analysis, std::vector<_SeisekiCell>& runs,
                    HorseMemory::Horse& known);
  void AppendPastRun(SjisView race, SjisView entry, Analysis analysis, std::vector<_SeisekiCell>& runs);
  // The speed figure: by how many tenths of a second the run beat its course's reference time.
  Shisu CalcRunShisu(SjisView race, SjisView entry);
  Shisu CalcRunShisu(const InlineSjis<KijunLine::Course.length>& course, SjisView entry);

  void SetMarks(ShisuKind kind);

  // Loads bet types that share one odds record.
  Result LoadOddsRecord(std::span<const Kakeshiki> types);
  // Takes from `record`, which holds the odds of `type` or is empty, which of its bet types are on sale.
  void NoteSale(Kakeshiki type, SjisView record);
  // False when the item is damaged. One without odds, or with a number out of range, is only passed over.
  bool SetOddsItem(Kakeshiki type, SjisView item);

  // Appends a line with its odds and asks no questions.
  void AppendKaime(Kakeshiki type, const Kumiban& kumiban);

  Services services_;
  const ReferenceTables& tables_;

  RaceKey key_;
  _RaceInfo info_;
  std::array<_WakuInfo, WakuCount> waku_;
  std::array<_MemberInfo, MaxRunners> members_;
  std::array<std::vector<_SeisekiCell>, MaxRunners> pastRuns_;
  std::vector<TInbreed> inbreed_;
  std::array<int, MaxRunners> rateTenths_{};

  OddsTable odds_;
  std::array<bool, AllKakeshiki.size()> oddsSold_{};
  char oddsKubun_ = 0;
  std::vector<_KaimeInfo> kaime_;

  HorseMemory ownMemory_{false};
  HorseMemory* sharedMemory_ = nullptr;
  HorseMemory* memory_ = &ownMemory_;  // the one that the race in hand is read through
  // What is known of each runner's horse, looked up once a race.
  std::array<HorseMemory::Horse*, MaxRunners> knownRunners_{};
  std::vector<HorseMemory::RunLine*> runsBefore_;  // of LoadPastRuns
  std::vector<IndexLine> unreadRuns_;

  // The courses and run times for which the day log has been told that there is no speed figure.
  std::unordered_set<Sjis, SjisHash, std::equal_to<>> loggedGaps_;
};

}  // namespace sorvane
