/*
 * Runs the preload against a sandboxed central link that logs its calls, and judges it by that log
 * and the exit code. The day comes from the sandbox's clock: on its Saturday five data specs are
 * opened in a fixed order, a day later the control is only made. The code is 33 in both cases,
 * even after failed opens, and 999 once the link is uninstalled.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "sorvanservice/Preload.h"
#include "tests/support/world/LinkedSandbox.h"

namespace sorvanservice {
namespace {

using sorvane::LinkKind;
using testing::ElementsAre;

class Preload : public testing::Test, protected sorvane::LinkedSandbox {
 protected:
  Preload() { SetLink(LinkKind::Central, "LogCalls", "1"); }

  int Run() const {
    return RunPreload([this] { return platform::CreateDataLink(platform::JVLinkIdentifier, config.ProgramFolder); },
                      clock.Now());
  }
  QStringList Calls(const QString& operation) const { return LinkCalls(LinkKind::Central).filter(operation); }
};

TEST_F(Preload, DownloadsTheWeekOfEveryDataSpecOnASaturdayWhateverFails) {
  FolderOf(LinkKind::Central).WriteStored("SLOP", "HCVM2024053120240531120000", "HC\r\n");
  SetLink(LinkKind::Central, "DownloadPolls", "2");
  SetAnswer(LinkKind::Central, "Open", "-301,throw:broken,ok");
  EXPECT_EQ(Run(), 33);
  EXPECT_THAT(Calls("Open"),
              ElementsAre("Open TOKU 20240525090500 1", "Open BLOD 20240525090500 1", "Open MING 20240525090500 1",
                          "Open SLOP 20240525090500 1", "Open YSCH 20240525090500 1"));
  // Two in all, not two for each open: DownloadPolls is 2, and the test stores a file for SLOP
  // alone.
  EXPECT_EQ(Calls("Status").size(), 2);
  // As many as the opens, so the refused one and the one that threw are closed too.
  EXPECT_EQ(Calls("Close").size(), 5);
  // One after the control is made, one before each open, and one more after the open that threw.
  EXPECT_EQ(Calls("Init SA561092/SD470385/SORVANE/Ver.1.0.0").size(), 7);
}

TEST_F(Preload, InitialisesTheControlOnceMadeAndBeforeEachOpen) {
  EXPECT_EQ(Run(), 33);
  QStringList calls;
  // Keeps the first two words, so "Open TOKU 20240525090500 1" becomes "Open TOKU" and the start
  // time does not matter here.
  for (const QString& call : Calls("")) calls << call.section(' ', 0, 1);
  calls = calls.filter(QRegularExpression("^(Init|Open|Close)"));
  QStringList expected{"Init SA561092/SD470385/SORVANE/Ver.1.0.0"};
  for (const char* dataSpec : {"TOKU", "BLOD", "MING", "SLOP", "YSCH"})
    expected << "Init SA561092/SD470385/SORVANE/Ver.1.0.0" << QString("Open ") + dataSpec << "Close";
  EXPECT_EQ(calls, expected);
}

TEST_F(Preload, OnlyProvesTheControlOnOtherDays) {
  clock.now = clock.now.addDays(1);
  EXPECT_EQ(Run(), 33);
  // Not even Init is logged, so making the control is enough for 33.
  EXPECT_THAT(Calls(""), testing::IsEmpty());
  Uninstall(LinkKind::Central);
  EXPECT_EQ(Run(), 999);
}

TEST_F(Preload, TheProgramEndsWithItsExitCode) {
  const QString program = Path(QString(SERVICE_PROGRAM).section('/', -1));
  ASSERT_TRUE(QFile::copy(SERVICE_PROGRAM, program));
  EXPECT_EQ(QProcess::execute(program, {}), 33);
  // 999 % 256 is 231, the other value accepted.
  Uninstall(LinkKind::Central);
  // Linux keeps one byte of it.
  EXPECT_THAT(QProcess::execute(program, {}), testing::AnyOf(999, 999 % 256));
}

}  // namespace
}  // namespace sorvanservice
