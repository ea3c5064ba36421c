#pragma once

#include <functional>
#include <map>
#include <string>

#include <QStringList>

#include "sorvane/foundation/RecordKind.h"
#include "sorvane/import/DataImport.h"
#include "sorvane/import/ImportMonitor.h"
#include "sorvane/import/ImportPlan.h"
#include "tests/support/world/LinkedSandbox.h"

namespace sorvane {

// Keeps what an import reports, never waits, and interrupts at a chosen moment.
class ScriptedMonitor : public ImportMonitor {
 public:
  // Asks to stop, once, at the `polls`-th question after the run log got `line`; `act` is called then.
  void StopAt(const QString& line, int polls, std::function<void()> act = {});

  void AddLogLine(const QString& line) override;
  bool ShouldStop() override;
  void ClearStop() override { stopping_ = false; }
  bool HasStatusLine() const override { return isSplash; }
  void SetStatusText(const QString& text) override { statusTexts << text; }
  void Wait(int milliseconds) override { waits << milliseconds; }

  bool isSplash = false;
  bool stopped = false;
  QStringList lines;
  QStringList statusTexts;
  QList<int> waits;

 private:
  QString trigger_;
  bool triggered_ = false;
  int pollsLeft_ = 0;
  bool stopping_ = false;
  std::function<void()> act_;
};

// Every stored record under its kind and key, and every day file under its name.
using StoreContents = std::map<std::string, std::string>;

// The first key under which the two differ; empty when they are equal.
std::string FirstDifference(const StoreContents& a, const StoreContents& b);

// A sandbox with both links and the ways in which tests drive them.
class ImportSandbox : public LinkedSandbox {
 public:
  DataImport& Link(LinkKind link) { return link == LinkKind::Central ? imports.central : imports.regional; }

  void RunSetup(LinkKind link);
  void RunDifferential(LinkKind link);
  // Sets all time stamps of both links.
  void SetTimestamps(const QString& stamp);

  // Lets the link deliver the records as one more file of the data spec, and gives its time stamp.
  QString Deliver(LinkKind link, const QString& dataSpec, SjisView records);
  // Delivers them and runs a differential import.
  void Import(LinkKind link, const QString& dataSpec, SjisView records);

  // A copy of the stored record; empty when there is none.
  Sjis Stored(RecordKind kind, SjisView key);
  StoreContents Contents();

  DataImports imports{services};
  ScriptedMonitor monitor;

 private:
  int deliveries_ = 0;
};

// Makes the sandbox `to` a copy of `from`, at the same time of day.
void CopySandbox(const ImportSandbox& from, ImportSandbox& to);

// Records made by hand: a head, then `fill` up to the CR LF.
Sjis MakeRecord(SjisView head, int length, char fill = '0');

inline constexpr SjisView TheRace = "202406010511";
// The head of a record of that type about TheRace.
Sjis RaceHeadOf(SjisView type, SjisView dataKubun = "7", SjisView makeDate = "20240601");
Sjis MakeRunner(int umaban, SjisView horseId, SjisView dataKubun = "7", SjisView makeDate = "20240601");
// A CD record of 2024-06-01 by which the code `oldCode` of the `kind` ("KS" for jockeys) becomes `newCode`.
Sjis CodeChange(SjisView kind, int oldCode, int newCode);

}  // namespace sorvane
