/*
 * Checks where course and silk pictures come from: a link, a copy fetched earlier or the default
 * picture. The fixture loads a regional race from an imported sandbox, and the tests then alter
 * the picture files or cut both links before asking again, so the order of these steps decides
 * which source can answer.
 */
#include <gtest/gtest.h>

#include "sorvane/foundation/Files.h"
#include "sorvane/import/DataImport.h"
#include "sorvane/race/ClassRace.h"
#include "sorvane/race/RacePictures.h"
#include "sorvane/race/ReferenceTables.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

class RacePicturesTest : public testing::Test {
 protected:
  RacePicturesTest() {
    const auto races = box.Races();
    // The sandbox must hold at least one regional race, since the result of the search is
    // dereferenced directly.
    race.ResetRace(
        RaceKey::Parse(std::ranges::find(races, standin::CircuitKind::Regional, &standin::Race::circuit)->Key()));
    EXPECT_EQ(race.LoadRaceInfoFromText(), Result::Ok);
    EXPECT_EQ(race.LoadDenmaInfo(), Result::Ok);
  }
  void LoseBothLinks() {
    box.config.NVLinkUsable = false;
    box.config.JVMaintenance = true;
  }

  ImportedSandbox box{2};
  ReferenceTables tables{box.services};
  DataImports imports{box.services};
  TRace race{box.services, tables};
  RacePictures pictures{box.services, imports};
};

TEST_F(RacePicturesTest, ACourseOnceFetchedIsFoundWithoutTheLink) {
  const QString fetched = pictures.CoursePicture(race.Key(), race.Info().trackCode, race.Info().kyori);
  ASSERT_TRUE(FileExists(fetched));
  LoseBothLinks();
  EXPECT_EQ(pictures.CoursePicture(race.Key(), race.Info().trackCode, race.Info().kyori), fetched);
  // A distance that was never fetched gives an empty path, which shows that the hit above came
  // from the stored copy.
  EXPECT_EQ(pictures.CoursePicture(race.Key(), race.Info().trackCode, 9999), "");
}

TEST_F(RacePicturesTest, RegionalSilksThatAreOnlyTheDefaultAreFetchedAgain) {
  const QString silks = pictures.SilkPictures(race).at(0);
  const QString plain = box.Path("FukuImage/f.bmp");
  // Puts the default's bytes under the runner's own file name; the links still work here, so the
  // next call can replace them.
  RewriteFile(silks, ReadFile(plain));
  EXPECT_EQ(pictures.SilkPictures(race).at(0), silks);
  EXPECT_FALSE(FilesEqual(silks, plain));
}

TEST_F(RacePicturesTest, MissingRegionalSilksGetTheDefaultAndOneLogLineEach) {
  const QString plain = box.Path("FukuImage/f.bmp");
  RewriteFile(plain, "BM");
  LoseBothLinks();
  pictures.SilkPictures(race);
  // This is the second call for the same runners, yet the log below must hold one line for each of
  // them, not two.
  EXPECT_EQ(pictures.SilkPictures(race), QStringList(race.Tosu(), plain));

  const std::vector<Sjis> lines = ReadLines(box.Path("Log/FukuNoImageLog20240601.txt"));
  ASSERT_EQ(std::ssize(lines), race.Tosu());
  EXPECT_TRUE(std::ranges::is_sorted(lines, {}, &Sjis::View));
  EXPECT_TRUE(lines[0].ToText().startsWith(race.Key().date.toString("yyyy年MM月dd日")));
}

}  // namespace
}  // namespace sorvane
