/*
 * Checks how values and the secret key lie in the user's folder on Linux: their permissions,
 * recovery from a broken key, and files written by hand. Each test works in a temporary folder,
 * where Store plants files directly, past the code under test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <QDir>
#include <QFile>

#include "platform/Secrets.h"
#include "platform/System.h"
#include "platform/UserValues.h"
#include "tests/platform/OwnUserFolder.h"

namespace platform {
namespace {

void Store(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(UserFolder, KeepsValuesAndKeyFromOtherUsers) {
  using std::filesystem::perms;
  const OwnUserFolder user;
  const QString stored = ProtectSecret("1234").value();
  ASSERT_TRUE(WriteUserValue("IPATCODE1", stored));
  // The comparison is exact, so any right for the group or others fails it, on the key file and on
  // the folder around it.
  EXPECT_EQ(std::filesystem::status(user.Path("secret.key").toStdString()).permissions(),
            perms::owner_read | perms::owner_write);
  EXPECT_EQ(std::filesystem::status(user.Path("").toStdString()).permissions(), perms::owner_all);

  // The later object redirects the folder while the first still exists. Its key is a new one, so
  // text protected under the old key cannot be opened.
  const OwnUserFolder other;
  ASSERT_TRUE(ProtectSecret("5678"));
  EXPECT_EQ(ReadUserValue("IPATCODE1"), "");
  EXPECT_EQ(UnprotectSecret(stored), std::nullopt);
}

TEST(UserFolder, RecoversFromADamagedKey) {
  const OwnUserFolder user;
  const QString lost = ProtectSecret("old").value();
  // The damaged key must not block further use: the old text is lost, but protecting a new one
  // works again.
  Store(user.Path("secret.key"), "short");
  EXPECT_EQ(UnprotectSecret(lost), std::nullopt);
  EXPECT_EQ(UnprotectSecret(ProtectSecret("new").value()), "new");
}

TEST(UserFolder, ReadsValuesWrittenByHand) {
  const OwnUserFolder user;
  Store(user.Path("uninstall/{AB-12}/InstallLocation"), "/opt/予想\n");
  // These bytes are not valid UTF-8. The result is nullopt, to tell an unreadable value from a
  // missing one, which gives an empty text.
  Store(user.Path("values/IPATCODE1"), "\xFF\xFE");
  EXPECT_EQ(ReadUninstallValue("{AB-12}", "InstallLocation"), "/opt/予想");
  // The path would lead back to the same existing file, yet a name that climbs out of its folder
  // finds nothing.
  EXPECT_EQ(ReadUninstallValue("../uninstall/{AB-12}", "InstallLocation"), "");
  EXPECT_EQ(ReadUserValue("IPATCODE1"), std::nullopt);
}

TEST(Rights, AreTheRightToWriteTheProgramFolder) {
  const QTemporaryDir folder;
  EXPECT_TRUE(HasAdministratorRights(folder.path()));
  EXPECT_FALSE(HasAdministratorRights(folder.filePath("missing")));
}

}  // namespace
}  // namespace platform
