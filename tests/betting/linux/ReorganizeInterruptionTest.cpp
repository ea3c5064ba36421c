#include <gtest/gtest.h>

#include "sorvane/betting/IpatUtility.h"
#include "sorvane/foundation/CommaList.h"
#include "sorvane/foundation/Files.h"
#include "tests/support/Sandbox.h"
#include "tests/support/linux/FileFaults.h"

namespace sorvane {
namespace {

const QString Legs(54, '0');
const QString Bet1 = "BETGATELOG001,20240601,0000,10:05,00,20240601,05,11,1,0," + Legs + ",0,1,ABC*****,1";
const QString Bet2 = "BETGATELOG001,20240601,0000,10:06,00,20240602,05,01,1,0," + Legs + ",0,3,ABC*****,1";
const QString Bet3 = "XRAKULOG001,20240601,0000,10:07,00,20240601,44,01,1,0," + Legs + ",0,2,ABC*****,1";

// Every line of the day files without its origin, by day file.
std::map<QString, QStringList> Books(const QString& folder) {
  std::map<QString, QStringList> books;
  for (const auto& [raceDate, kind] : {std::pair("20240601", DayFileKind::Central),
                                       {"20240602", DayFileKind::Central},
                                       {"20240601", DayFileKind::Regional}}) {
    const QString path = DayFilePath(folder, kind, raceDate);
    if (!FileExists(path)) continue;
    for (const Sjis& line : ReadLines(path)) books[path] << SplitCommaList(line.ToText()).mid(0, 15).join(',');
  }
  return books;
}

class ReorganizeInterruption : public testing::TestWithParam<Fault> {};

// A full disk fails every write from one moment on; the move is then run again, as once there is room.
TEST_P(ReorganizeInterruption, EveryBetEndsUpInTheBooksExactlyOnce) {
  const NoDiskWaits quick;
  for (int n = 1;; ++n) {
    Sandbox box;
    const QString folder = box.Path("TohyoLog");
    // Two equal bets that were both bought, in two requests.
    RewriteFile(folder + "/ipat240601100500.log", Sjis::FromText(Bet1 + "\r\n" + Bet1 + "\r\n" + Bet2 + "\r\n"));
    RewriteFile(folder + "/ipat240601100700.log", Sjis::FromText(Bet1 + "\r\n"));
    RewriteFile(folder + "/nar240601100600.log", Sjis::FromText(Bet3 + "\r\n"));
    const QString earlier = DayFilePath(folder, DayFileKind::Central, "20240601");
    RewriteFile(earlier, Sjis::FromText(Bet2 + "\r\n"));

    const bool interrupted = InterruptAt(n, GetParam(), folder, [&] { (void)ReorganizeBetLogs(folder, box.log); });
    ASSERT_EQ(ReorganizeBetLogs(folder, box.log), Result::Ok) << n;

    const auto books = Books(folder);
    ASSERT_EQ(books.size(), 3) << n;
    EXPECT_EQ(books.at(earlier), QStringList({Bet2, Bet1, Bet1, Bet1})) << n;
    EXPECT_EQ(books.at(DayFilePath(folder, DayFileKind::Central, "20240602")), QStringList(Bet2)) << n;
    EXPECT_EQ(books.at(DayFilePath(folder, DayFileKind::Regional, "20240601")), QStringList(Bet3)) << n;
    EXPECT_EQ(ListFiles(folder), QStringList()) << n;
    if (!interrupted) break;
  }
}

// The day files name the claimed logs as their lines' origins, so a claim that a power cut took back would have the
// log moved again under another name: its new name is flushed into the folder before any of it is read.
TEST(ReorganizeBetLogs, PutsTheClaimedNamesOnDiskBeforeReadingTheLogs) {
  Sandbox box;
  const QString folder = box.Path("TohyoLog");
  RewriteFile(folder + "/ipat240601100500.log", Sjis::FromText(Bet1 + "\r\n"));
  RewriteFile(folder + "/nar240601100600.log", Sjis::FromText(Bet3 + "\r\n"));
  const QStringList trace =
      TraceFileOperations(folder, [&] { ASSERT_EQ(ReorganizeBetLogs(folder, box.log), Result::Ok); });

  const auto isClaim = [](const QString& operation) {
    return operation.startsWith("rename ") && operation.contains(".claim-");
  };
  const auto lastClaim = std::find_if(trace.rbegin(), trace.rend(), isClaim).base();
  const auto firstRead = std::find_if(trace.begin(), trace.end(), [](const QString& operation) {
    return operation.startsWith("open ") && operation.contains(".claim-");
  });
  ASSERT_EQ(std::count_if(trace.begin(), trace.end(), isClaim), 2) << trace.join('\n').toStdString();
  ASSERT_LE(lastClaim, firstRead);
  EXPECT_NE(std::find(lastClaim, firstRead, "flush "), firstRead) << trace.join('\n').toStdString();
  // A month's folder that the move made is in its year's folder, and that in TohyoLog, before the logs are removed.
  const auto firstRemoval = std::find_if(trace.begin(), trace.end(),
                                         [](const QString& operation) { return operation.startsWith("remove "); });
  for (const char* made : {"flush ", "flush 2024"})
    EXPECT_NE(std::find(firstRead, firstRemoval, made), firstRemoval) << made;
}

INSTANTIATE_TEST_SUITE_P(AtEachOperation, ReorganizeInterruption,
                         testing::Values(Fault::Kill, Fault::FailFromThenOn, Fault::FailOnce),
                         [](const testing::TestParamInfo<Fault>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace sorvane
