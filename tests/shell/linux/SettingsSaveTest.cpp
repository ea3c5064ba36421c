#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include "sorvane/foundation/Files.h"
#include "sorvane/shell/Workspace.h"
#include "tests/shell/Program.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/linux/FileFaults.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

using testing::HasSubstr;

// A small file system of its own, on which the temporary folders of the sandbox that follows it are made. It needs
// root, to mount it; elsewhere the test is skipped.
class SmallDisk {
 public:
  SmallDisk() {
    if (geteuid() != 0 || !folder_.isValid()) return;
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0, "size=64m") == 0;
    if (mounted_) qputenv("TMPDIR", QFile::encodeName(folder_.path()));
  }
  ~SmallDisk() {
    qputenv("TMPDIR", formerTemp_);
    if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
  }

  bool Mounted() const { return mounted_; }
  // Takes every byte that is left.
  void Fill() {
    QFile filler(folder_.filePath("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1 << 16, 'f');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("f", 1) == 1) {
    }
  }
  void Free() { QFile::remove(folder_.filePath("filler")); }

 private:
  QByteArray formerTemp_ = qgetenv("TMPDIR");
  QTemporaryDir folder_;
  bool mounted_ = false;
};

class OptionsOnAFullDisk : public testing::Test, public SmallDisk, public ImportedSandbox {
 protected:
  OptionsOnAFullDisk() : ImportedSandbox(1) {}
  void SetUp() override {
    if (!Mounted()) GTEST_SKIP() << "a small file system of its own needs root to mount it";
  }

  BoxAnswerer user;
  Program program{*this};
};

// The options' save meets a full disk: the box says why, as every other save does, and the file stays as it was until
// there is room again.
TEST_F(OptionsOnAFullDisk, TheBoxSaysWhy) {
  ASSERT_TRUE(program.Start());
  const Sjis before = ReadFile(config.SettingsFileName());
  user.onDialog = [&](QDialog& dialog) {
    ControlOf<QLineEdit>(dialog, "edtInbreedRowNum").setText("9");
    Fill();
    ControlOf(dialog, "btnOK").click();
  };
  program.Action("actOptionSettingShow").trigger();
  EXPECT_THAT(user.shown, testing::ElementsAre("SYSTEM-ERROR\n設定ファイル書込エラー\nディスクの空き容量が足りません"));
  EXPECT_EQ(ReadFile(config.SettingsFileName()), before);
  Free();
  program.End();
  EXPECT_EQ(config.InbreedRowNum, 9);  // the close saved it
  // The day log had no room either; its line followed as soon as there was.
  EXPECT_THAT(program.DayLog(),
              HasSubstr("[SaveConfig] 設定ファイルを保存できません（ディスクの空き容量が足りません）"));
}

// A save killed at each of its file operations in turn leaves the settings old or new; whatever copy it left beside
// them, the next start takes away, and says so in the day log.
TEST(LeftSaves, TheNextStartTakesAwayWhatAKilledSaveLeft) {
  Sandbox box;
  ASSERT_TRUE(box.config.SaveConfig());
  const Sjis old = ReadFile(box.config.SettingsFileName());
  box.config.InbreedRowNum = 11;
  const NoDiskWaits quick;
  int left = 0;
  for (int n = 1;; ++n) {
    const bool killed = InterruptAt(n, Fault::Kill, box.config.ProgramFolder, [&] { (void)box.config.SaveConfig(); });
    if (!killed) break;
    const Sjis now = ReadFile(box.config.SettingsFileName());
    EXPECT_TRUE(now == old || now.ToText().contains("InbreedRowNum=11")) << n;
    const QStringList copies = QDir(box.config.ProgramFolder).entryList({"sorvane.ini.saving-*"}, QDir::Files);
    left += static_cast<int>(copies.size());
    ASSERT_TRUE(QFile(box.Path("sorvane.ini.backup")).open(QIODevice::WriteOnly));  // the user's own: it stays
    {
      const Workspace next(box.config.ProgramFolder, box.clock);
      for (const QString& copy : copies) {
        EXPECT_THAT(next.log.Lines().join('\n').toStdString(),
                    HasSubstr("[RemoveLeftSaves] 中断された保存の一時ファイルを削除しました：" +
                              QDir::toNativeSeparators(box.Path(copy)).toStdString()));
      }
    }
    EXPECT_THAT(QDir(box.config.ProgramFolder).entryList({"sorvane.ini.*"}, QDir::Files),
                testing::ElementsAre("sorvane.ini.backup"))
        << n;
  }
  EXPECT_GT(left, 0);  // some kill fell between the write and the rename
}

}  // namespace
}  // namespace sorvane
