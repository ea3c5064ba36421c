/*
 * Checks the thin layer over the operating system: one running instance per name, recognising this
 * machine in an address, flushing to disk, and length-prefixed wide strings. The instance test
 * plays both sides in one process, with later starts on threads of their own.
 */
#include <gtest/gtest.h>

#include <future>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "platform/Disk.h"
#include "platform/SingleInstance.h"
#include "platform/System.h"
#include "platform/WideString.h"

namespace platform {
namespace {

// Starts a later instance, which raises the first. On Windows a claim belongs to its thread, hence a new one.
bool LaterInstanceIsFirst(const QString& name) {
  const auto start = [&name] {
    const SingleInstance later(name);
    if (!later.IsFirst()) later.RaiseFirst();
    return later.IsFirst();
  };
  return std::async(std::launch::async, start).get();
}

TEST(SingleInstance, ALaterStartRaisesTheFirstUntilThatEnds) {
  // A random name keeps the test apart from other runs on the same machine.
  const QString name = QUuid::createUuid().toString();
  {
    SingleInstance first(name);
    ASSERT_TRUE(first.IsFirst());
    int raised = 0;
    first.OnRaiseRequest([&raised] { ++raised; });
    for (int start = 1; start <= 2; ++start) {
      EXPECT_FALSE(LaterInstanceIsFirst(name));
      // The later start has already ended here, but its request reaches the handler only while
      // this thread processes events, which qWaitFor does.
      EXPECT_TRUE(QTest::qWaitFor([&] { return raised == start; }));
    }
  }
  // The block has destroyed the first instance, so the name must be free again.
  EXPECT_TRUE(LaterInstanceIsFirst(name));
}

TEST(System, FindsTheProgramFolder) { EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath()); }

TEST(System, NeedsNoNetworkForAHostOnThisMachine) {
  for (const char* host : {"127.0.0.1", "LocalHost:8080", "https://127.0.0.1:4443/a", "http://[::1]/"}) {
    EXPECT_TRUE(IsThisMachine(host)) << host;
    EXPECT_TRUE(IsOnline({"", host})) << host;
  }
  // The last two only look local: one merely begins with the loopback address, and in the other
  // localhost is the user name in front of the real host.
  for (const char* host : {"", "example.com", "127.0.0.1.example.com", "http://localhost@example.com/"}) {
    EXPECT_FALSE(IsThisMachine(host)) << host;
  }
}

TEST(Disk, FlushesFilesAndFolders) {
  const QTemporaryDir folder;
  QFile file(folder.filePath("記録.DAT"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("abc");
  EXPECT_TRUE(FlushFile(file));
  // The size is read through a second object while the first is still open, so the bytes must have
  // left its buffer.
  EXPECT_EQ(QFile(file.fileName()).size(), 3);
  EXPECT_TRUE(FlushFolder(folder.path()));
  EXPECT_FALSE(FlushFolder(folder.filePath("missing")));
}

TEST(WideString, CarriesItsLengthInFrontAndAZeroBehind) {
  WideUnit* string = WideStringMake(u"馬\0券です", 3);
  EXPECT_EQ(WideStringLength(string), 3u);
  // The prefix counts bytes, not units: 3 units of 2 bytes make 6. The length cuts the text after
  // 券, the zero inside counts like any other unit, and the comparison of 4 units takes in the
  // terminator.
  EXPECT_EQ(reinterpret_cast<const uint32_t*>(string)[-1], 6u);
  EXPECT_EQ(std::u16string(string, 4), std::u16string(u"馬\0券\0", 4));
  WideStringFree(string);
  EXPECT_EQ(WideStringLength(nullptr), 0u);
  WideStringFree(nullptr);
}

}  // namespace
}  // namespace platform
