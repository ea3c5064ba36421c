#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/SafeFile.h"
#include "platform/UserValues.h"
#include "sorvane/betting/ClassSimulationJoken.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/Files.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

using testing::HasSubstr;

// The program folder and the config folder on one small file system of their own, which the test fills. It needs
// root, to mount it; elsewhere the test is skipped.
class FullDisk : public testing::Test, public Sandbox {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "a small file system of its own needs root to mount it";
    if (::mount("tmpfs", QFile::encodeName(Path("")).constData(), "tmpfs", 0, "size=1m") != 0)
      GTEST_SKIP() << "no file system of a few MB could be mounted here";
    mounted_ = true;
    qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
  }

  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", formerConfig_);
    if (mounted_) ::umount2(QFile::encodeName(Path("")).constData(), MNT_DETACH);
  }

  // Takes every byte that is left, or all but `room` bytes in whole pages.
  void Fill(qint64 room = 0) {
    QFile filler(Path("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("f", 1) == 1) {
    }
    ASSERT_TRUE(filler.resize(filler.size() - room));
  }
  void Free() { QFile::remove(Path("filler")); }

  std::string Bytes(const QString& name) const { return std::string(ReadFile(Path(name)).Bytes()); }

 private:
  bool mounted_ = false;
  QByteArray formerConfig_ = qgetenv("XDG_CONFIG_HOME");
};

// Each whole-file save meets a full disk: the file stays as it was, the failure is told and names the full disk; once
// there is room again the same save goes through.
TEST_F(FullDisk, EachSaveLeavesTheOldFileAndTellsWhy) {
  // The settings: the box of a failed save.
  config.InbreedRowNum = 5;
  ASSERT_TRUE(config.SaveConfig());
  const std::string oldSettings = Bytes("sorvane.ini");
  Fill();
  config.InbreedRowNum = 9;
  EXPECT_FALSE(config.SaveConfig());
  EXPECT_EQ(messenger.shown.value(0), "SYSTEM-ERROR\r\n設定ファイル書込エラー\r\nディスクの空き容量が足りません");
  EXPECT_EQ(Bytes("sorvane.ini"), oldSettings);
  Free();

  // A per-user value: the IPAT account dialog stays open on the failure.
  ASSERT_TRUE(platform::WriteUserValue("IPATCODE1", "old"));
  Fill();
  EXPECT_FALSE(platform::WriteUserValue("IPATCODE1", "new value"));
  EXPECT_EQ(platform::ReadUserValue("IPATCODE1"), "old");
  Free();

  // A back-test condition file: an error entry.
  TSimulationJoken joken(log);
  joken.Joken.JomeiIndex = 1;
  ASSERT_EQ(joken.SaveJoken(Path("条件.sim")), Result::Ok);
  const std::string oldConditions = Bytes("条件.sim");
  Fill();
  joken.Joken.JomeiIndex = 2;
  EXPECT_EQ(joken.SaveJoken(Path("条件.sim")), Result::Failure);
  EXPECT_EQ(Bytes("条件.sim"), oldConditions);
  EXPECT_THAT(LogText().toStdString(), HasSubstr("条件ファイルを保存できませんでした"));
  Free();

  // The writer of the reference, factor, day and prediction files, the meeting list, and betgate's log.
  RewriteFile(Path("Data/ketto.DAT"), "old\r\n");
  Fill();
  try {
    RewriteFile(Path("Data/ketto.DAT"), Sjis(8192, 'n'));
    ADD_FAILURE() << "a full disk took the file";
  } catch (const FileError& error) {
    EXPECT_THAT(error.what(), HasSubstr("空き容量"));  // the system's own reason
  }
  EXPECT_EQ(Bytes("Data/ketto.DAT"), "old\r\n");
  QString reason;
  EXPECT_FALSE(platform::ReplaceFile(Path("Data/ketto.DAT"), QByteArray(8192, 'n'), &reason));
  EXPECT_THAT(reason.toStdString(), HasSubstr("空き容量"));
  Free();
  RewriteFile(Path("Data/ketto.DAT"), "new\r\n");
  EXPECT_EQ(Bytes("Data/ketto.DAT"), "new\r\n");
  EXPECT_TRUE(config.SaveConfig());
  EXPECT_THAT(Bytes("sorvane.ini"), HasSubstr("InbreedRowNum=9"));
}

// A write that gets part of its bytes through before the disk is full, where Qt gives no reason, and a job that meets
// the full disk at file after file: the reason is the full disk, told once in a box and once in the day log.
TEST_F(FullDisk, AJobTellsItOnce) {
  Fill(4096);
  std::string reasons;
  for (const auto& write : {RewriteFile, AppendToFile}) {
    try {
      write(Path("Data/ketto.DAT"), Sjis(3 * 4096, 'n'));
      ADD_FAILURE() << "a full disk took the file";
    } catch (const FileError& error) {
      reasons += error.what();
    }
  }
  EXPECT_THAT(reasons, testing::Not(HasSubstr("未知")));
  EXPECT_EQ(QString::fromStdString(reasons).count("ディスクの空き容量が足りません"), 2) << reasons;
  Fill();
  {
    const ErrorJob job(log);
    for (const char* name : {"Data/a.txt", "Data/b.txt", "Data/c.txt"})
      log.Attempt("保存", [&] { RewriteFile(Path(name), Sjis(100, 'n')); });
  }
  EXPECT_EQ(messenger.shown.size(), 1);
  Free();
  const QString text = LogText();
  EXPECT_EQ(text.count("ディスクの空き容量が足りません"), 2) << text.toStdString();  // the entry and the count
  EXPECT_THAT(text.toStdString(), HasSubstr("ほかに 2 件のエラーがありました"));
  // Outside a job, each failure is told.
  Fill();
  log.Attempt("保存", [&] { RewriteFile(Path("Data/a.txt"), Sjis(100, 'n')); });
  EXPECT_EQ(messenger.shown.size(), 2);
}

// The day log keeps in memory what the disk does not take, and writes it with the next line that fits.
TEST_F(FullDisk, TheDayLogCatchesUpOnceThereIsRoom) {
  log.AddLine("before");
  Fill();
  log.AddLine(QString(5000, u'x'));
  EXPECT_THAT(Bytes("Log/Log20240601.txt"), testing::Not(HasSubstr("xxx")));
  Free();
  log.AddLine("after");
  const std::string file = Bytes("Log/Log20240601.txt");
  EXPECT_THAT(file, HasSubstr("before\r\n2024/06/01 9:05:00 " + std::string(5000, 'x') + "\r\n"));
  EXPECT_THAT(file, testing::EndsWith("after\r\n"));
}

}  // namespace
}  // namespace sorvane
