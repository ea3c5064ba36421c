#include <gmock/gmock.h>

#include <QDir>

#include "sorvane/foundation/Files.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

TEST(DayLog, EachRunAddsToTheFileOfTheDayItBegan) {
  Sandbox box;
  const auto newRun = [&box] { return TErrorLog(box.config, box.clock, box.messenger); };
  newRun().AddTagged("メインフォーム", "生成");
  box.config.LogOutput = false;
  newRun().AddLine("not kept");
  {
    TErrorLog log = newRun();
    box.clock.now = box.clock.now.addDays(1);
    log.LogError(Result::Exception, "処理名", "100%1");
  }
  EXPECT_EQ(ReadFile(box.Path("Log/Log20240601.txt")).ToText(),
            "2024/06/01 9:05:00 [メインフォーム] 生成\r\n"
            "2024/06/02 9:05:00 エラー : -999\r\n処理 : 処理名\r\n内容 : 100%1\r\n詳細 : \r\n");
}

// A kill leaves no destructor to run: whatever is to survive one is in the file while the log lives.
TEST(DayLog, EachLineIsInTheFileAsSoonAsItIsWritten) {
  Sandbox box;
  box.config.LogOutput = false;
  TErrorLog quiet(box.config, box.clock, box.messenger);
  quiet.AddLine("before the error");
  EXPECT_FALSE(FileExists(box.Path("Log/Log20240601.txt")));
  quiet.LogErrorQuiet(-1, "処理名", "内容");
  quiet.AddLine("after the error");
  EXPECT_EQ(ReadFile(box.Path("Log/Log20240601.txt")).ToText(),
            "2024/06/01 9:05:00 before the error\r\n"
            "2024/06/01 9:05:00 エラー : -1\r\n処理 : 処理名\r\n内容 : 内容\r\n詳細 : \r\n"
            "2024/06/01 9:05:00 after the error\r\n");
}

TEST(DayLog, ALineThatFindsNoRoomGoesWithTheNextOne) {
  Sandbox box;
  // A folder where the file should be stands for a disk that takes nothing.
  ASSERT_TRUE(QDir().mkpath(box.Path("Log/Log20240601.txt")));
  TErrorLog log(box.config, box.clock, box.messenger);
  log.AddLine("one");
  ASSERT_TRUE(QDir(box.Path("Log")).removeRecursively());
  log.AddLine("two");
  EXPECT_EQ(ReadFile(box.Path("Log/Log20240601.txt")).ToText(), "2024/06/01 9:05:00 one\r\n2024/06/01 9:05:00 two\r\n");
}

// The user may leave a box up for long, and the program may be killed meanwhile: what the box tells is on disk first.
TEST(DayLog, AFailureIsInTheFileBeforeItsBoxIsUp) {
  Sandbox box;
  struct FileReader : Messenger {
    Answer Show(MessageKind, const QString& text, Buttons) override {
      inFile.append(FileExists(path) ? ReadFile(path).ToText() : QString());
      shown.append(text);
      return Answer::Ok;
    }
    QString path;
    QStringList inFile, shown;
  } user;
  box.config.LogOutput = false;
  TErrorLog log(box.config, box.clock, user);
  user.path = log.LogFileName();
  log.TellFailure("ReadUrl", "読めません（理由）", "サーバからのデータ読込に失敗しました");
  log.LogError(-1, "処理名", "内容");
  {
    const QuietErrors quiet(log);
    log.TellFailure("ReadUrl", "二度目", "出ない箱");
  }
  EXPECT_THAT(user.shown, testing::ElementsAre("サーバからのデータ読込に失敗しました",
                                               "エラー : -1\r\n処理 : 処理名\r\n内容 : 内容\r\n詳細 : "));
  ASSERT_EQ(user.inFile.size(), 2);
  EXPECT_THAT(user.inFile[0].toStdString(), testing::EndsWith("[ReadUrl] 読めません（理由）\r\n"));
  EXPECT_THAT(user.inFile[1].toStdString(), testing::EndsWith("内容 : 内容\r\n詳細 : \r\n"));
  EXPECT_THAT(ReadFile(user.path).ToText().toStdString(), testing::EndsWith("[ReadUrl] 二度目\r\n"));
}

TEST(DayLog, ShowsErrorEntriesUnlessToldNotTo) {
  Sandbox box;
  {
    const QuietErrors quiet(box.log);
    box.log.LogError(-1, "a", "b", "c");
  }
  box.log.LogErrorQuiet(-2, "a", "b", "c");
  box.log.LogError(-3, "a", "b", "c");
  EXPECT_THAT(box.messenger.shown, testing::ElementsAre("エラー : -3\r\n処理 : a\r\n内容 : b\r\n詳細 : c"));
  EXPECT_EQ(box.log.Lines().size(), 3);
}

}  // namespace
}  // namespace sorvane
