#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include <QDir>
#include <QWidget>

#include "sorvane/betting/BetLog.h"
#include "sorvane/betting/ClassTohyoKaime.h"
#include "sorvane/betting/PendingBets.h"
#include "sorvane/betting/ui/IpatBridge.h"
#include "sorvane/foundation/CommaList.h"
#include "sorvane/foundation/Files.h"
#include "tests/platform/OwnUserFolder.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ipat/IpatDesk.h"
#include "tests/support/linux/FileFaults.h"

namespace sorvane {
namespace {

const QString MaybeBought = "購入されたか不明な買い目 : ";

using enum Kakeshiki;
using standin::IpatStep;

// A vote of 60 lines, 50 and 10 in two requests, with stakes that differ from line to line.
std::vector<BetLine> SixtyLines() {
  std::vector<BetLine> lines;
  for (int horse = 1; horse <= 18; ++horse) lines.push_back({SingleBet(Tansho, {horse}), 100 * (1 + horse % 3)});
  for (int horse = 1; horse <= 18; ++horse) lines.push_back({SingleBet(Fukusho, {horse}), 100});
  for (int first = 1; lines.size() < 60; ++first) {
    for (int second = first + 1; second <= 18 && lines.size() < 60; ++second)
      lines.push_back({SingleBet(Umaren, {first, second}), 200});
  }
  return lines;
}

// The program is killed while it waits for the answer to an order to buy, which the stand-in IPAT has carried out.
// The next start tells exactly the lines that IPAT sold and the bet log lacks, and nothing is sent twice.
class KilledVote : public testing::TestWithParam<unsigned>, protected Sandbox {
 protected:
  KilledVote() { ipat.EnterAccount(config); }

  // Votes in a child process, which the stand-in kills while the answer to the order of request `killedAt` is awaited,
  // `delay` after it carried the order out.
  void VoteAndDie(int killedAt, std::chrono::microseconds delay) {
    std::atomic<pid_t> child = 0;
    ipat.server.Intercept(
        IpatStep::Execute,
        [&child, delay] {
          std::this_thread::sleep_for(delay);
          kill(child.load(), SIGKILL);
        },
        killedAt);
    child = fork();
    if (child == 0) {
      QWidget window;
      TTohyoKaime tohyo(services);
      tohyo.TohyoIPAT(race, lines, [&](SjisView request) { return IpatBetBridge(services.config, window, request); });
      _exit(0);
    }
    ASSERT_GT(child.load(), 0);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the vote ended before the kill";
  }

  // The told text of each line that the stand-in sold, in the order of the vote, since it had sold `before`.
  QStringList Sold(std::size_t before = 0) const {
    QStringList sold;
    const std::vector<standin::IpatBet> ledger = ipat.server.Ledger();
    for (const standin::IpatBet& bet : std::span(ledger).subspan(before)) {
      const BetLine& line = lines.at(sold.size());
      EXPECT_EQ(bet.type, static_cast<int>(line.bet.type));
      EXPECT_EQ(bet.stake, line.stake);
      sold << BetLineText(race, line);
    }
    return sold;
  }

  // The told text of each line of the bet logs, in the order of the vote.
  QStringList Logged() const {
    QStringList logged;
    for (const QString& name : ListFiles(Path("TohyoLog"))) {
      if (!name.startsWith("ipat")) continue;
      for (const Sjis& entry : ReadLines(Path("TohyoLog/" + name))) {
        const BetLine& line = lines.at(logged.size());
        EXPECT_EQ(SplitCommaList(entry.ToText())[BetLogField::LegFlags],
                  CentralLineText(race, line)[CentralBetLine::LegFlags.All()].ToText());
        logged << BetLineText(race, line);
      }
    }
    return logged;
  }

