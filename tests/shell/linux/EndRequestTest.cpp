#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "platform/EndRequest.h"
#include "sorvane/betting/ui/FormBakenSimulation.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/ui/RightEdit.h"
#include "sorvane/race/ui/FormYosoFacterSyukei.h"
#include "tests/shell/Program.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/linux/FileFaults.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

enum class During { Nothing, FactorTotals, BackTest };

// SIGTERM ends the program as its window's close does: exit code 0, the settings saved, the day log whole; a job that
// runs stops as at its Stop button. Each case runs in a child process, since the request holds for the whole process.
class EndRequest : public testing::TestWithParam<During>, public ImportedSandbox {
 protected:
  // Runs the program in a child until the request has closed it; the child's exit code tells how far it came.
  int RunUntilTheEnd() {
    const int status = ChildStatus([this] {
      BoxAnswerer user;
      Program program(*this);
      if (!program.Start()) _exit(2);
      bool closed = false;
      QObject::connect(&program.Window(), &TfrmMain::Closed, [&closed] { closed = true; });
      platform::OnEndRequest([&program] { program.Window().EndOnRequest(); });
      QFile::remove(Path("sorvane.ini"));  // whatever is there afterwards, the end saved

      if (GetParam() == During::FactorTotals) {
        program.Action("actYosoFacterSyukei").trigger();
        auto& window = *program.Window().findChild<TfrmYosoFacterSyukei*>();
        ControlOf(window, "radKisyu").click();
        ControlOf<TRightEdit>(window, "edtYYYY1").setText(world.firstDay.toString("yyyy"));
        ControlOf<TRightEdit>(window, "edtMM1").setText(world.firstDay.toString("MM"));
        ControlOf<TRightEdit>(window, "edtDD1").setText(world.firstDay.toString("dd"));
        ControlOf<TRightEdit>(window, "edtDataNum").setText("1");
        // The signal comes while the job runs, so it is the job's pumping of events that sees it first.
        QTimer::singleShot(0, [] { raise(SIGTERM); });
        ControlOf(window, "btnExecute").click();
      } else if (GetParam() == During::BackTest) {
        program.Action("actBakenSimulationShow").trigger();
        auto& window = *program.Window().findChild<TfrmBakenSimulation*>();
        ControlOf<QComboBox>(window, "cboTohyoArea").setCurrentIndex(1);
        ControlOf<QComboBox>(window, "cboKakeshiki").setCurrentIndex(1);
        ControlOf<QLineEdit>(window, "edtRank1_2").setText("3");
        ControlOf<QLineEdit>(window, "edtHaibunKingaku").setText("100");
        QTimer::singleShot(0, [] { raise(SIGTERM); });
        ControlOf(window, "btnSimulate").click();
      } else {
        raise(SIGTERM);
      }
      if (!QTest::qWaitFor([&closed] { return closed; }, 5000)) _exit(3);
      program.End();
      _exit(0);
    });
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_P(EndRequest, EndsTheProgramAsItsCloseDoes) {
  EXPECT_EQ(RunUntilTheEnd(), 0);
  EXPECT_TRUE(QFile::exists(Path("sorvane.ini")));
  const QString dayLog = ReadFile(log.LogFileName()).ToText();
  EXPECT_TRUE(dayLog.contains("[メインフォーム] 終了要求を受けました")) << dayLog.toStdString();
  EXPECT_TRUE(dayLog.endsWith("[メインフォーム] 終了\r\n")) << dayLog.right(300).toStdString();
}

std::string NameOf(const testing::TestParamInfo<During>& info) {
  constexpr const char* Names[]{"Idle", "FactorTotals", "BackTest"};
  return Names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(While, EndRequest, testing::Values(During::Nothing, During::FactorTotals, During::BackTest),
                         NameOf);

}  // namespace
}  // namespace sorvane
