// The race model's life and its brackets.
#include "sorvane/race/ClassRace.h"

#include <algorithm>

#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Format.h"

namespace sorvane {

// The inbreeding vector gets its full size here, and ResetMember indexes it without a check.
TRace::TRace(Services services, const ReferenceTables& tables)
    : services_(services), tables_(tables), inbreed_(MaxRunners) {}

void TRace::ResetRace(const RaceKey& key) {
  key_ = key;
  info_ = {};
  waku_ = {};
  // Clears all MaxRunners places, not just Tosu() of them, since info_ and its runner count are
  // already blank by now.
  for (int umaban = 1; umaban <= MaxRunners; ++umaban) ResetMember(umaban);
  rateTenths_ = {};
  for (const Kakeshiki type : AllKakeshiki) odds_.Clear(type);
  oddsSold_ = {};
  oddsKubun_ = 0;
  ClearKaime();
}

void TRace::ResetRaceWithTosu(const RaceKey& key, int tosu) {
  ResetRace(key);
  // Must follow the reset, which would set the count back to its default.
  SetTosu(tosu);
}

void TRace::ResetMember(int umaban) {
  members_[umaban - 1] = {};
  pastRuns_[umaban - 1].clear();
  inbreed_[umaban - 1].Clear();
}

void TRace::SetTosu(int tosu) {
  // A count out of range is cut to the nearest limit and logged, so Runners() never reaches past
  // members_.
  info_.tosu = std::clamp(tosu, 0, MaxRunners);
  if (info_.tosu != tosu) LogOutOfRange("SetTosu", "頭数", QString::number(tosu));
}

int TRace::GetSyussoTosu() const { return Tosu() - std::ranges::count_if(Runners(), &_MemberInfo::IsScratched); }

void TRace::SetWakuban(int tosu) {
  // The bracket rule gets the full `tosu` even when only MaxRunners places can be filled.
  for (int umaban = 1; umaban <= std::min(tosu, MaxRunners); ++umaban) {
    const int wakuban = members_[umaban - 1].wakuban = WakubanOf(umaban, tosu);
    if (wakuban != 0) waku_[wakuban - 1].horses = WakuHorseCount(wakuban, tosu);
  }
}

// Counts from the brackets that the entries carry, not by rule as SetWakuban does. A bracket of
// two with one scratched ends with horses 2 and starters 1.
void TRace::CalcWakuTables() {
  waku_ = {};
  for (const _MemberInfo& member : Runners()) {
    // Bracket 0 means none is set yet, and would index before the array.
    if (member.wakuban == 0) continue;
    _WakuInfo& waku = waku_[member.wakuban - 1];
    ++waku.horses;
    if (!member.IsScratched()) ++waku.starters;
  }
}

// The memory is chosen first because the readers learn in it, and CalcShisu comes last because it
// works on what they loaded.
void TRace::AnalyzeRunners(Analysis analysis) {
  // A back-test's memory keeps of a past run no more than the indices need.
  RecallRunners(sharedMemory_ && analysis == Analysis::Indices ? *sharedMemory_ : ownMemory_);
  // Each has reported its own failure, and the indices make do with what there is.
  static_cast<void>(ReadHorseRecords());
  static_cast<void>(LoadKettoInfo());
  static_cast<void>(ReadInbreeding());
  static_cast<void>(ReadPastRuns(analysis));
  CalcShisu();
}

void TRace::RecallRunners(HorseMemory& memory) {
  memory_ = &memory;
  std::array<SjisView, MaxRunners> horseIds;
  std::ranges::transform(Runners(), horseIds.begin(), &_MemberInfo::horseId);
  // Only the first Tosu() pointers are renewed; those beyond may still belong to an earlier race.
  memory.Recall(std::span(horseIds).first(Tosu()), std::span(knownRunners_).first(Tosu()));
}

void TRace::LogOutOfRange(const char* source, const char* what, const QString& number) const {
  services_.log.AddTagged(source, Format("%sが範囲外です:%s／%s", what, key_.Bytes(), number));
}

}  // namespace sorvane
