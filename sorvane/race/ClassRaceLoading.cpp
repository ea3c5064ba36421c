// How the race model reads its header, entries, horses and pedigrees from the store.
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/RecordValues.h"
#include "sorvane/race/ReferenceLayouts.h"
#include "sorvane/race/ReferenceTables.h"

namespace sorvane {
namespace {

// Ancestors as the horse record and the pedigree block number them.
constexpr int Sire = 0;
constexpr int Dam = 1;
// The sire of ancestor n stands at 2n + 2, so the sire's sire is 2 and the dam's sire is 4.
constexpr int SireOf(int ancestor) { return 2 * ancestor + 2; }

// The bloodline kind of 母父父父, who lies one generation beyond the horse record.
constexpr int FarDamKind = 3;

void ReadAncestor(SjisView slot, Ancestor& ancestor) {
  ancestor.id = slot[AncestorSlot::Id];
  ancestor.storedName = slot[AncestorSlot::Name];
}

// Walks the male lines: slots 0, 2 and 6 for the sire, then slot 1 for the dam and slots 4 and 10
// above her. The third damLine entry is left alone, as LoadFarDamLines fills it from the pedigree
// block.
void ReadHorse(SjisView record, _MemberInfo& member) {
  ReadAncestor(record[UM::Ancestor[Sire]], member.sireLine[0]);
  ReadAncestor(record[UM::Ancestor[SireOf(Sire)]], member.sireLine[1]);
  ReadAncestor(record[UM::Ancestor[SireOf(SireOf(Sire))]], member.sireLine[2]);
  ReadAncestor(record[UM::Ancestor[Dam]], member.dam);
  ReadAncestor(record[UM::Ancestor[SireOf(Dam)]], member.damLine[0]);
  ReadAncestor(record[UM::Ancestor[SireOf(SireOf(Dam))]], member.damLine[1]);
}

void ReadEntry(SjisView record, _MemberInfo& member) {
  member.wakuban = record[SE::Wakuban].ToInt();
  member.horseId = record[SE::HorseId];
  member.storedName = record[SE::HorseName];
  member.umaKigoCode = record[SE::UmaKigoCode].Trimmed().ToInt();
  member.sexCode = record[SE::SexCode].ToInt();
  member.age = record[SE::Age].ToInt();
  member.coatColorCode = record[SE::CoatColorCode].Trimmed().ToInt();
  member.blinker = record[SE::Blinker].ToInt();
  member.storedFukushoku = record[SE::Fukushoku];
  member.kisyuCode = record[SE::KisyuCode].ToInt();
  member.kisyuName = record[SE::KisyuName];
  member.trainerCode = record[SE::TrainerCode].ToInt();
  member.trainerName = record[SE::TrainerName];

  const char breed = record.Byte(SE::BreedCode);
  const bool hexadecimal = breed >= 'A' && breed <= 'I';
  member.futan = ReadFutan(record[SE::Futan], hexadecimal);
  member.bataiju = ReadNumber(record[SE::Bataiju], hexadecimal);
  member.zogenSign = record[SE::ZogenSign];
  member.zogen = record[SE::Zogen];
  member.zogenIsHex = hexadecimal;

  member.ijyoCode = record[SE::IjyoCode].ToInt();
  // Codes 1 to 3 are kept as the reason for not starting. A code of 4 or more gives 0 here but
  // stays readable in ijyoCode.
  member.didNotStart = member.ijyoCode <= 3 ? member.ijyoCode : 0;
  // The comparison is on the character, so letters count as having results too. Below '3' both the
  // finish and the popularity become 0, whatever the record holds.
  const bool hasResults = record.Byte(SE::DataKubun) >= '3';
  member.chakujun = hasResults ? record[SE::Chakujun].ToInt() : 0;
  member.ninki = hasResults ? record[SE::Ninki].ToInt() : 0;
}

_RaceInfo ReadRaceInfo(SjisView record) {
  _RaceInfo info;
  info.dataKubun = record.Byte(RA::DataKubun);
  info.syussoTosu = record[RA::SyussoTosu].ToInt();
  info.hassoTime = record[RA::HassoTime];
  info.kyori = record[RA::Kyori].ToInt();
  info.courseKubun = record[RA::CourseKubun].Trimmed();
  info.weatherCode = record[RA::WeatherCode].ToInt();
  info.gradeCode = record[RA::GradeCode];
  info.gradeRound = record[RA::GradeRound].ToInt();
  info.shubetsuCode = record[RA::ShubetsuCode].ToInt();
  info.kigoCode = record[RA::KigoCode];
  info.juryoCode = record[RA::JuryoCode].ToInt();
  info.jokenCode = record[RA::JokenCode].ToInt();
  info.jokenName = record[RA::JokenName];
  info.shortName = record[RA::ShortName10];
  info.raceName = record[RA::RaceName];
  for (int i = 0; i < RA::Syokin.count; ++i) info.syokin[i] = record[RA::Syokin[i]].ToInt();

  const RaceGround ground = ReadRaceGround(record);
  info.trackCode = ground.trackCode;
  info.babaCode = ground.babaCode;
  info.moisture = ground.moisture;
  return info;
}

}  // namespace

// A race missing from an existing file is logged and still returns Ok, with info_ unchanged.
// NoData means that there is no race file at all, which CheckRaceFile has then told the user.
Result TRace::LoadRaceInfoFromText() try {
  const Sjis key = key_.Bytes();
  if (const Record record = services_.store.Find(RecordKind::RA, key)) {
    SetRaceInfo(record);
  } else if (CheckRaceFile()) {
    services_.log.AddTagged("LoadRaceInfoFromText", "レース詳細該当レコード無し:" + key.ToText());
  } else {
    return Result::NoData;
  }
  return Result::Ok;
} catch (const std::exception& error) {
  LogException("RaceClass - レース情報読込", error);
  return Result::Exception;
}

Result TRace::LoadRaceInfoByRecord(const IndexLine& line) try {
  const Record record = services_.store.Read(line);
  if (!record) return Result::NoData;
  // Tested before SetRaceInfo, so a record without a course leaves the current race as it was.
  if (record[RA::JoCode].ToInt() == 0) return Result::Failure;
  SetRaceInfo(record);
  return Result::Ok;
} catch (const std::exception& error) {
  LogException("RaceClass - レース情報読込", error);
  return Result::Exception;
}

void TRace::SetRaceInfo(SjisView record) {
  info_ = ReadRaceInfo(record);
  // Takes the registered count, not the starters in syussoTosu. LoadEntries may raise it
  // afterwards.
  SetTosu(record[RA::TorokuTosu].ToInt());
}

bool TRace::CheckRaceFile() const {
  if (services_.store.HasData(RecordKind::RA)) return true;
  services_.messenger.Inform("レース詳細ファイルがありません");
  return false;
}

// The race record comes first because it sets the runner count that LoadEntries compares with and
// may raise. Results are ignored so that a step without data does not stop those after it.
void TRace::LoadWholeRace() {
  std::ignore = LoadRaceInfoFromText();
  std::ignore = LoadDenmaInfo();
  std::ignore = LoadSokuhoRace();
  std::ignore = LoadSokuhoChange();
  AnalyzeRunners();
  std::ignore = LoadOdds();
}

Result TRace::LoadDenmaInfo() { return LoadEntries(Undrawn::Number); }

Result TRace::LoadDenmaSummary() { return LoadEntries(Undrawn::PassOver); }

// Ok means that the entries stored equal the runner count. With 16 registered and 15 entries it
// returns Failure, yet those 15 are loaded and the frame tables are calculated.
Result TRace::LoadEntries(Undrawn undrawn) try {
  const std::vector<IndexLine> lines = services_.store.ListIndex(RecordKind::SD, key_.Bytes());
  if (lines.empty()) return Result::NoData;
  int count = 0;
  int umaban = 0;
  int highest = 0;
  for (const Record& record : services_.store.ReadEach(lines)) {
    // An unreadable record ends the loop, and the entries before it stay.
    if (!record) break;
    const int drawn = record[SE::Umaban].ToInt();
    if (drawn == 0 && undrawn == Undrawn::PassOver) continue;
    // An undrawn horse takes the number after the previous entry's. A card with no draw is thus
    // numbered 1, 2, 3 in index order.
    umaban = drawn == 0 ? umaban + 1 : drawn;
    // A number out of range is neither counted nor allowed to raise the highest, so SetTosu never
    // gets it from here.
    if (!SetEntry(umaban, record)) continue;
    ++count;
    highest = std::max(highest, umaban);
  }
  // Every runner is shown and analysed, also one numbered past the count of the race record (its starters, say).
  if (highest > Tosu()) SetTosu(highest);
  CalcWakuTables();
  return count == Tosu() ? Result::Ok : Result::Failure;
} catch (const std::exception& error) {
  LogException("RaceClass - 出馬表情報読込", error);
  return Result::Failure;
}

bool TRace::SetEntry(int umaban, SjisView record) {
  // Must come before the array access below, which turns the number counted from 1 into an index
  // from 0.
  if (!CheckUmaban("LoadDenmaInfo", umaban)) return false;
  _MemberInfo& member = members_[umaban - 1];
  // The draw may have given the number to another horse since the entries were last loaded.
  if (!member.horseId.empty() && member.horseId.View() != record[SE::HorseId]) ResetMember(umaban);
  ReadEntry(record, member);
  // A frame number that is too high is logged and set to 0, but the entry itself is kept and
  // counted.
  if (member.wakuban > WakuCount) {
    LogOutOfRange("LoadDenmaInfo", "枠番", QString::number(member.wakuban));
    member.wakuban = 0;
  }
  return true;
}

bool TRace::CheckUmaban(const char* source, int umaban) const {
  // The limit is MaxRunners and not Tosu(), because entries may be numbered past the count known
  // so far.
  if (umaban >= 1 && umaban <= MaxRunners) return true;
  LogOutOfRange(source, "馬番", QString::number(umaban));
  return false;
}

Result TRace::LoadKyosobaInfoFromText() {
  // ReadHorseRecords goes through knownRunners_, so the runners have to be recalled first.
  RecallRunners(ownMemory_);
  return ReadHorseRecords();
}

Result TRace::ReadHorseRecords() try {
  // A known horse's record is read once.
  const std::vector<Record> records = FindHorseRecords(
      RecordKind::UM, [&](int index) { return !members_[index].horseId.empty() && !knownRunners_[index]->ancestors; });
  for (int i = 0; i < Tosu(); ++i) {
    _MemberInfo& member = members_[i];
    if (member.horseId.empty()) continue;
    std::optional<HorseMemory::Ancestors>& known = knownRunners_[i]->ancestors;
    // Tested before the record, because a known horse was not asked for and its record is empty.
    // In the other order it would be logged as missing.
    if (known) {
      member.sireLine = known->sireLine;
      member.dam = known->dam;
      std::ranges::copy(known->damLine, member.damLine.begin());
    } else if (records[i]) {
      ReadHorse(records[i], member);
      // Remembered after a successful read only, so a horse without a record is looked for again
      // next time.
      known = {member.sireLine, member.dam, {member.damLine[0], member.damLine[1]}};
    } else if (services_.store.HasData(RecordKind::UM)) {
      services_.log.AddTagged("LoadKyosobaInfoFromText", "競走馬該当レコード無し:" + member.horseId.ToText());
    } else {
      return Result::NoData;
    }
  }
  return Result::Ok;
} catch (const std::exception& error) {
  LogException("RaceClass - 競走馬情報読込", error);
  return Result::Failure;
}

// Kind 3 lies beyond the horse record and needs the pedigrees as well. For other kinds, or when
// the horse records fail, the first result stands.
Result TRace::LoadKyosobaFactorInfo(int damKind) {
  const Result result = LoadKyosobaInfoFromText();
  return result == Result::Ok && damKind == FarDamKind ? LoadFarDamLines() : result;
}

Result TRace::LoadKettoInfo() {
  const auto lines = tables_.Table(Factor::Ketto).Lines();
  // The first line of the table decides for the whole table. An empty table or another kind
  // returns NoData without reading any pedigree.
  return !lines.empty() && lines.front()[KettoLine::DamKind].ToInt() == FarDamKind ? LoadFarDamLines() : Result::NoData;
}

Result TRace::LoadFarDamLines() {
  return VisitPedigrees([this](int index, SjisView block) {
    // Climbs from the dam through slots 4 and 10 to slot 22, and fills the third damLine entry.
    ReadAncestor(block[PedigreeBlock::Ancestor(SireOf(SireOf(SireOf(Dam))))], members_[index].damLine[FarDamKind - 1]);
  });
}

Result TRace::LoadKettoInbreedInfo() {
  RecallRunners(ownMemory_);
  return ReadInbreeding();
}

Result TRace::ReadInbreeding() try {
  // Clearing first means that a failed read leaves no inbreeding from the horses shown before.
  for (TInbreed& inbreed : inbreed_) inbreed.Clear();
  // A known horse's pedigree is read once.
  const std::vector<Record> records =
      FindHorseRecords(RecordKind::SK, [&](int index) { return !knownRunners_[index]->inbreeding; });
  for (int index = 0; index < Tosu(); ++index) {
    TInbreed& inbreed = inbreed_[index];
    std::optional<std::vector<_CIInfo>>& known = knownRunners_[index]->inbreeding;
    if (known) {
      inbreed.Assign(*known);
      continue;
    }
    if (records[index]) inbreed.Analyze(records[index][StoredSK::Pedigree]);
    const auto entries = inbreed.Entries();
    // A horse without a pedigree is remembered with an empty list, which differs from an unset
    // one, so it is not looked up again.
    known.emplace(entries.begin(), entries.end());
  }
  return Result::Ok;
} catch (const std::exception& error) {
  LogException("RaceClass - 血統情報読込", error);
  return Result::Failure;
}

// Hands over the index from 0, not the horse number, and passes over runners without a pedigree.
// An exception thrown by the visitor also ends the walk with Failure.
Result TRace::VisitPedigrees(const std::function<void(int index, SjisView block)>& visit) try {
  const std::vector<Record> records = FindHorseRecords(RecordKind::SK);
  for (int index = 0; index < Tosu(); ++index) {
    if (records[index]) visit(index, records[index][StoredSK::Pedigree]);
  }
  return Result::Ok;
} catch (const std::exception& error) {
  LogException("RaceClass - 血統情報読込", error);
  return Result::Failure;
}

// The result has one place per runner, empty where the horse was not wanted or not found, so
// callers index it like members_. The store gets a packed list: if runner 1 of 0 to 3 is unwanted,
// indices holds 0, 2, 3 and the second record found goes to place 2.
std::vector<Record> TRace::FindHorseRecords(RecordKind kind, const std::function<bool(int index)>& wanted) const {
  std::array<SjisView, MaxRunners> horseIds;
  std::array<int, MaxRunners> indices;
  int count = 0;
  for (int index = 0; index < Tosu(); ++index) {
    if (wanted && !wanted(index)) continue;
    horseIds[count] = members_[index].horseId;
    indices[count++] = index;
  }
  std::vector<Record> found = services_.store.FindEach(kind, std::span(horseIds).first(count));
  std::vector<Record> records(Tosu());
  for (int k = 0; k < count; ++k) records[indices[k]] = std::move(found[k]);
  return records;
}

// The race key is added to the message here. Callers pass in more what else locates the failure,
// as ReadPastRuns does with the horse number.
void TRace::LogException(const char* operation, const std::exception& error, const QString& more) const {
  services_.log.LogError(Result::Exception, operation, error.what(), key_.Detail() + more);
}

}  // namespace sorvane
