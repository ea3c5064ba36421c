#include <gmock/gmock.h>

#include "sorvane/foundation/CourseImages.h"
#include "sorvane/foundation/Files.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

using testing::ElementsAre;

TEST(Files, AFileIsOneWhateverItsLetterCase) {
  const Sandbox box;
  RewriteFile(box.Path("Data/kijun.dat"), "old");
  RewriteFile(box.Path("Data/Kijun.DAT"), "a\r\n\r\nb\n");
  AppendToFile(box.Path("Data/KIJUN.DAT"), "c");
  EXPECT_EQ(ListFiles(box.Path("Data")).size(), 1);
  EXPECT_THAT(ReadLines(box.Path("Data/Kijun.DAT")),
              ElementsAre(SjisView("a"), SjisView(), SjisView("b"), SjisView("c")));
}

TEST(Files, FailuresAreThrown) {
  const Sandbox box;
  EnsureFile(box.Path("file"));
  EXPECT_THROW(ReadFile(box.Path("missing")), FileError);
  EXPECT_THROW(RewriteFile(box.Path("file/below"), "x"), FileError);
  EXPECT_THROW(AppendToFile(box.Path("file/below"), "x"), FileError);
  EXPECT_FALSE(FilesEqual(box.Path("file"), box.Path("missing")));
}

TEST(CourseImages, TheLatestPictureThatHeldIsFound) {
  const Sandbox box;
  for (const char* name : {"428002420100101.gif", "428002420200101.gif", "428002420300101.gif", "4280024x.gif"}) {
    EnsureFile(CourseImagePath(box.config.ProgramFolder, QString("C:\\link\\") + name));
  }
  EXPECT_EQ(FindCourseImage(box.config.ProgramFolder, 42, 800, 24, "20200101"),
            box.Path("CourseImage/428002420200101.gif"));
  EXPECT_EQ(FindCourseImage(box.config.ProgramFolder, 42, 800, 24, "20091231"), "");
  EXPECT_EQ(CourseImageFileName(Sjis::FromText("東京　")), "f938C8B9E.bmp");
}

}  // namespace
}  // namespace sorvane
