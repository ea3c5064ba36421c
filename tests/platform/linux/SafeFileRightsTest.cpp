#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/SafeFile.h"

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

}  // namespace
}  // namespace platform
