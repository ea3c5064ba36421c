#include <gmock/gmock.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/DataLink.h"
#include "sorvane/foundation/Files.h"
#include "tests/shell/Program.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

// On Linux the cache is deleted, sub-folders and all, and put in no trash: where a desktop has none, the files would
// land in the working folder, and the deletion would be reported as done.
TEST(CacheDeletion, DeletesTheFilesAndPutsNothingInATrash) {
  ImportedSandbox sandbox(3);
  BoxAnswerer user;
  const QTemporaryDir elsewhere;
  const QString savePath =
      platform::CreateDataLink(platform::JVLinkIdentifier, sandbox.config.ProgramFolder)->SavePath();
  EnsureFile(savePath + "/cache/file");
  EnsureFile(savePath + "/data/2024/RACE.jvd");
  qputenv("XDG_DATA_HOME", elsewhere.filePath("share").toUtf8());
  const QString working = QDir::currentPath();
  QDir::setCurrent(elsewhere.path());

  Program program(sandbox);
  ASSERT_TRUE(program.Start());
  program.Action("actJVDeleteCache").trigger();
  program.End();
  QDir::setCurrent(working);
  qunsetenv("XDG_DATA_HOME");

  EXPECT_EQ(user.shown.last(), "JV-Linkキャッシュファイルの削除完了");
  EXPECT_TRUE(QDir(savePath + "/data").isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  EXPECT_TRUE(QDir(savePath + "/cache").isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  EXPECT_THAT(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              testing::IsEmpty());
}

}  // namespace
}  // namespace sorvane
