#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include "platform/EndRequest.h"
#include "sorvane/betting/ui/FormBakenSimulation.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/ui/FormProgress.h"
#include "sorvane/foundation/ui/RightEdit.h"
#include "sorvane/race/ui/FormYosoFacterSyukei.h"
#include "tests/shell/Program.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/linux/FileFaults.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

enum class During { Nothing, StartUpImport, FactorTotals, BackTest };

// Whether the file at `path` holds `bytes`. Safe on any thread.
bool FileHolds(const std::string& path, std::string_view bytes) {
  std::ifstream file(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  return text.find(bytes) != std::string::npos;
}

// Opens 予想ファクター集計 and starts the jockey totals over a day from `firstDay`; `whileRunning` is posted just
// before, so that the job's own pumping of events is the first to see it.
void StartFactorTotals(Program& program, QDate firstDay, const std::function<void()>& whileRunning) {
  program.Action("actYosoFacterSyukei").trigger();
  auto& window = *program.Window().findChild<TfrmYosoFacterSyukei*>();
  ControlOf(window, "radKisyu").click();
  ControlOf<TRightEdit>(window, "edtYYYY1").setText(firstDay.toString("yyyy"));
  ControlOf<TRightEdit>(window, "edtMM1").setText(firstDay.toString("MM"));
  ControlOf<TRightEdit>(window, "edtDD1").setText(firstDay.toString("dd"));
  ControlOf<TRightEdit>(window, "edtDataNum").setText("1");
  QTimer::singleShot(0, whileRunning);
  ControlOf(window, "btnExecute").click();
}

// Raises SIGTERM as soon as a progress window that is shown moves its bar past 0: the signal comes while the job
// runs, and however fast the job is, before it ends.
class RaiseOnProgress : public QObject {
 public:
  RaiseOnProgress() { QCoreApplication::instance()->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* progress = qobject_cast<TfrmProgress*>(watched);
    auto* bar = progress ? progress->findChild<QProgressBar*>() : nullptr;
    if (!bar) return false;
    QCoreApplication::instance()->removeEventFilter(this);
    connect(bar, &QProgressBar::valueChanged, this, [this](int value) {
      if (value <= 0 || raised_) return;
      raised_ = true;
      raise(SIGTERM);
    });
    return false;
  }

 private:
  bool raised_ = false;
};

// SIGTERM ends the program as its window's close does: exit code 0, the settings saved, the day log whole; a job that
// runs stops as at its Stop button. Each case runs in a child process, since the request holds for the whole process.
class EndRequest : public testing::TestWithParam<During>, public ImportedSandbox {
 protected:
  // The day log of the program's run, named by the day it started.
  QString DayLogPath() const { return Path("Log/Log" + clock.Today().toString("yyyyMMdd") + ".txt"); }

  // Runs the program in a child until the request has closed it; the child's exit code tells how far it came.
  int RunUntilTheEnd() {
    if (GetParam() == During::StartUpImport) {  // a week of racing to catch up on
      SetLink(LinkKind::Central, "LogCalls", "1");
      clock.now = clock.now.addDays(7);
      Publish();
    }
    const int status = ChildStatus([this] {
      BoxAnswerer user;
      Program program(*this);
      platform::OnEndRequest([&program] { program.Window().EndOnRequest(); });
      if (GetParam() == During::StartUpImport) {
        // The signal comes from outside, as from a terminal, once the day log tells that the central link's stored
        // data are being imported.
        const std::string dayLog = DayLogPath().toStdString();
        const Sjis reading = Sjis::FromText("中央競馬の蓄積情報データインポート");
        const QString settings = Path("sorvane.ini");
        std::jthread outside([dayLog, reading, settings](const std::stop_token& stop) {
          while (!stop.stop_requested() && !FileHolds(dayLog, reading.Bytes())) std::this_thread::yield();
          if (stop.stop_requested()) return;
          QFile::remove(settings);  // whatever is there afterwards, the end saved
          kill(getpid(), SIGTERM);
        });
        const bool up = program.Start();
        // As the program's main does: a request during the start-up ends the run once the start-up has stopped.
        if (!platform::EndRequested()) _exit(4);
        if (up) program.End();
        _exit(0);
      }
      if (!program.Start()) _exit(2);
      bool closed = false;
      QObject::connect(&program.Window(), &TfrmMain::Closed, [&closed] { closed = true; });
      QFile::remove(Path("sorvane.ini"));  // whatever is there afterwards, the end saved

      if (GetParam() == During::FactorTotals) {
        StartFactorTotals(program, world.firstDay, [] { raise(SIGTERM); });
      } else if (GetParam() == During::BackTest) {
        program.Action("actBakenSimulationShow").trigger();
        auto& window = *program.Window().findChild<TfrmBakenSimulation*>();
        ControlOf<QComboBox>(window, "cboTohyoArea").setCurrentIndex(1);
        ControlOf<QComboBox>(window, "cboKakeshiki").setCurrentIndex(1);
        ControlOf<QLineEdit>(window, "edtRank1_2").setText("3");
        ControlOf<QLineEdit>(window, "edtHaibunKingaku").setText("100");
        // Once the races are listed and the first is being run.
        const RaiseOnProgress raiser;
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
  const QString dayLog = ReadFile(DayLogPath()).ToText();
  EXPECT_TRUE(dayLog.contains("[メインフォーム] 終了要求を受けました")) << dayLog.toStdString();
  EXPECT_TRUE(dayLog.endsWith("[メインフォーム] 終了\r\n")) << dayLog.right(300).toStdString();
  if (GetParam() == During::StartUpImport) {
    // The import stopped as at its Stop button: each download that was under way, or came after, was cancelled.
    EXPECT_TRUE(LinkCalls(LinkKind::Central).contains("Cancel"))
        << LinkCalls(LinkKind::Central).join(", ").toStdString();
  }
  if (GetParam() == During::BackTest) {
    // The back-test stopped before its end, which saves its log.
    EXPECT_EQ(QDir(Path("Log")).entryList({"シミュレーションログ*"}), QStringList());
  }
}

std::string NameOf(const testing::TestParamInfo<During>& info) {
  constexpr const char* Names[]{"Idle", "StartUpImport", "FactorTotals", "BackTest"};
  return Names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(While, EndRequest,
                         testing::Values(During::Nothing, During::StartUpImport, During::FactorTotals,
                                         During::BackTest),
                         NameOf);

// A display that goes away ends the program as its close does, idle or under a long job that can no longer stop: exit
// code 0, the settings saved and the close in the day log. Qt tells the loss by its notice, which the window system's
// loss is made to send here; ending a real X server under the program gives the same.
class LostDisplay : public testing::TestWithParam<bool>, public ImportedSandbox {};

TEST_P(LostDisplay, EndsTheProgramAsItsCloseDoes) {
  const bool underAJob = GetParam();
  const QString dayLogPath = Path("Log/Log" + clock.Today().toString("yyyyMMdd") + ".txt");
  const int status = ChildStatus([this, underAJob] {
    BoxAnswerer user;
    Program program(*this);
    platform::OnDisplayLost([&program] { program.Window().ShutDownWithoutDisplay(); });
    if (!program.Start()) _exit(2);
    QFile::remove(Path("sorvane.ini"));  // whatever is there afterwards, the end saved
    const auto loseTheDisplay = [] { qWarning("The X11 connection broke (error 1). Did the X11 server die?"); };
    if (underAJob) {
      StartFactorTotals(program, world.firstDay, loseTheDisplay);
    } else {
      QTimer::singleShot(0, loseTheDisplay);
    }
    QTest::qWait(5000);
    _exit(3);  // the loss did not end the program
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(QFile::exists(Path("sorvane.ini")));
  const QString dayLog = ReadFile(dayLogPath).ToText();
  const qsizetype lost = dayLog.indexOf("[メインフォーム] 画面が失われました");
  EXPECT_GE(lost, 0) << dayLog.right(300).toStdString();
  if (underAJob) {
    EXPECT_GT(dayLog.indexOf("[予想ファクター集計] 終了"), lost);  // closed, which stores its choices
  }
  EXPECT_TRUE(dayLog.endsWith("[メインフォーム] 終了\r\n")) << dayLog.right(300).toStdString();
}

INSTANTIATE_TEST_SUITE_P(While, LostDisplay, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "UnderAJob" : "Idle"; });

// The file's bytes; none while it is not there.
QByteArray BytesOf(const QString& path) {
  if (!FileExists(path)) return {};
  const Sjis bytes = ReadFile(path);
  return {bytes.data(), bytes.size()};
}

// A start-up that is killed keeps in its day log every line written before the kill but the one in hand, and the next
// start goes on in the same file.
TEST(KilledStartUp, KeepsEachDayLogLineWrittenBeforeTheKill) {
  const auto startAWeekOn = [](ImportedSandbox& sandbox) {
    sandbox.clock.now = sandbox.clock.now.addDays(7);
    sandbox.Publish();
    return sandbox.Path("Log/Log" + sandbox.clock.Today().toString("yyyyMMdd") + ".txt");
  };
  const auto run = [](ImportedSandbox& sandbox) {
    return [&sandbox] {
      BoxAnswerer user;
      Program program(sandbox);
      if (program.Start()) program.End();
    };
  };
  ImportedSandbox undisturbed;
  const QString undisturbedLog = startAWeekOn(undisturbed);
  ASSERT_EQ(ChildStatus(run(undisturbed)), 0);
  const QByteArray whole = BytesOf(undisturbedLog);
  const QList<QByteArray> lines = whole.split('\n');
  ASSERT_GT(lines.size(), 10);

  for (const unsigned seed : {1U, 2U, 3U}) {
    std::mt19937 random(seed);
    const int after = std::uniform_int_distribution(1, static_cast<int>(lines.size()) / 2)(random);
    SCOPED_TRACE(testing::Message() << "seed " << seed << ": killed after " << after << " lines");
    ImportedSandbox sandbox;
    const QString dayLog = startAWeekOn(sandbox);
    const pid_t child = fork();
    if (child == 0) {
      run(sandbox)();
      _exit(0);
    }
    ASSERT_GT(child, 0);
    while (BytesOf(dayLog).count('\n') < after) std::this_thread::yield();
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QByteArray left = BytesOf(dayLog);
    EXPECT_LT(left.size(), whole.size());  // the kill met the start-up, which had written the lines as it went
    // Each line is the undisturbed run's, and a line cut by the kill is the start of one.
    ASSERT_GE(left.count('\n'), after);
    EXPECT_TRUE(whole.startsWith(left)) << left.right(200).toStdString();

    ASSERT_EQ(ChildStatus(run(sandbox)), 0);
    EXPECT_TRUE(BytesOf(dayLog).startsWith(left));
  }
}

}  // namespace
}  // namespace sorvane
