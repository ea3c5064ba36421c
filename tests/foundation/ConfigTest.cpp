/*
 * Runs the configuration object against a real sorvane.ini and real user values. Load puts raw
 * text on the disk and reads it in, and File gives back what is on the disk, so a test can tell a
 * value in memory from one that was saved. The accounts are kept apart from that file, as user
 * values named IPATCODE and a number. The clock stands still at 1 June 2024, 09:05, unless a test
 * moves it, and the expected dates follow from it.
 */
#include <gmock/gmock.h>

#include "platform/Secrets.h"
#include "platform/UserValues.h"
#include "sorvane/foundation/Files.h"
#include "tests/support/Sandbox.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ConfigTest : public testing::Test, public Sandbox {
 protected:
  // User values are not part of sorvane.ini, so each account is emptied here; otherwise one test's
  // accounts would turn up in the next.
  void TearDown() override {
    for (int number = 1; number <= IpatAccountCount; ++number) ASSERT_TRUE(WriteIpatAccount(number, {}));
  }

  void Load(SjisView file) {
    RewriteFile(Path("sorvane.ini"), file);
    config.LoadConfig();
  }
  std::string File() const { return ReadFile(Path("sorvane.ini")).ToText().toStdString(); }
};

TEST_F(ConfigTest, AFreshInstallationCountsFromTheClock) {
  // Exactly seven days before the clock; the NAR date below is the day before it.
  EXPECT_EQ(config.GetLastFileTimestampJV("RACE"), "20240525090500");
  EXPECT_EQ(config.GetLastFileTimestampNV("CHAN"), "20050101000000");
  EXPECT_EQ(config.NARLatestKanriDate, QDate(2024, 5, 31));
  EXPECT_TRUE(messenger.shown.isEmpty());
}

TEST_F(ConfigTest, ValuesComeBackUnderTheirKeys) {
  config.RaceBrowseDispArea = "明日の地方";
  config.SetupKubunNAR = SetupState::Declined;
  config.FormSeiseki.width = 801;
  // Array indexes count from 0 but the keys from 1: index 3 is saved with _4, and NinkiOdds[2] as
  // 3ban.
  config.FacterSyukei[3].range[LastYear] = "2021";
  config.SimulationJoken.Umas[1].Rank.to = "5";
  config.SimulationJoken.NinkiOdds[2].from = "9.9";
  // More than 32 bits can hold, so a narrower type on the way to the file or back would show.
  config.NARLatestGendogaku = 5'000'000'000;
  config.SetLastFileTimestampNV("RACE", "20240101000000");
  ASSERT_TRUE(config.SaveConfig());
  const std::string saved = File();
  for (const char* line : {"RaceBrowseDispArea=明日の地方", "SetupKubunNAR=2", "FormSeisekiWidth=801",
                           "FacterSyukeiYYYY2_4=2021", "SimulationJokenRank2_2=5", "SimulationJoken3banNinkiOdds1=9.9",
                           "NARLatestGendogaku=5000000000", "RACENV=20240101000000", "MarkRankColorE=32768",
                           "WakuFontWhite8=1", "IpatLatestKanriDate=2024/05/31", "CommitKensuJV=500"}) {
    // The line breaks on both sides pin the whole line, so neither a longer key nor a longer value
    // can match by accident.
    EXPECT_THAT(saved, HasSubstr(std::string("\n") + line + "\r\n"));
  }

  // Three days later the saved file must come out the same: stored dates are read back, not worked
  // out again from the clock.
  clock.now = clock.now.addDays(3);
  config.LoadConfig();
  ASSERT_TRUE(config.SaveConfig());
  EXPECT_EQ(File(), saved);
}

