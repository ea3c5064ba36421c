/*
 * Checks that ReplaceFile swaps a file's content without leaving a working copy, and that
 * RemoveLeftSaves clears copies left behind by unfinished saves. The second test creates near
 * misses of the working name and compares both the returned paths and the files that remain.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/SafeFile.h"
#include "tests/support/Printers.h"

namespace platform {
namespace {

// A save leaves nothing beside its file.
TEST(SafeFile, AReplacedFileLeavesNothingBesideIt) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("sorvane.ini");
  ASSERT_TRUE(ReplaceFile(path, "old"));
  ASSERT_TRUE(ReplaceFile(path, "new"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"sorvane.ini"});
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "new");
}

// Only what the writer itself names so goes, in sub-folders only when asked.
TEST(SafeFile, LeftSavesAreKnownByTheirNamesAlone) {
  const QTemporaryDir folder;
  const QDir root(folder.path());
  ASSERT_TRUE(root.mkpath("Data/O1/2024"));
  // A match needs a file name, then .saving- and exactly six letters or digits at the end. The
  // others fail by one rule each: five characters, a hyphen among them, a further extension,
  // another suffix, or no name in front.
  const QStringList files{"Kijun.DAT.saving-Ab3dE9",
                          "Kijun.DAT.saving-Ab3dE",
                          "Kijun.DAT.saving-Ab3d-9",
                          "Kijun.DAT.saving-Ab3dE9.txt",
                          "Kijun.DAT.backup",
                          ".saving-Ab3dE9",
                          "Data/O1/2024/0601.DAT.saving-zzzzzz"};
  for (const QString& name : files)
    ASSERT_TRUE(QFile(root.filePath(name)).open(QIODevice::WriteOnly)) << qPrintable(name);

  // The copy lies two levels below Data, so without the flag nothing is found and it is still
  // there for the last call.
  EXPECT_EQ(RemoveLeftSaves(root.filePath("Data")), QStringList());
  EXPECT_EQ(RemoveLeftSaves(root.path()), QStringList{root.filePath("Kijun.DAT.saving-Ab3dE9")});
  EXPECT_EQ(RemoveLeftSaves(root.filePath("Data"), true),
            QStringList{root.filePath("Data/O1/2024/0601.DAT.saving-zzzzzz")});
  // Names that start with a dot are hidden on Linux, so without the Hidden filter .saving-Ab3dE9
  // would be absent from the list.
  EXPECT_THAT(root.entryList(QDir::Files | QDir::Hidden),
              testing::UnorderedElementsAre("Kijun.DAT.saving-Ab3dE", "Kijun.DAT.saving-Ab3d-9",
                                            "Kijun.DAT.saving-Ab3dE9.txt", "Kijun.DAT.backup", ".saving-Ab3dE9"));
}

}  // namespace
}  // namespace platform
