/*
 * Composes the comma-separated log lines of bought bets and reads horse flags back into legs. Both
 * line builders take a bet line in its sent form, cut its fields out by position, and add the
 * time, the route's tag and the masked account from the config. CentralLogLine copies the codes as
 * they stand and RegionalLogLine translates them, so both logs use one numbering.
 */
#include "sorvane/betting/BetLog.h"

#include <functional>

#include "sorvane/betting/BetLine.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/CodeTables.h"
#include "sorvane/foundation/CommaList.h"
#include "sorvane/foundation/Dates.h"

namespace sorvane {
namespace {

// The fields that both routes fill alike.
QStringList CommonFields(const BetLogKind& kind, SjisView line, QDate raceDate, const QDateTime& now) {
  // Starts with all fields present and empty, so that each can be set by its index. The race date
  // comes as an argument because the bet line has month and day but no year.
  QStringList fields(BetLogField::Count);
  fields[BetLogField::Tag] = kind.tag.ToText();
  fields[BetLogField::BetDate] = DateKey(now.date()).ToText();
  fields[BetLogField::ReceiptNo] = "0000";
  fields[BetLogField::BetTime] = now.toString("HH:mm");
  fields[BetLogField::SerialNo] = "00";
  fields[BetLogField::RaceDate] = DateKey(raceDate).ToText();
  fields[BetLogField::JoCode] = line[BetLineHead::JoCode].ToText();
  fields[BetLogField::RaceNo] = line[BetLineHead::RaceNo].ToText();
  return fields;
}

void PutAccount(QStringList& fields, const QString& id, int accountNo) {
  fields[BetLogField::MaskedAccount] = id.left(3) + "*****";
  fields[BetLogField::AccountNo] = QString::number(accountNo);
}

}  // namespace

QString BetLogFolder(const TConfig& config) { return config.ProgramFolder + "/TohyoLog"; }

// The name is exact to one second: two calls with the same kind within it give the same path.
QString BetLogPath(const TConfig& config, const BetLogKind& kind, const QDateTime& now) {
  return BetLogFolder(config) + "/" + kind.filePrefix + now.toString("yyMMddHHmmss") + ".log";
}

Sjis CentralLogLine(SjisView line, QDate raceDate, const QDateTime& now, const TConfig& config) {
  QStringList fields = CommonFields(CentralBetLog, line, raceDate, now);
  fields[BetLogField::Type] = line[CentralBetLine::Type].ToText();
  fields[BetLogField::Method] = line[CentralBetLine::Method].ToText();
  fields[BetLogField::LegFlags] = line[CentralBetLine::LegFlags.All()].ToText();
  fields[BetLogField::Multi] = line[CentralBetLine::Multi].ToText();
  fields[BetLogField::Units] = line[CentralBetLine::Units].ToText();
  PutAccount(fields, config.IpatInetID, config.IpatAccountNo);
  return Sjis::FromText(JoinCommaList(fields));
}

Sjis RegionalLogLine(SjisView line, QDate raceDate, const QDateTime& now, const TConfig& config) {
  const Kakeshiki type = KakeshikiNarToJra(line[RegionalBetLine::Type].ToInt());
  // A method that the regional link does not know throws, and the placing logs it.
  const int method =
      HoshikiNarToJra(line[RegionalBetLine::Method].ToInt()).value();  // NOLINT(bugprone-unchecked-optional-access)
  QStringList fields = CommonFields(RegionalBetLog, line, raceDate, now);
  fields[BetLogField::Type] = QString::number(static_cast<int>(type));
  fields[BetLogField::Method] = QString::number(method);
  // The regional field has 3 legs of 24 flags, the log's has 3 of 18. The conversion takes the
  // central method, so the method has to be translated first.
  fields[BetLogField::LegFlags] = NarKaimeToJra(method, line[RegionalBetLine::LegFlags.All()]).ToText();
  fields[BetLogField::Multi] = line[RegionalBetLine::Multi].ToText();
  fields[BetLogField::Units] = line[RegionalBetLine::Units].ToText();
  PutAccount(fields, config.RakutenUserId, config.RakutenAccountNo);
  return Sjis::FromText(JoinCommaList(fields));
}

namespace {

// The legs whose flags `isSet` reads at each offset.
Legs LegsOfFlags(const auto& isSet) {
  // Field positions count from 1, offsets into the text from 0. Number 3 of the second leg stands
  // at offset 18 + 2 = 20.
  constexpr Repeated LegFlags{1, CentralBetLine::LegFlags.length, MaxLegs};
  Legs legs;
  for (int leg = 0; leg < MaxLegs; ++leg) {
    for (int number = 1; number <= LegFlags.length; ++number)
      legs[leg].Set(number, isSet(LegFlags[leg][{number, 1}].Offset()));
  }
  return legs;
}

}  // namespace

Legs LegsOfFlags(SjisView flags) {
  // A text that ends early is taken as if its missing flags were off; the size is tested first so
  // that nothing is read past the end.
  return LegsOfFlags([&](int offset) { return offset < flags.size() && flags.data()[offset] == '1'; });
}

Legs LegsOfFlags(QStringView flags) {
  return LegsOfFlags([&](int offset) { return offset < flags.size() && flags[offset] == u'1'; });
}

}  // namespace sorvane
