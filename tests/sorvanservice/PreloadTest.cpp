#include <gmock/gmock.h>

#include <QFile>
#include <QProcess>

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
  EXPECT_EQ(Calls("Status").size(), 2);
  EXPECT_EQ(Calls("Close").size(), 5);
  EXPECT_EQ(Calls("Init SA561092/SD470385/SORVANE/Ver.1.0.0").size(), 6);
}

TEST_F(Preload, OnlyProvesTheControlOnOtherDays) {
  clock.now = clock.now.addDays(1);
  EXPECT_EQ(Run(), 33);
  EXPECT_THAT(Calls(""), testing::IsEmpty());
  Uninstall(LinkKind::Central);
  EXPECT_EQ(Run(), 999);
}

TEST_F(Preload, TheProgramEndsWithItsExitCode) {
  const QString program = Path(QString(SERVICE_PROGRAM).section('/', -1));
  ASSERT_TRUE(QFile::copy(SERVICE_PROGRAM, program));
  EXPECT_EQ(QProcess::execute(program, {}), 33);
  Uninstall(LinkKind::Central);
  // Linux keeps one byte of it.
  EXPECT_THAT(QProcess::execute(program, {}), testing::AnyOf(999, 999 % 256));
}

}  // namespace
}  // namespace sorvanservice
