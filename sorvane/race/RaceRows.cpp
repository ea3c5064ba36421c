/*
 * Reads the ground of a race from its record and makes the display texts of the race model's rows.
 * The text methods compute a new text at each call and leave the row unchanged. ReadRaceGround
 * sets either the moisture or the going, and a moisture that is set is also what makes BabaText
 * print it in place of the going.
 */
#include "sorvane/race/RaceRows.h"

#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/Dates.h"
#include "sorvane/foundation/Format.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/foundation/jString.h"
#include "sorvane/race/RecordValues.h"

namespace sorvane {
namespace {

const Ancestor& OfKind(const std::array<Ancestor, 3>& line, int kind) {
  static const Ancestor none{InlineSjis<10>("0000000000")};
  // Kind 1 is line[0]. The fallback is static, so the reference returned for kind 0 or 4 stays
  // valid after the call.
  return kind >= 1 && kind <= std::ssize(line) ? line[kind - 1] : none;
}

}  // namespace

// The going is read by the record's own track code; the corrected one may name another kind of track.
RaceGround ReadRaceGround(SjisView race) {
  const int trackCode = race[RA::TrackCode].ToInt();
  RaceGround ground{AdjustTrackCode(race[RA::JoCode].ToInt(), trackCode, race[RA::Date])};
  if (race[RA::Kyori].ToInt() == BaneiKyori) {
    // The moisture is set even when it reads 0, so its mere presence marks a ban'ei race.
    ground.moisture = ReadMoisture(race[RA::Moisture]);
  } else {
    ground.babaCode = ChooseByTrack(trackCode, race[RA::TurfBaba].ToInt(), race[RA::DirtBaba].ToInt());
  }
  return ground;
}

QString _RaceInfo::BabaText() const {
  if (!moisture) return BabaJotaiName(babaCode);
  // 25 becomes "2.5"; a moisture of 0 gives a full-width blank.
  return *moisture == 0 ? "　" : Format("%.1f", *moisture / 10.0);
}

QString _RaceInfo::HassoTimeText() const { return Format("%s:%s", hassoTime.View().Left(2), hassoTime.View().Drop(2)); }

QString _SeisekiCell::JoText() const { return JoCodeToOneCharName(joCode); }

QString _SeisekiCell::DateText() const { return Format("%.2d/%.2d", date.month(), date.day()); }

QString _SeisekiCell::RaceNameText() const {
  // A stored name that starts with a zero byte counts as missing, just like an empty one.
  if (!shortName.empty() && *shortName.View().data() != '\0') return shortName.ToText();
  return Format("%-6s", JFixLength(Sjis::FromText(RemoveBrackets(RaceSymbolText(kigoCode))), 3));
}

QString _SeisekiCell::TosuText() const { return Format("%.2d", tosu); }

QString _SeisekiCell::FinishText() const { return ChakujunText(chakujun, ijyoCode); }

QString _SeisekiCell::ClassText() const { return JokenNameByDate(jokenCode, DateKey(date)); }

QString _SeisekiCell::TimeDiffText() const { return Format("%4.1f", timeDiff / 10.0); }

QString _SeisekiCell::NinkiText() const { return UmabanToCircled(ninki); }

QString _SeisekiCell::Last3FurlongsText() const { return last3Furlongs == 0 ? "---" : Format("%.3d", last3Furlongs); }

QString _SeisekiCell::CornerText() const {
  QString text;
  for (const int position : cornerJuni) text += UmabanToCircled(position);
  return text;
}

Sjis Ancestor::Name() const { return Sjis(JTrim(ZenToHan(storedName))); }

const Ancestor& _MemberInfo::SireOfKind(int kind) const { return OfKind(sireLine, kind); }

const Ancestor& _MemberInfo::DamOfKind(int kind) const { return OfKind(damLine, kind); }

// A view of the bytes in this row, which must not be kept longer than the row.
SjisView _MemberInfo::HorseName() const { return JTrim(storedName); }

SjisView _MemberInfo::Fukushoku() const { return JTrim(storedFukushoku); }

QString _MemberInfo::CoatColorText() const {
  const QString name = CoatColorName(coatColorCode);
  // A name of a single character is kept whole, or nothing would be left of it.
  return name.size() > 1 ? name.chopped(1) : name;
}

QString _MemberInfo::ZogenText() const {
  return zogenIsHex ? BataijuZogenTextHex(zogenSign, zogen) : BataijuZogenText(zogenSign, zogen);
}

}  // namespace sorvane
