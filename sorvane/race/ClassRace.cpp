// The race model's life, its brackets, its header texts and its bet lines.
#include "sorvane/race/ClassRace.h"

#include <algorithm>

#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/jString.h"
#include "sorvane/race/ClassHaibun.h"

namespace sorvane {
namespace {

QString TitleOf(const _RaceInfo& info, SjisView name) {
  const QString round = info.gradeRound > 0 ? Format("第%d回 ", info.gradeRound) : QString();
  const QString grade = GradeName(info.gradeCode);
  return round + JTrim(name).ToText() + (grade.isEmpty() ? QString() : "（" + grade + "）");
}

QString RegionalJokenText(const _RaceInfo& info) {
  constexpr int ShownBytes = 36;
  SjisView shown = info.jokenName;
  while (shown.size() > ShownBytes) shown = JCopy(shown, 1, JLength(shown) - 1);
  return " " + shown.ToText().remove(u'　');
}

QString CentralJokenText(const _RaceInfo& info, QDate date) {
  return ShubetsuName(info.shubetsuCode) + RaceSymbolName(info.kigoCode) + " " +
         JokenLongName(info.jokenCode, DateKey(date)) + " " + JuryoName(info.juryoCode);
}

QString SyokinText(const _RaceInfo& info) {
  QString text = "賞金 ";
  for (int place = 1; const int prize : info.syokin) text += PrizeText(Format("%d着", place++), prize);
  return text;
}

}  // namespace

TRace::TRace(Services services, const ReferenceTables& tables)
    : services_(services), tables_(tables), inbreed_(MaxRunners) {}

void TRace::ResetRace(const RaceKey& key) {
  key_ = key;
  info_ = {};
  waku_ = {};
  for (int umaban = 1; umaban <= MaxRunners; ++umaban) ResetMember(umaban);
  rateTenths_ = {};
  for (const Kakeshiki type : AllKakeshiki) odds_.Clear(type);
  oddsSold_ = {};
  oddsKubun_ = 0;
  ClearKaime();
}

void TRace::ResetRaceWithTosu(const RaceKey& key, int tosu) {
  ResetRace(key);
  SetTosu(tosu);
}

void TRace::ResetMember(int umaban) {
  members_[umaban - 1] = {};
  pastRuns_[umaban - 1].clear();
  inbreed_[umaban - 1].Clear();
}

void TRace::SetTosu(int tosu) {
  info_.tosu = std::clamp(tosu, 0, MaxRunners);
  if (info_.tosu != tosu) LogOutOfRange("SetTosu", "頭数", QString::number(tosu));
}

int TRace::GetSyussoTosu() const { return Tosu() - std::ranges::count_if(Runners(), &_MemberInfo::IsScratched); }

void TRace::SetWakuban(int tosu) {
  for (int umaban = 1; umaban <= std::min(tosu, MaxRunners); ++umaban) {
    const int wakuban = members_[umaban - 1].wakuban = WakubanOf(umaban, tosu);
    if (wakuban != 0) waku_[wakuban - 1].horses = WakuHorseCount(wakuban, tosu);
  }
}

void TRace::CalcWakuTables() {
  waku_ = {};
  for (const _MemberInfo& member : Runners()) {
    if (member.wakuban == 0) continue;
    _WakuInfo& waku = waku_[member.wakuban - 1];
    ++waku.horses;
    if (!member.IsScratched()) ++waku.starters;
  }
}

void TRace::AnalyzeRunners() {
  // Each has reported its own failure, and the indices make do with what there is.
  static_cast<void>(LoadKyosobaInfoFromText());
  static_cast<void>(LoadKettoInfo());
  static_cast<void>(LoadKettoInbreedInfo());
  static_cast<void>(LoadKakoInfo());
  CalcShisu();
}

void TRace::LogOutOfRange(const char* source, const char* what, const QString& number) const {
  services_.log.AddTagged(source, Format("%sが範囲外です:%s／%s", what, key_.Bytes(), number));
}

RaceHeaderTexts TRace::ShowRaceHeader() const {
  return {
      .kaisaiYMD = ShortDateText(key_.date).mid(2),
      .jomei = JoCodeToName(key_.joCode),
      .raceNo = QString::number(key_.raceNum),
      .raceName = TitleOf(info_, info_.shortName),
      .joken = IsRegional() ? RegionalJokenText(info_) : CentralJokenText(info_, key_.date),
      .kyoriString = info_.kyori == 0 ? QString() : GetKyoriText(),
      .tosu = Format("%d頭", Tosu()),
      .weather = WeatherName(info_.weatherCode),
      .babaCaption = info_.IsBanei() ? "水分" : "馬場",
      .babaJotai = info_.BabaText() + (info_.IsBanei() ? "%" : ""),
      .hassoTime = info_.HassoTimeText(),
      .syokin = SyokinText(info_),
  };
}

QString TRace::GetRaceTitle() const { return TitleOf(info_, info_.raceName); }

QString TRace::GetKyoriText() const {
  const QString text = Format("%s%dｍ ", TrackCodeToShortName(info_.trackCode), info_.kyori);
  return IsRegional() || info_.courseKubun.empty() ? text : text + info_.courseKubun.ToText() + "ｺｰｽ ";
}

bool TRace::IsKaimeValid(Kakeshiki type, const Kumiban& kumiban) const {
  const auto [first, second, third] = kumiban;
  if (std::max({first, second, third}) > Tosu() || !IsKakeshikiSold(type)) return false;
  if (type == Kakeshiki::Wakuren) {
    if (first < 1 || second < first || second > WakuCount) return false;
    return first == second ? Waku(first).starters >= 2 : Waku(first).starters > 0 && Waku(second).starters > 0;
  }
  const std::array horses{first, second, third};
  NumberSet named;
  for (int leg = 0; leg < LegCount(type); ++leg) {
    const int horse = horses[leg];
    if (horse < 1 || Member(horse).IsScratched() || named.Has(horse)) return false;
    if (!IsOrdered(type) && leg > 0 && horse < horses[leg - 1]) return false;
    named.Set(horse);
  }
  return true;
}

bool TRace::AddKaime(Kakeshiki type, const Kumiban& kumiban) {
  if (!IsKaimeValid(type, kumiban)) return false;
  AppendKaime(type, kumiban);
  return true;
}

int TRace::MakeKaime(const Bet& bet) {
  ClearKaime();
  for (const Kumiban& kumiban : CombinationsOf(bet)) AppendKaime(bet.type, kumiban);
  return static_cast<int>(kaime_.size());
}

void TRace::AppendKaime(Kakeshiki type, const Kumiban& kumiban) {
  kaime_.push_back({type, NormalKumiban(type, kumiban), OddsCell(type, kumiban).odds});
}

std::optional<Yen> TRace::AllocateKingaku(StakeMode mode, Yen amount) {
  const int count = std::ssize(kaime_);
  if (mode == StakeMode::Flat) {
    for (_KaimeInfo& line : kaime_) line.kingaku = amount;
    return amount * count;
  }
  THaibun haibun(services_.log);
  haibun.SetHaibunCount(count);
  for (int i = 0; i < count; ++i) haibun.SetHaibunEntry(i, true, kaime_[i].odds);
  if (haibun.AllocateEqualPayout(amount) != Result::Ok) return std::nullopt;
  for (int i = 0; i < count; ++i) kaime_[i].kingaku = haibun.GetHaibunAmount(i);
  return amount;
}

}  // namespace sorvane
