#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "betgate/ClassLog.h"
#include "betgate/Dialogs.h"
#include "platform/Clock.h"

namespace betgate {
namespace {

struct StoppedClock : platform::Clock {
  QDateTime Now() const override { return {{2024, 6, 1}, {9, 5, 7}}; }
};

struct NoDialogs : Dialogs {
  void ShowError(const QString&) override {}
  void ShowNotice(const QString&) override {}
  bool Ask(const QString&) override { return false; }
  bool Confirm(const Confirmation&, bool) override { return false; }
};

// Two calls that fail within one second keep a log each, named like the first.
TEST(Log, NeverReplacesALogOfTheSameSecond) {
  const QTemporaryDir folder;
  const StoppedClock clock;
  NoDialogs dialogs;
  for (const char* text : {"first", "second", "third"}) {
    TLog log(folder.path(), true, clock, dialogs);
    log.AddLog(text);
    EXPECT_TRUE(log.SaveLog());
  }
  EXPECT_EQ(
      QDir(folder.path()).entryList(QDir::Files),
      QStringList({"IpatLog_20240601_090507.log", "IpatLog_20240601_090507_2.log", "IpatLog_20240601_090507_3.log"}));
  QFile first(folder.filePath("IpatLog_20240601_090507.log"));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  EXPECT_EQ(first.readAll(), "2024/06/01 09:05:07 first\r\n");
}

}  // namespace
}  // namespace betgate
