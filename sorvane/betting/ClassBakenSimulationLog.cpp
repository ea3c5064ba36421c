// The back-test's log, grid rows and totals.
#include <array>
#include <charconv>

#include "platform/Clock.h"
#include "sorvane/betting/ClassBakenSimulation.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/race/ClassRace.h"

namespace sorvane {
namespace {

constexpr int MaxKaimeText = 30'000;

QString RateText(std::int64_t part, std::int64_t whole) { return FormatTruncated(1, 100.0 * part / whole) + "%"; }

// Appends `text` right-aligned in `width` columns.
void AppendAligned(Sjis& line, std::string_view text, int width) {
  for (int pad = width - static_cast<int>(text.size()); pad > 0; --pad) line += ' ';
  line += SjisView(text);
}

// Appends `number` right-aligned in `width` columns.
void AppendNumber(Sjis& line, std::int64_t number, int width) {
  std::array<char, 24> digits;
  const char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
  AppendAligned(line, {digits.data(), end}, width);
}

// Appends an index as "%*.1f" does, or as many blanks when it has no value.
void AppendShisu(Sjis& line, const Shisu& shisu, int width) {
  if (shisu.empty()) {
    line += Sjis(width, ' ');
    return;
  }
  const std::int64_t tenths = RoundHalfAway(shisu.ValueOr(0) * 10);
  const std::int64_t whole = tenths < 0 ? -tenths : tenths;
  std::array<char, 28> text;
  char* end = text.begin();
  if (tenths < 0) *end++ = '-';
  end = std::to_chars(end, text.end() - 2, whole / 10).ptr;
  *end++ = '.';
  *end++ = static_cast<char>('0' + whole % 10);
  AppendAligned(line, {text.data(), end}, width);
}

}  // namespace

void TBakenSimulation::AddLogLine(SjisView line) {
  (log_ += line) += CrLf;
  ++logLines_;
}

void TBakenSimulation::WriteRaceLog() {
  static const Sjis dashes(40, '-');
  static const Sjis title = Sjis::FromText("買い目抽出に使用される指数の比率");
  static const Sjis heading = Sjis::FromText("馬ごとの総合順位と各種指数");
  static const Sjis columns = Sjis::FromText("馬番 順位  総合  血統  イン   時計  騎手  馬番");
  static const Sjis rule(48, '-');
  static const Sjis handling = Sjis::FromText("の処理");
  static const Sjis going = Sjis::FromText("の馬場状態：");
  const RaceKey& key = race_->Key();
  const _RaceInfo& info = race_->Info();
  const Sjis name = FormatSjis("%s%2dR", JoCodeToName(key.joCode), key.raceNum);

  AddLogLine(dashes);
  AddLogLine(FormatSjis("%04d年%02d月%02d日　", key.date.year(), key.date.month(), key.date.day()) + name + handling);
  AddLogLine(dashes);
  if (!info.IsBanei()) AddLogLine(name + going + Sjis::FromText(BabaJotaiName(info.babaCode)));
  AddLogLine(name + FormatSjis("の出走頭数：%d頭", race_->GetSyussoTosu()));
  AddLogLine({});
  AddLogLine(title);
  for (const SjisView line : SplitLines(blendLines_)) AddLogLine(line);
  AddLogLine(heading);
  AddLogLine(columns);
  AddLogLine(rule);
  Sjis line;
  for (int umaban = 1; umaban <= race_->Tosu(); ++umaban) {
    const _MemberInfo& member = race_->Member(umaban);
    line.clear();
    AppendNumber(line, umaban, 4);
    line += ' ';
    AppendNumber(line, member.sogoRank, 4);
    for (const ShisuKind kind : AllShisuKinds) {
      line += ' ';
      if (kind != ShisuKind::Sogo) line += ' ';
      AppendShisu(line, member.ShisuOf(kind).value, kind == ShisuKind::Sogo || kind == ShisuKind::Time ? 5 : 4);
    }
    AddLogLine(line);
  }
  AddLogLine({});
}

void TBakenSimulation::SaveLogPart() {
  const QDateTime now = services_.clock.Now();
  const QString stem = services_.config.ProgramFolder + "/Log/シミュレーションログ" + now.toString("yyyyMMdd_HHmmss") +
                       QString("_%1").arg(logPart_, 3, 10, QChar('0'));
  // A log is never replaced: a second run in the same second numbers its files on.
  QString path = stem + ".txt";
  for (int copy = 2; FileExists(path); ++copy) path = stem + QString("_%1.txt").arg(copy);
  try {
    RewriteFile(path, log_);
    logFiles_ << path;
  } catch (const std::exception& error) {
    services_.log.LogError(Result::Failure, "馬券シミュレーション - ログ保存", QString::fromUtf8(error.what()), path);
  }
  log_.clear();
  logLines_ = 0;
  ++logPart_;
}

void TBakenSimulation::NoteExtremes(Yen balance, Yen runningSum) {
  if (!maxShushi_ || balance > *maxShushi_) maxShushi_ = balance;
  if (!minShushi_ || balance < *minShushi_) minShushi_ = balance;
  if (!maxRuikei_ || runningSum > *maxRuikei_) maxRuikei_ = runningSum;
  if (!minRuikei_ || runningSum < *minRuikei_) minRuikei_ = runningSum;
}

void TBakenSimulation::WriteRaceRow(const SimulationCounts& race) {
  const RaceKey& key = race_->Key();
  QString kaime;
  for (const TTohyoKaime::ListedBet& bet : tohyoKaime_.Lines()) {
    if (bet.amount <= 0) continue;
    if (!kaime.isEmpty()) kaime += ", ";
    kaime += KumibanText(bet.type, bet.kumiban.first, bet.kumiban.second, bet.kumiban.third);
  }
  if (kaime.size() > MaxKaimeText) kaime = "※買い目多数につき表示不可";
  raceRuikei_ += race.Balance();
  NoteExtremes(race.Balance(), raceRuikei_);
  rows_.push_back({ShortDateText(key.date), JoCodeToName(key.joCode), QString::number(key.raceNum), kaime,
                   race.hits > 0 ? "的中" : "×", FormatThousands(race.purchase), FormatThousands(race.payout),
                   RateText(race.hits, race.points), RateText(race.hitRaces, 1), FormatThousands(race.Balance()),
                   FormatThousands(raceRuikei_)});
}

void TBakenSimulation::WritePeriodRow(const SimulationPlan& plan) {
  periodRuikei_ += period_.Balance();
  NoteExtremes(period_.Balance(), periodRuikei_);
  rows_.push_back({periodText_,
                   plan.jomei,
                   {},
                   {},
                   {},
                   FormatThousands(period_.purchase),
                   FormatThousands(period_.payout),
                   period_.points ? RateText(period_.hits, period_.points) : "0.0%",
                   period_.races ? RateText(period_.hitRaces, period_.races) : "0.0%",
                   FormatThousands(period_.Balance()),
                   FormatThousands(periodRuikei_)});
}

SimulationTotals TBakenSimulation::MakeTotals(const SimulationPlan& plan) const {
  SimulationTotals totals;
  if (plan.checked.shukeiTanni != ShukeiTanni::Total) {
    const auto text = [](const std::optional<Yen>& value) { return value ? FormatThousands(*value) : QString(); };
    totals.maxShushi = text(maxShushi_);
    totals.minShushi = text(minShushi_);
    totals.maxRuikei = text(maxRuikei_);
    totals.minRuikei = text(minRuikei_);
  }
  totals.konyuKingaku = FormatThousands(run_.purchase);
  totals.haraimodoshiKingaku = FormatThousands(run_.payout);
  if (run_.points != 0) totals.tenTekichuRitsu = RateText(run_.hits, run_.points);
  if (run_.races != 0) totals.raceTekichuRitsu = RateText(run_.hitRaces, run_.races);
  totals.shushi = FormatThousands(run_.Balance());
  totals.kaishuRitsu = run_.purchase == 0 ? "0%" : RateText(run_.payout, run_.purchase);
  totals.raceCount = QString::number(run_.races);
  totals.tekichuCount = QString::number(run_.hitRaces);
  return totals;
}

}  // namespace sorvane
