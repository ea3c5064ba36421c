/*
 * Turns race records into the rich text of single grid cells. The functions hold no state: each
 * builds a new text and returns it. Cells with several facts on a line put them into slots at
 * fixed places, while narrow cells simply add text line by line. A past run is the largest cell,
 * built by three helpers that each fill one line.
 */
#include "sorvane/race/ui/DenmaCells.h"

#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/Numbers.h"
#include "sorvane/foundation/jString.h"

namespace sorvane {
namespace {

constexpr int SireBytes = 20;
constexpr int DamLineBytes = 25;
// What the records hold for a horse that could not be weighed.
constexpr int Unweighed = 999;
// This equals 4095. Draught horses can really weigh 999 kg, so the other marker would hide a true
// weight there.
constexpr int UnweighedBanei = 0xFFF;

const TextStyle Small{11};
const TextStyle Bold{12, true};
const TextStyle Large{13};
const TextStyle LargeBold{13, true};

// As many whole characters as fit into so many bytes.
QString Cut(SjisView text, int bytes) {
  // Starts from the whole text and drops one character at a time, so a two-byte character is never
  // split. With room for 5 bytes, three two-byte characters (6 bytes) become two (4 bytes).
  int characters = JLength(text);
  while (JCopy(text, 1, characters).size() > bytes) --characters;
  return JCopy(text, 1, characters).ToText();
}

// The decimal point stays narrow: a wide one would tear the number in two.
QString FullWidth(const QString& text) { return HanToZen(Sjis::FromText(text)).ToText().replace("．", "."); }

// A four-character short name stands in two lines of two.
RichText SquareName(SjisView name) {
  // Positions count from 1. Each half is trimmed by itself, so padding does not shift a line, and
  // anything after the fourth character is dropped.
  return RichText::FromLines(JTrim(JCopy(name, 1, 2)).ToText() + '\n' + JTrim(JCopy(name, 3, 2)).ToText());
}

QString FutanText(double futan, bool banei) { return Format(banei ? "%.0f" : "%.1f", futan); }

// The first two numbers of a slot are its left edge and width. All three lines of a run end at 196
// (here 166 + 30), which must stay within PastRunCellWidth.
void PutRace(RichText& cell, const _SeisekiCell& run) {
  cell.Put({0, 12}, run.JoText())
      .Put({13, 12}, run.IsBanei() ? QString() : BabaJotaiName(run.babaCode).left(1))
      .Put({29, 30}, run.DateText())
      .Put({64, 36}, run.RaceNameText().trimmed())
      .Put({106, 12}, Format("%.2d", run.umaban))
      .Put({124, 24}, run.TosuText() + "頭")
      .Put({166, 30, Qt::AlignRight}, FullWidth(run.FinishText()), LargeBold);
}

void PutTimes(RichText& cell, const _SeisekiCell& run) {
  cell.Put({0, 25}, run.ClassText().trimmed())
      .Put({29, 42}, TrackCodeToShortName(run.trackCode) + Format("%4dm", run.kyori))
      .Put({76, 24, Qt::AlignRight}, run.TimeDiffText().trimmed())
      .Put({106, 12}, run.NinkiText())
      .Put({124, 18}, run.Last3FurlongsText())
      .Put({148, 7}, BlinkerMark(run.blinker))
      .Put({160, 36, Qt::AlignRight}, TimeToText(run.time));
}

void PutRide(RichText& cell, const _SeisekiCell& run) {
  const bool banei = run.IsBanei();
  // Banei weights are held as hexadecimal digits, which the leading $ announces: 3E8 is shown as
  // 1000.
  const QString bataiju = banei ? Format("%04d", (SjisView("$") + run.bataiju).ToInt()) : run.bataiju.ToText();
  // A Banei run shows the track's moisture, held in tenths (23 gives 2.3%), where other runs show
  // the corner positions.
  cell.Put({0, 36}, JTrim(run.kisyuName).ToText())
      .Put({40, 24, Qt::AlignRight}, FutanText(run.futan, banei))
      .Put({67, 21, Qt::AlignRight}, bataiju)
      .Put({94, 48, Qt::AlignRight}, banei ? Format("%.1f%%", run.moisture / 10.0) : run.CornerText())
      .Put({146, 50, Qt::AlignRight}, FullWidth(run.shisu.Text()), Bold);
}

}  // namespace

RichText HorseCell(const _MemberInfo& runner) {
  // The brackets are added together with the name, so an unknown dam's sire leaves no empty pair
  // behind.
  Sjis damLine = runner.dam.Name() + " ";
  if (const Sjis damSire = runner.damLine[0].Name(); !damSire.empty()) damLine += SjisView("(") + damSire + ")";
  RichText cell;
  cell.Put({0, 110}, Cut(runner.sireLine[0].Name(), SireBytes), Small)
      .Put({112, 26}, SexAgeText(runner.sexCode, runner.age) + BlinkerMark(runner.blinker), Small)
      .Put({140, 23}, runner.CoatColorText(), Small);
  cell.NewLine().Add(UmaKigoName(runner.umaKigoCode)).Add(runner.HorseName().ToText(), {14, true});
  return cell.NewLine().Add(Cut(damLine, DamLineBytes), Small);
}

RichText KisyuCell(const _MemberInfo& runner, const _RaceInfo& race) {
  return SquareName(runner.kisyuName).NewLine().Add(runner.futan == 0 ? "" : FutanText(runner.futan, race.IsBanei()));
}

RichText TrainerCell(const _MemberInfo& runner) { return SquareName(runner.trainerName); }

RichText MarkCell(const RankedShisu& shisu) {
  if (shisu.rank == ScratchedRank || shisu.rank == NoRank) return {};
  return RichText().Add(MarkText(shisu.mark), {16, true}).NewLine().Add(QString::number(shisu.rank), Large);
}

RichText ShisuCell(const Shisu& shisu) {
  if (shisu.empty()) return {};
  const double value = shisu.ValueOr(0);
  // Values from 100 up, and those of 0 or less, are rounded to whole numbers: 123.5 is shown as
  // 124.
  return RichText().Add(value > 0 && value < 100 ? shisu.Text() : QString::number(RoundHalfAway(value)), {14, true});
}

RichText OddsCell(const _MemberInfo& runner, const _OddsCell& win, const _OddsCell& place) {
  // This test comes first, so the reason for not starting replaces any odds that are still held
  // for the horse.
  if (runner.IsScratched()) return RichText::FromLines(IjyoNameMultiLine(runner.didNotStart).remove('\r'));
  if (win.odds == 0) return {};
  // Odds are held in tenths: 35 is shown as 3.5.
  const auto text = [](int tenths) { return Format("%.1f", tenths / 10.0); };
  RichText cell;
  cell.Add(text(win.odds), {14, true}).NewLine().Add(text(place.low));
  return cell.NewLine().Add("～", Small).Add(text(place.high));
}

RichText BataijuCell(const _MemberInfo& runner, const _RaceInfo& race) {
  if (runner.bataiju == 0) return {};
  // The marker depends on the race, and must be caught before the weight is printed as a number.
  if (runner.bataiju == (race.trackCode == BaneiTrackCode ? UnweighedBanei : Unweighed))
    return RichText::FromLines("計量\n不能");
  return RichText().Add(QString::number(runner.bataiju)).NewLine().Add(runner.ZogenText());
}

RichText InbreedCell(std::span<const _CIInfo> ancestors) {
  RichText cell;
  for (const _CIInfo& ancestor : ancestors) {
    // Comparing addresses finds the first entry, so line breaks stand only between entries and the
    // number of lines equals the number of ancestors.
    if (&ancestor != ancestors.data()) cell.NewLine();
    cell.Put({0, 150}, JTrim(ancestor.name).ToText(), Small)
        .Put({152, 44, Qt::AlignRight}, QString::number(ancestor.BloodPercent()) + "%", Small)
        .Put({204, 68}, ancestor.GenerationText().ToText(), Small);
  }
  return cell;
}

RichText PastRunCell(const _SeisekiCell& run) {
  RichText cell;
  // Each helper writes into the line that is current, so NewLine has to come before the second and
  // third.
  PutRace(cell, run);
  PutTimes(cell.NewLine(), run);
  PutRide(cell.NewLine(), run);
  return cell;
}

}  // namespace sorvane
