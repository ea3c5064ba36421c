/*
 * Runs an import with a RunLog as its monitor and then judges it by the text of that log alone, so
 * the checks depend on the exact wording of the import's messages. A run that fails its check
 * throws with the end of the log.
 */
#include "standin/install/Imports.h"

#include <stdexcept>

#include <QStringList>

#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/import/DataImport.h"
#include "sorvane/import/ImportMonitor.h"
#include "sorvane/import/ImportPlan.h"

namespace standin {
namespace {

using sorvane::LinkKind;

// Keeps the run's log, and never waits: nobody has to read a message meanwhile.
class RunLog : public sorvane::ImportMonitor {
 public:
  void AddLogLine(const QString& line) override { lines_.append(line); }
  void Wait(int /*milliseconds*/) override {}

  // Every data spec has to end with one of the two lines of success, and a manual run with `lastLine`.
  void Check(const QString& lastLine = {}) const {
    // Each data spec logs one heading, found by a part of its text, and success adds one whole
    // line: 3 headings need 3 such lines. A log with none at all fails too.
    const qsizetype done = lines_.count("全件DBに反映されました") + lines_.count("新規データはありません");
    const bool ended = lastLine.isEmpty() || lines_.endsWith(lastLine);
    if (ended && done > 0 && done == lines_.filter("データ種別：").size()) return;
    const QStringList tail = lines_.mid(lines_.size() - 20);
    throw std::runtime_error("the import failed:\n" + tail.join('\n').toStdString());
  }

 private:
  QStringList lines_;
};

void Run(LinkKind link, const sorvane::Services& services, const sorvane::ImportPlan& plan) {
  RunLog log;
  sorvane::DataImport(link, services).RunImport(plan, log);
  log.Check(sorvane::TraitsOf(link).runEnd);
}

}  // namespace

void RunSetup(LinkKind link, const sorvane::Services& services) {
  const bool central = link == LinkKind::Central;
  const QString fromTime = QString::number(sorvane::TraitsOf(link).firstYear) + "0101000000";
  const sorvane::_ImportPara para{central ? "RACEDIFNBLDN" : "RACEDIFN", fromTime, platform::DataLink::Option::Setup};
  // Run throws on a failed check, so the link is marked as set up only after a good run.
  Run(link, services, {sorvane::ImportMode::Setup, {para}});
  (central ? services.config.SetupKubunJRA : services.config.SetupKubunNAR) = sorvane::SetupState::SetUp;
}

void RunDifferential(LinkKind link, const sorvane::Services& services) {
  Run(link, services, {sorvane::ImportMode::Differential, sorvane::SabunParams(link)});
}

void RunStartUp(LinkKind link, const sorvane::Services& services) {
  RunLog log;
  sorvane::DataImport(link, services).ImportAtStartUp(log, false);
  log.Check();
}

}  // namespace standin
