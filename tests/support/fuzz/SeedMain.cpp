// sorvane_fuzz_seeds FOLDER: writes, below FOLDER, a first corpus for the targets that read what the data links
// deliver, taken from a few days of invented racing.
#include <iostream>
#include <map>

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryDir>

#include "sorvane/foundation/Files.h"
#include "sorvane/import/FlashFiles.h"
#include "standin/racing/Feed.h"
#include "tests/support/fuzz/Inputs.h"

namespace sorvane::fuzz {
namespace {

constexpr int MaxSeedBytes = 8 * 1024;

// Whole records from the head of `records`, as many as fit into a seed.
Sjis HeadOf(SjisView records) {
  Sjis head;
  for (const SjisView record : SplitAfter(records, CrLf)) {
    if (head.size() + record.size() > MaxSeedBytes) break;
    head += record;
  }
  return head;
}

void WriteSeed(const QString& folder, int number, SjisView bytes) {
  WriteBytes(folder + '/' + QString::number(number), bytes);
}

}  // namespace

void WriteSeeds(const QString& corpus) {
  const QTemporaryDir world;
  const QDate today(2024, 6, 2);
  standin::PublishRacing({.firstDay = today.addDays(-3),
                          .centralVenues = 1,
                          .regionalVenues = 1,
                          .racesPerMeeting = 2,
                          .mishapFactor = 8,
                          .allOddsFrom = today},
                         QDateTime(today, QTime(15, 0)), world.path());
  int linkSeeds = 0;
  int flashSeeds = 0;
  QDirIterator files(world.path(), {"*.jvd"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    const Sjis records = ReadFile(path);
    const bool regional = path.contains("NVLink");
    for (const char setupMode : {0, 2}) {
      Sjis seed = Sjis::FromBytes(std::string(1, char(regional | setupMode)));
      seed += HeadOf(records);
      WriteSeed(corpus + "/link-records", ++linkSeeds, seed);
    }
    std::map<std::string, Sjis> flash;  // by type, in the order that the flash target takes them
    for (const SjisView record : SplitAfter(records, CrLf)) {
      if (IsFlashType(record.Left(2))) flash[std::string(record.Left(2).Bytes())] += record;
    }
    if (flash.empty()) continue;
    Sjis seed;
    for (const char* type : {"WE", "WH", "AV", "JC"}) {
      seed += HeadOf(flash[type]);
      seed += '\0';
    }
    WriteSeed(corpus + "/flash-files", ++flashSeeds, seed);
  }
  std::cout << linkSeeds << " link-records and " << flashSeeds << " flash-files seeds\n";
}

}  // namespace sorvane::fuzz

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  try {
    if (argc != 2) throw std::runtime_error("usage: sorvane_fuzz_seeds FOLDER");
    sorvane::fuzz::WriteSeeds(QString::fromLocal8Bit(argv[1]));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