TEST_F(ConfigTest, HandWrittenValuesAreTamedOrKept) {
  // A number too large for its field keeps its low eight bits: 300 - 256 = 44. A divisor of 0 and
  // the impossible 30 February give way to the defaults, while an unknown key and the hexadecimal
  // spelling of an unchanged value stay in the file.
  Load(
      "[System]\r\nLogOutput=x\r\nDataOptionJRA=300\r\nForeign=1\r\n"
      "[CustomSetting]\r\nWakuColor1=0x10\r\nAllInbreedRow=-5\r\nDivSyukeiKeisu=0\r\nHaibunTekichuRitsuKubun=0x01\r\n"
      "[NAR]\r\nNARLatestKanriDate=2024/02/30\r\n");
  EXPECT_TRUE(config.LogOutput);
  EXPECT_TRUE(config.AllInbreedRow);
  EXPECT_EQ(config.GetWakuColor(1), 16);
  EXPECT_EQ(config.DivSyukeiKeisu, 30);
  EXPECT_EQ(config.HaibunTekichuRitsuKubun, 1);
  EXPECT_EQ(config.NARLatestKanriDate, QDate(2024, 5, 31));
  ASSERT_TRUE(config.SaveConfig());
  for (const char* line : {"DataOptionJRA=44", "Foreign=1", "HaibunTekichuRitsuKubun=0x01"})
    EXPECT_THAT(File(), HasSubstr(line));
}

TEST_F(ConfigTest, ADamagedFileGivesDefaultsAndADayLogLine) {
  // Zero bytes, an unclosed section name and a line without a value do not stop the reading: the
  // section after them still gives 7.
  Load("\0\0\0\r\n[System\r\nrubbish\r\n[CustomSetting]\r\nInbreedRowNum=7\r\n");
  EXPECT_EQ(config.InbreedRowNum, 7);
  EXPECT_EQ(config.TaisyoRaceNum, 30);
  EXPECT_THAT(TErrorLog(config, clock, messenger).Lines().join("").toStdString(),
              HasSubstr("設定ファイルに読めない行"));
}

TEST_F(ConfigTest, AFailedSaveIsShown) {
  // A folder under the file's name makes the save fail.
  EnsureFolder(Path("sorvane.ini"));
  config.SetDayLog(&log);
  EXPECT_FALSE(config.SaveConfig());
  // The reason follows on a line of its own, and the day log has it too.
  ASSERT_EQ(messenger.shown.size(), 1);
  EXPECT_TRUE(messenger.shown[0].startsWith("SYSTEM-ERROR\r\n設定ファイル書込エラー\r\n"));
  // Everything after the second line break, which is the reason. Its wording is compared between
  // box and log, not spelled out here.
  const QString reason = messenger.shown[0].section("\r\n", 2);
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_THAT(LogText().toStdString(),
              HasSubstr(("[SaveConfig] 設定ファイルを保存できません（" + reason + "）").toStdString()));
}

// With the day log switched off, a failure still brings it on, as an error entry does, and is there before its box.
TEST_F(ConfigTest, AFailedSaveReachesADayLogThatIsOff) {
  EnsureFolder(Path("sorvane.ini"));
  config.LogOutput = false;
  TErrorLog quiet(config, clock, messenger);
  config.SetDayLog(&quiet);
  EXPECT_FALSE(config.SaveConfig());
  // The log is a local object and the configuration outlives it, so the pointer is taken back
  // before the assertion below can leave the test.
  config.SetDayLog(nullptr);
  ASSERT_TRUE(FileExists(quiet.LogFileName()));
  EXPECT_THAT(ReadFile(quiet.LogFileName()).ToText().toStdString(),
              HasSubstr("[SaveConfig] 設定ファイルを保存できません（"));
}

TEST_F(ConfigTest, ATypedUploadPasswordLeavesTheFileAtOnce) {
  Load("[Admin]\r\nUploadPassword=opensesame12\r\n");
  // Nothing has called SaveConfig yet, so loading alone must have rewritten the file. The second
  // load then reads the protected form.
  EXPECT_THAT(File(), Not(HasSubstr("opensesame12")));
  config.LoadConfig();
  EXPECT_EQ(platform::UnprotectSecret(config.UploadPassword), "opensesame12");
}

