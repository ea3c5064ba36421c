#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/SafeFile.h"
#include "platform/UserValues.h"
#include "tests/platform/OwnUserFolder.h"

namespace platform {
namespace {

// A replaced file keeps who may read it; a new one gets what the system gives new files.
TEST(SafeFile, AReplacedFileKeepsItsRights) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("sorvane.ini");
  const mode_t mask = umask(022);
  ASSERT_TRUE(ReplaceFile(path, "old"));
  umask(mask);
  EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(path, own));
  ASSERT_TRUE(ReplaceFile(path, "new"));
  EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), own);
}

// The values folder holds secrets: a save takes away the copy that a killed one left.
TEST(SafeFile, AUserValueTakesAwayWhatAKilledSaveLeft) {
  const OwnUserFolder user;
  ASSERT_TRUE(WriteUserValue("IPATCODE1", "old"));
  ASSERT_TRUE(QFile(user.Path("values/IPATCODE1.saving-Ab3dE9")).open(QIODevice::WriteOnly));
  ASSERT_TRUE(WriteUserValue("IPATCODE2", "new"));
  EXPECT_FALSE(QFile::exists(user.Path("values/IPATCODE1.saving-Ab3dE9")));
  EXPECT_EQ(ReadUserValue("IPATCODE1"), "old");
}

}  // namespace
}  // namespace platform
