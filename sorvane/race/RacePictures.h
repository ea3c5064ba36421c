#pragma once

#include <QStringList>

#include "sorvane/foundation/Services.h"
#include "sorvane/foundation/Sjis.h"

namespace sorvane {

class TRace;
struct DataImports;
struct RaceKey;

// Finds the picture files of courses and silks, and has the data links supply those that they can.
class RacePictures {
 public:
  RacePictures(const Services& services, DataImports& imports) : services_(services), imports_(imports) {}

  // The course as the race's link gives it, else as it was last stored; empty when there is no picture.
  QString CoursePicture(const RaceKey& race, int trackCode, int kyori) const;

  // One file for each runner: its silks, else the default picture, else none. Regional silks that no link can draw
  // are noted in the day's missing-silk log.
  QStringList SilkPictures(const TRace& race) const;

 private:
  bool IsCentralUsable(const QString& leastVersion) const;
  QString SilkPath(SjisView fukushoku) const;
  void EnsureDefaultSilks() const;
  void FetchCentralSilks(SjisView fukushoku) const;
  void FetchRegionalSilks(SjisView fukushoku) const;
  void LogMissingSilks(std::vector<Sjis> lines) const;

  const Services services_;
  DataImports& imports_;
};

}  // namespace sorvane
