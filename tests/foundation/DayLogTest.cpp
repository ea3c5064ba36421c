#include <gmock/gmock.h>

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
