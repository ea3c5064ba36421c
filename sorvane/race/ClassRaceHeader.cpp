// The texts of the race header: title, conditions, distance, going and prizes.
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/jString.h"
#include "sorvane/race/ClassRace.h"

namespace sorvane {
namespace {

// A gradeRound of 0 or less drops the leading count, and an empty grade name drops the brackets.
// Round 5 with a grade gives 第5回, the name and the bracketed grade.
QString TitleOf(const _RaceInfo& info, SjisView name) {
  const QString round = info.gradeRound > 0 ? Format("第%d回 ", info.gradeRound) : QString();
  const QString grade = GradeName(info.gradeCode);
  return round + JTrim(name).ToText() + (grade.isEmpty() ? QString() : "（" + grade + "）");
}

QString RegionalJokenText(const _RaceInfo& info) {
  constexpr int ShownBytes = 36;
  // The limit is in bytes, so the size is measured again after each cut. The wide spaces go last
  // and therefore still count towards the 36 bytes.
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
  // The prize's position in syokin gives its place, so the first is labelled 1着.
  for (int place = 1; const int prize : info.syokin) text += PrizeText(Format("%d着", place++), prize);
  return text;
}

}  // namespace

// The conditions come from the race's own text when it is regional and from code tables otherwise.
// A kyori of 0 leaves the distance empty.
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

// A regional race or an empty courseKubun ends the text after the metres. Otherwise 1600 with
// course A gives 1600ｍ Aｺｰｽ after the track name.
QString TRace::GetKyoriText() const {
  const QString text = Format("%s%dｍ ", TrackCodeToShortName(info_.trackCode), info_.kyori);
  return IsRegional() || info_.courseKubun.empty() ? text : text + info_.courseKubun.ToText() + "ｺｰｽ ";
}

}  // namespace sorvane