  platform::OwnUserFolder userFolder;
  IpatDesk ipat;
  const RaceKey race{clock.Today(), 5, 11};
  const std::vector<BetLine> lines = SixtyLines();
};

TEST_P(KilledVote, TheNextStartTellsWhatWasSoldAndNotLoggedAndSendsNothingAgain) {
  std::mt19937 random(GetParam());
  const int killedAt = std::uniform_int_distribution(0, 1)(random);
  const std::chrono::microseconds delay(std::uniform_int_distribution(0, 20'000)(random));
  SCOPED_TRACE(testing::Message() << "killed at request " << killedAt << ", " << delay.count() << " µs on");
  ASSERT_NO_FATAL_FAILURE(VoteAndDie(killedAt, delay));

  const QStringList sold = Sold();
  const QStringList logged = Logged();
  ASSERT_EQ(sold.size(), killedAt == 0 ? 50 : 60);
  ASSERT_EQ(logged, sold.mid(0, killedAt * 50)) << "what was logged was sold before";
  const QStringList lost = sold.mid(logged.size());

  const int executed = ipat.server.RequestCount(IpatStep::Execute);
  const qsizetype dayLogSeen = log.Lines().size();
  EXPECT_EQ(TellLeftPending(services), lost.size());
  const QStringList dayLog = log.Lines().mid(dayLogSeen);
  QStringList toldInDayLog;
  for (const QString& line : dayLog) {
    if (const qsizetype at = line.indexOf("購入されたか不明な買い目 : "); at >= 0)
      toldInDayLog << line.mid(at + QString("購入されたか不明な買い目 : ").size());
  }
  EXPECT_EQ(toldInDayLog, lost);
  ASSERT_EQ(messenger.shown.size(), 1);
  const QString told = messenger.shown.first();
  EXPECT_TRUE(told.contains("ＩＰＡＴの照会メニューで購入されたかどうかをご確認下さい")) << told.toStdString();
  for (const QString& line : lost.mid(0, 30)) EXPECT_TRUE(told.contains(line)) << line.toStdString();
  for (const QString& line : logged) EXPECT_FALSE(told.contains(line + "\r")) << line.toStdString();

  // Told once, and never sent again.
  messenger.shown.clear();
  EXPECT_EQ(TellLeftPending(services), 0);
  EXPECT_TRUE(messenger.shown.isEmpty());
  EXPECT_EQ(ipat.server.RequestCount(IpatStep::Execute), executed);
  EXPECT_EQ(ipat.server.Ledger().size(), std::size_t(sold.size()));
}

INSTANTIATE_TEST_SUITE_P(Seeded, KilledVote, testing::Range(1U, 9U));

// Killed at each file operation of the vote in turn, the program loses no line that IPAT sold: each is in the bet log
// or told at the next start, and none is both.
class KilledVoteAtEachFileOperation : public KilledVote {};

TEST_F(KilledVoteAtEachFileOperation, LosesNoLineThatWasSold) {
#if defined(__SANITIZE_ADDRESS__)
  // Each child is forked right after the last one was killed, while a thread of the stand-in IPAT in this process may
  // still be tearing down that child's connection; the address sanitizer's allocator, unlike the system's, is not
  // made ready for a fork, so a child forked then can wait for ever on a lock that the thread held.
  GTEST_SKIP() << "forks while the stand-in's threads may allocate, which the address sanitizer cannot survive";
#endif
  const NoDiskWaits quickly;
  int n = 1;
  for (;; ++n) {
    SCOPED_TRACE(testing::Message() << "killed at file operation " << n);
    QDir(Path("TohyoLog")).removeRecursively();
    QDir(Path("Temp")).removeRecursively();
    const std::size_t soldBefore = ipat.server.Ledger().size();
    const bool killed = InterruptAt(n, Fault::Kill, Path("."), [&] {
      QWidget window;
      TTohyoKaime tohyo(services);
      tohyo.TohyoIPAT(race, lines, [&](SjisView request) { return IpatBetBridge(services.config, window, request); });
    });
    QStringList sold = Sold(soldBefore);
    messenger.shown.clear();
    const qsizetype dayLogSeen = log.Lines().size();
    TellLeftPending(services);
    const QStringList logged = Logged();
    EXPECT_EQ(logged, sold.mid(0, logged.size())) << "what was logged was sold before";
    for (const QString& line : log.Lines().mid(dayLogSeen)) {
      const qsizetype at = line.indexOf(MaybeBought);
      if (at < 0) continue;
      const QString told = line.mid(at + MaybeBought.size());
      EXPECT_FALSE(logged.contains(told)) << told.toStdString();
      sold.removeOne(told);
    }
    EXPECT_EQ(sold.mid(logged.size()), QStringList()) << "sold, neither logged nor told";
    if (!killed) break;
  }
  EXPECT_GT(n, 20) << "the vote does so few file operations";
}

}  // namespace
}  // namespace sorvane
