#include <QProcess>

#include "tests/betgate/ui/Library.h"

namespace betgate {
namespace {

QString OutputOf(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  process.waitForFinished(-1);
  EXPECT_EQ(std::pair(process.exitStatus(), process.exitCode()), std::pair(QProcess::NormalExit, 0))
      << process.readAllStandardError().toStdString();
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
