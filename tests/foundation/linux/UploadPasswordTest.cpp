/*
 * Loads a settings file with a plain upload password while the key cannot be kept, and expects a
 * message box and a log entry at each start. Once the key folder is usable again, loading alone
 * must remove the plain text from the file.
 */
#include <gmock/gmock.h>

#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

using testing::HasSubstr;
using testing::Not;

// The upload password is protected with a key in the user's config folder, which on Linux the environment names.
class UploadPasswordTest : public testing::Test, public Sandbox {
 protected:
  void Load(SjisView file) {
    RewriteFile(Path("sorvane.ini"), file);
    config.LoadConfig();
  }
  std::string File() const { return ReadFile(Path("sorvane.ini")).ToText().toStdString(); }
};

TEST_F(UploadPasswordTest, AnUploadPasswordThatCannotBeProtectedIsToldOfAtEachStart) {
  const QByteArray former = qgetenv("XDG_CONFIG_HOME");
  // No folder can be created below a regular file, so the key has nowhere to go.
  RewriteFile(Path("not a folder"), "x");
  qputenv("XDG_CONFIG_HOME", Path("not a folder").toUtf8());
  // Load writes the plain password anew each time, so the second start meets the same state as the
  // first.
  for (int start = 1; start <= 2; ++start) {
    Load("[Admin]\r\nUploadPassword=opensesame12\r\n");
    EXPECT_EQ(messenger.shown.size(), start);
    EXPECT_THAT(messenger.shown.value(start - 1).toStdString(), HasSubstr("パスワードを保護できません"));
    EXPECT_THAT(TErrorLog(config, clock, messenger).Lines().join("").toStdString(),
                HasSubstr("パスワードを保護できません"));
  }
  qputenv("XDG_CONFIG_HOME", former);
  config.LoadConfig();
  EXPECT_THAT(File(), Not(HasSubstr("opensesame12")));
}

}  // namespace
}  // namespace sorvane
