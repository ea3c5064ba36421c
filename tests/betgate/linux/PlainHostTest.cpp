#include <QProcess>

#include "tests/betgate/ui/Library.h"

namespace betgate {
namespace {

// Far beyond any run, also under the sanitizers: it is there to end a host whose call never returns.
constexpr int WatchdogMSec = 120'000;

// What the host printed, also when the watchdog had to end it.

QString OutputOf(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(WatchdogMSec)) {
    ADD_FAILURE() << "a call never returned";
    process.kill();
    process.waitForFinished(-1);
  } else {
    EXPECT_EQ(std::pair(process.exitStatus(), process.exitCode()), std::pair(QProcess::NormalExit, 0))
        << process.readAllStandardError().toStdString();
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

class PlainHost : public Library {
 protected:
  QString Run(const QStringList& automaticFlags) {
    const QStringList arguments{codes.inetId.c_str(), codes.kanyushaNo.c_str(), codes.anshoNo.c_str(),
                                codes.parsNo.c_str(), TestBet{}.Line()};
    return OutputOf(desk.Folder() + "/betgate_plain_host", arguments + automaticFlags, environment);
  }

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(PlainHost, GetsWindowsWithoutAnApplicationOfItsOwn) { EXPECT_EQ(Run({"1", "1"}), "0 100 0;0 100 0;"); }

TEST_F(PlainHost, WithoutAScreenBetsOnlyWhenNobodyHasToConfirm) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(variable);
  EXPECT_EQ(Run({"0", "1"}), "-999 0 1;0 100 0;");
  EXPECT_EQ(ipat.Ledger().size(), 1);
}

// A window made on any other thread than that of the first call would be black, take no input and never close.
TEST_F(PlainHost, ShowsNoWindowOnAnotherThreadThanThatOfTheFirstCall) {
  // There, a confirmation that needs the user fails at once, and an automatic one agrees without being shown.
  EXPECT_EQ(Run({"1", "t0", "t1"}), "0 100 0;-999 0 1;0 100 0;");
  EXPECT_EQ(ipat.Ledger().size(), 2);
  EXPECT_THAT(desk.SavedLog(), Says("画面を表示する呼び出しは、最初の呼び出しと同じスレッドから行って下さい"));
}

TEST(Exports, AreTheSevenFunctionsAndNothingElse) {
  const QString symbols = OutputOf("nm", {"-Dj", "--defined-only", sorvane::IpatDesk::Folder() + "/libbetgate.so"},
                                   QProcessEnvironment::systemEnvironment());
  EXPECT_THAT(symbols.split('\n', Qt::SkipEmptyParts),
              testing::UnorderedElementsAre("IPATBet", "IPATDLLExecWin5BetRetry", "IPATDLLExecWin5BetAutoRetry",
                                            "IPATDLLGetZandaka", "IPATDLLBrowseShokai", "IPATDLLSokuPatNyukin",
                                            "IPATDLLGetErrorCaption"));
}

}  // namespace
}  // namespace betgate
