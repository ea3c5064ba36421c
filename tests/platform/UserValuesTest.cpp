/*
 * Checks that user values come back by name and that protected secrets can be restored but not
 * read or altered unnoticed. OwnUserFolder keeps both tests away from the real user's values on
 * Linux.
 */
#include <gtest/gtest.h>

#include "platform/Secrets.h"
#include "platform/UserValues.h"
#include "tests/platform/OwnUserFolder.h"

namespace platform {
namespace {

TEST(UserValues, KeepsTextsByName) {
  const OwnUserFolder user;
  EXPECT_EQ(ReadUserValue("NEVERWRITTEN"), "");
  for (const QString text : {"1,\"口座 1\",ABCDEFGH\n", ""}) {
    ASSERT_TRUE(WriteUserValue("TESTVALUE", text));
    EXPECT_EQ(ReadUserValue("TESTVALUE"), text);
  }
  EXPECT_EQ(ReadUninstallValue("{NOT-INSTALLED}", "DisplayName"), "");
}

TEST(Secrets, HideTheTextAndNoticeAChange) {
  const OwnUserFolder user;
  const QString secret = "1,口座,ABCDEFGH,12345678,1234,5678";
  const QString stored = ProtectSecret(secret).value();
  EXPECT_TRUE(IsProtectedSecret(stored));
  // The part after the first colon is Base64, so it is decoded before the search; the encoded form
  // would hide even plain text.
  EXPECT_FALSE(QByteArray::fromBase64(stored.section(':', 1).toLatin1()).contains("ABCDEFGH"));
  EXPECT_EQ(UnprotectSecret(stored), secret);
  EXPECT_EQ(UnprotectSecret(ProtectSecret("").value()), "");

  QString changed = stored;
  QChar& digit = changed[changed.size() - 8];
  // Swapping between A and B guarantees a different character whatever stood there, so the change
  // is real on every run.
  digit = digit == u'A' ? u'B' : u'A';
  EXPECT_EQ(UnprotectSecret(changed), std::nullopt);
  EXPECT_EQ(UnprotectSecret(stored.left(20)), std::nullopt);
  EXPECT_EQ(UnprotectSecret(secret), secret) << "plain values of older installations";
}

}  // namespace
}  // namespace platform
