#include "standin/demo/Demo.h"

#include <cstdio>

#include "platform/IniFile.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/Monitor.h"
#include "sorvane/race/FactorTotals.h"
#include "sorvane/race/ReferenceTables.h"
#include "standin/install/Imports.h"
#include "standin/install/Installation.h"
#include "standin/racing/Feed.h"

namespace standin {
namespace {

using sorvane::LinkKind;

void Say(const char* text) {
  std::puts(text);
  std::fflush(stdout);
}

// The day on which the demo was first run, which fixes its world for good.
QDate OpeningDay(const QString& programFolder, QDate today) {
  const QString path = programFolder + "/demo.ini";
  platform::IniFile ini(path);
  const QDate stored = QDate::fromString(ini.ReadString("Demo", "OpeningDay"), Qt::ISODate);
  if (stored.isValid()) return stored;
  ini.WriteString("Demo", "OpeningDay", today.toString(Qt::ISODate));
  if (!ini.Save()) throw sorvane::FileError(path, ini.ErrorText());
  return today;
}

// Whatever the hour, the links stand at half past one: some of today's races are run, and the rest can be bet on.
std::vector<Race> PublishUpTo(QDate today, const QString& programFolder) {
  const QDate openingDay = OpeningDay(programFolder, today);
  const WorldOptions world{.firstDay = openingDay.addYears(-2),
                           .regionalVenues = 1,
                           .dailyCentralFrom = openingDay,
                           .allOddsFrom = today.addDays(-2),
                           .irregular = true,
                           .awkward = true};
  return PublishRacing(world, QDateTime(today, QTime(13, 30)), programFolder);
}

// An interrupted import is simply run again, for the regional link counts as set up only after both set-ups.
void ImportHistory(Installation& installation) {
  Say("Importing two years of it, this once.");
  for (const LinkKind link : {LinkKind::Central, LinkKind::Regional}) RunSetup(link, installation.services);
  for (const LinkKind link : {LinkKind::Central, LinkKind::Regional}) RunStartUp(link, installation.services);
}

// Totals the last two years for each factor that has no table yet. Every line is kept, however few its runs, so that
// nearly every runner has all its indices.
void MakeFactorTables(const sorvane::Services& services) {
  const sorvane::ReferenceTables tables(services);
  const QDate today = services.clock.Today();
  sorvane::FactorTotals totals(services, tables);
  sorvane::ProgressMonitor unwatched;
  for (const sorvane::Factor factor : sorvane::AllFactors) {
    if (sorvane::FileExists(tables.FactorPath(factor))) continue;
    const sorvane::TotalsConditions conditions{factor, {today.addYears(-2), today.addDays(-1)}, 6, 1};
    if (totals.Run(conditions, unwatched) != sorvane::Result::Ok) throw std::runtime_error("no race to total");
    sorvane::RewriteFile(tables.FactorPath(factor), sorvane::JoinLines(totals.Lines()));
    sorvane::RememberTableConditions(services.config, conditions);
    services.config.FacterSyukei.at(static_cast<int>(factor) - 1).SyukeiDataNum = "1";
  }
}

// An account that the user has changed stays.
void EnterAccount(const IpatAccount& account) {
  const auto stored = sorvane::ReadIpatAccount(1);
  if (stored && !stored->account.InetID.isEmpty()) return;
  const auto text = QString::fromStdString;
  const sorvane::_IpatAccount row{"デモ口座", text(account.inetId), text(account.kanyushaNo), text(account.anshoNo),
                                  text(account.parsNo)};
  if (!sorvane::WriteIpatAccount(1, {row, true})) throw std::runtime_error("the IPAT account could not be stored");
}

}  // namespace

Demo::Demo(const QString& programFolder) : uploadHost_(programFolder + "/Uploaded") {
  const platform::Clock clock;
  Say("Inventing racing up to tomorrow.");
  webHost_.Publish(PublishUpTo(clock.Today(), programFolder));
  ipat_.WriteSettings(programFolder);
  EnterAccount(ipat_.Account());

  Installation installation(programFolder, clock);
  sorvane::TConfig& config = installation.config;
  if (config.SetupKubunNAR != sorvane::SetupState::SetUp) ImportHistory(installation);
  MakeFactorTables(installation.services);
  config.MakerHost = config.PartnerHost = webHost_.Address();
  config.UploadHost = uploadHost_.Address();
  config.UploadUser = UploadHost::User;
  config.UploadPassword = UploadHost::Password;  // Sorvane protects it as it starts
  if (!config.SaveConfig()) throw std::runtime_error("the settings could not be saved");
}

}  // namespace standin