TEST_F(ConfigTest, AccountsAreReadProtectedOrPlain) {
  // The name holds a comma and quotes, the very signs that separate and enclose the fields, and
  // must still come back whole.
  const _IpatAccount quoted{"本人, \"主\"", "ABCD1234", "12345678", "4321", "8765"};
  ASSERT_TRUE(WriteIpatAccount(1, {quoted, true}));
  EXPECT_FALSE(platform::ReadUserValue("IPATCODE1")->contains("ABCD1234"));
  ASSERT_TRUE(platform::WriteUserValue("IPATCODE3", "1,\"\",PLAIN123,11112222,3333,4444"));
  ASSERT_TRUE(platform::WriteUserValue("IPATCODE4", "1,five,fields,are,few"));
  config.LoadIpatAccounts();
  EXPECT_EQ(config.IpatAccounts[0], quoted);
  EXPECT_EQ(config.IpatAccounts[2].Name, "");
  EXPECT_EQ(config.IpatAccountNo, 3);
  EXPECT_EQ(config.IpatParsNo, "4444");

  EnsureFile(config.BetgateSettingsFile);
  // The first check reports the change and removes the settings file; the second finds nothing new
  // since then.
  EXPECT_TRUE(config.CheckIpatAccountChanged());
  EXPECT_FALSE(FileExists(config.BetgateSettingsFile));
  EXPECT_FALSE(config.CheckIpatAccountChanged());

  // Without its last eight characters the protected text cannot be opened again. That costs one
  // box, and the choice falls to account 1.
  ASSERT_TRUE(platform::WriteUserValue("IPATCODE2", platform::ProtectSecret("1,a,b,c,d,e")->chopped(8)));
  config.LoadIpatAccounts();
  EXPECT_EQ(config.IpatAccountNo, 1);
  EXPECT_THAT(messenger.shown, ElementsAre("SYSTEM-ERROR\r\n設定ファイル読込エラー"));
}

TEST_F(ConfigTest, RegionalPurchasesAddUpWithinADay) {
  config.UpdateNarBalance(300, 9700, 10);
  config.UpdateNarBalance(200, 9800, 9);
  // No SaveConfig comes before this reload, so UpdateNarBalance must have stored the sums itself:
  // 300 + 200 = 500, and 500 + 9,800 = 10,300.
  config.LoadConfig();
  EXPECT_EQ(config.NARLatestKonyuKingaku, 500);
  EXPECT_EQ(config.NARLatestHaraimodoshiKingaku, 10300);
  EXPECT_EQ(config.NARLatestUpdateTime, "06/01 09:05");
  clock.now = clock.now.addDays(1);
  config.UpdateNarBalance(100, 9700, 8);
  EXPECT_EQ(config.NARLatestKonyuKingaku, 100);
}

TEST_F(ConfigTest, RateRuleAndBlendText) {
  // Below 30 starts the rate is taken over 30: 3 of 12 would be 25%, but 3 / 30 gives 10%. From 30
  // on it stands, as with 9 / 45 = 20%.
  EXPECT_EQ(config.ShrinkRateText(" 25.00", "000000012", "000000003"), " 10.00%");
  EXPECT_EQ(config.ShrinkRate("8.5", "30", "4"), 8.5);
  EXPECT_EQ(config.ShrinkRateTextFromCounts(45, 9), " 20.00%");
  config.BlendRatioXIN = config.BlendRatioXTM = config.BlendRatioXKS = "0";
  config.BlendRatioXUM = "5";
  // Ratios of 0 get no line at all.
  EXPECT_EQ(config.BlendRatioText(), "血統        ：20.0%\r\n馬番        ： 5.0%\r\n");
}

}  // namespace
}  // namespace sorvane
