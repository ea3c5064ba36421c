#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDirIterator>

#include "sorvane/betting/BetLog.h"
#include "sorvane/betting/IpatUtility.h"
#include "sorvane/betting/ui/FormShushiKanri.h"
#include "sorvane/foundation/Files.h"
#include "tests/shell/Program.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

using testing::HasSubstr;

const QString Legs = "100000000000000000" + QString(36, '0');
const QString Bet = "BETGATELOG001,20240601,0000,10:05,00,20240601,05,11,1,0," + Legs + ",0,1,ABC*****,1";

// The bet history's folder on a small file system of its own, which the test fills. Mounting it needs root; elsewhere
// the test is skipped.
class ShushiKanriFullDisk : public testing::Test, public ImportedSandbox {
 protected:
  ShushiKanriFullDisk() : ImportedSandbox(3) {}

  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "a small file system of its own needs root to mount it";
    EnsureFolder(folder);
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=256k") != 0)
      GTEST_SKIP() << "no small file system could be mounted here";
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
  }

  void Fill() {
    QFile filler(folder + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("f", 1) == 1) {
    }
  }
  void Free() { QFile::remove(folder + "/filler"); }

  // The files below the bet history's folder but the filler, by their paths below it.
  QStringList Files() const {
    QStringList files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
      const QString path = it.next().mid(folder.size() + 1);
      if (path != "filler") files << path;
    }
    files.sort();
    return files;
  }

  TfrmShushiKanri* OpenBetHistory() {
    program.Action("actShushiKanriShow").trigger();
    for (TfrmShushiKanri* window : program.Window().findChildren<TfrmShushiKanri*>())
      if (window->isVisible()) return window;
    return nullptr;
  }

  const QString folder = BetLogFolder(config);
  Program program{*this};
  BoxAnswerer user;

 private:
  bool mounted_ = false;
};

// Opening the bet history on a full disk tells the user why the bets did not move in, in a box and in the day log,
// and leaves no half-written day file; once there is room, the next opening moves every line.
TEST_F(ShushiKanriFullDisk, TellsWhyTheBetsCouldNotMoveIn) {
  QString lines;
  for (int i = 0; i < 200; ++i) lines += Bet + "\r\n";
  RewriteFile(folder + "/ipat240601100500.log", Sjis::FromText(lines));
  ASSERT_TRUE(program.Start());
  Fill();

  TfrmShushiKanri* window = OpenBetHistory();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(user.shown.size(), 1);
  EXPECT_THAT(user.shown[0].toStdString(),
              AllOf(HasSubstr("投票履歴 - 投票ログ移動"), HasSubstr("ディスクの空き容量が足りません")));
  const QStringList left = Files();
  ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
  EXPECT_TRUE(left[0].startsWith("ipat240601100500.log")) << left[0].toStdString();
  window->close();

  Free();
  ASSERT_NE(OpenBetHistory(), nullptr);
  EXPECT_EQ(user.shown.size(), 1) << user.shown.join('\n').toStdString();
  EXPECT_EQ(Files(), QStringList("2024/06/skjra20240601.txt"));
  EXPECT_EQ(ReadLines(DayFilePath(folder, DayFileKind::Central, "20240601")).size(), 200);
  program.End();
  const std::string dayLog = program.DayLog();
  EXPECT_THAT(dayLog, HasSubstr("処理 : 投票履歴 - 投票ログ移動\r\n内容 : FileError"));
  EXPECT_EQ(QString::fromStdString(dayLog).count("ディスクの空き容量が足りません"), 1);
}

}  // namespace
}  // namespace sorvane
