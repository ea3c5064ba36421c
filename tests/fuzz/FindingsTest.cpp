#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

#include "tests/support/fuzz/FuzzTargets.h"

namespace sorvane::fuzz {
namespace {

// Each kept input once made its target fail, or starts the fuzzer off; every one must now pass through.
TEST(FuzzInputs, PassThroughTheirTargets) {
  int count = 0;
  for (const Target& target : Targets()) {
    QDirIterator files(QString(FUZZ_INPUTS) + '/' + QString::fromUtf8(target.name.data(), target.name.size()),
                       QDir::Files);
    while (files.hasNext()) {
      QFile file(files.next());
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
      const QByteArray bytes = file.readAll();
      SCOPED_TRACE(file.fileName().toStdString());
      EXPECT_NO_THROW(target.run({reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size())}));
      ++count;
    }
  }
  EXPECT_GE(count, std::ssize(Targets()));
}

}  // namespace
}  // namespace sorvane::fuzz
