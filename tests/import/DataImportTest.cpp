#include <gmock/gmock.h>

#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/import/RakutenRoute.h"
#include "sorvane/import/ReadLoop.h"
#include "tests/import/ImportFixture.h"

namespace sorvane {
namespace {

using enum LinkKind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class Links : public testing::Test, protected ImportSandbox {
 protected:
  Links() {
    // Without this setting the controls would keep no list of calls for Calls to read.
    for (const LinkKind link : {Central, Regional}) SetLink(link, "LogCalls", "1");
  }
  // Filters by substring, so "Open" also finds RTOpen, and "Log" finds both Login and Logout.
  QStringList Calls(LinkKind link, const QString& operation) const { return LinkCalls(link).filter(operation); }

  const Sjis race = MakeRecord(RaceHeadOf("RA"), RA::Length);
};

TEST(LinkTexts, NameCodesAndFiles) {
  EXPECT_EQ(LinkErrorText(Central, -3), "-3 （その他エラー）");
  EXPECT_EQ(LinkErrorText(Regional, -401), "-401 （UmaConn内部エラー）");
  EXPECT_EQ(LinkErrorText(Regional, -504), "-504 （サーバメンテナンス中）");
  EXPECT_EQ(LinkErrorText(Central, 7), "7 （その他エラー）");
  std::vector<int> serious;
  // Scans a whole range of codes, so a code that wrongly becomes serious is noticed as well as one
  // that is lost. The signs are turned to keep the list readable.
  for (int code = 10; code >= -1000; --code) {
    if (IsErrorSerious(code)) serious.push_back(-code);
  }
  EXPECT_THAT(serious, ElementsAre(101, 102, 103, 201, 202, 203, 211, 301, 302, 303, 401, 402, 403, 411, 412, 413, 421,
                                   431, 501, 502, 503, 504));
  EXPECT_EQ(DateCaption("RAVM2024060120240601120000.jvd"), "RA (2024年06月01日)");
  // A month of 99 leaves only the year in the caption. In the same way a day of 99 leaves year and
  // month, as in "RA (2024年06月)" further down.
  EXPECT_EQ(DateCaption("UMVM2024990120240601120000.jvd"), "UM (2024年)");
}

// The second file starts with an H1 record, a kind that is skipped, yet its timestamp is the one
// saved for RACE; otherwise the next run would fetch that file again.
TEST_F(Links, ADifferentialRunTellsEachStepAndSavesItsTimestamps) {
  SetLink(Regional, "DownloadPolls", "2");
  Deliver(Regional, "RACE", race);
  const QString stamp = Deliver(Regional, "RACE", MakeRecord("H1", 50) + race);
  // This version does not offer CHAN yet, so the run has only RACE and DIFN to go through.
  SetLink(Regional, "Version", "0306");
  RunDifferential(Regional);
  EXPECT_THAT(monitor.lines,
              ElementsAre("地方競馬 蓄積系データ インポート開始", "", "データ種別：RACE", "", "> ダウンロード開始",
                          "> ダウンロード終了", "> 読込処理開始", "> RAVM2024069920240601090501.jvd 1件",
                          "> H1VM2024069920240601090502.jvd (H1) スキップ", "> 読込処理終了", "全件DBに反映されました",
                          "", "データ種別：DIFN", "", "> ダウンロード開始", "> ダウンロード終了",
                          "新規データはありません", "", "地方競馬 蓄積系データ インポート終了"));
  // Two polls of the download need one wait between them.
  EXPECT_THAT(monitor.waits, ElementsAre(500));
  // Reads the settings back from the file, so the checks below see what was saved and not what is
  // in memory.
  config.LoadConfig();
  EXPECT_EQ(config.GetLastFileTimestampNV("RACE"), stamp);
  EXPECT_EQ(config.GetLastFileTimestampNV("DIFN"), "20240525090500");
}

TEST_F(Links, AFailureEndsItsDataSpecOrTheWholeRun) {
  // A run that goes on opens three data specs, so opens is 3 when only the failing step is given
  // up and 1 when the whole run ends. While opening or downloading, a serious code such as -301
  // ends the run, but -111 does not. An error while reading costs the run nothing further, not
  // even with the serious code -403.
  const struct {
    const char* operation;
    const char* answer;
    const char* line;
    int opens;
  } cases[]{
      {"Open", "-301", "> ダウンロード・エラー：-301 （認証エラー）", 1},
      {"Open", "throw:broken", "処理を中止します", 1},
      {"Open", "-111", "ダウンロード処理を中止します", 3},
      {"Status", "-502", "> ダウンロード・エラー：-502 （ダウンロード失敗）", 1},
      {"Status", "2", "ダウンロード処理を中止します", 3},
      {"Gets", "-403", "> RA (2024年06月) エラー-403", 3},
      {"Gets", "throw:broken", "DBに反映されなかったデータがあります", 3},
  };
  for (const auto& [operation, answer, line, opens] : cases) {
    SCOPED_TRACE(std::string(operation) + '=' + answer);
    // A new sandbox for each case keeps lines, calls and timestamps from the case before out of
    // the counts.
    ImportSandbox sandbox;
    sandbox.SetLink(Central, "LogCalls", "1");
    sandbox.SetAnswer(Central, operation, answer);
    sandbox.Import(Central, "RACE", race);
    EXPECT_THAT(sandbox.monitor.lines, Contains(line));
    EXPECT_EQ(sandbox.LinkCalls(Central).filter("Open").size(), opens);
    // Close must follow each Open, including one that failed.
    EXPECT_EQ(sandbox.LinkCalls(Central).filter("Close").size(), opens);
    // The timestamp stays where it was, so the next run asks for the lost data again.
    EXPECT_EQ(sandbox.config.GetLastFileTimestampJV("RACE"), "20240525090500");
  }
}

// The stop comes during the download of RACE, which is cancelled and stores nothing. DIFN is still
// fetched afterwards, as its horse in the store shows.
TEST_F(Links, AStopGivesUpOneDownloadOfADifferentialRun) {
  Deliver(Central, "RACE", race);
  Deliver(Central, "DIFN", MakeRecord("UM1202406012020100001", UM::Length));
  monitor.StopAt("> ダウンロード開始", 1);
  RunDifferential(Central);
  EXPECT_THAT(monitor.lines, IsSupersetOf({"> ダウンロード キャンセル", "ダウンロード処理を中止します"}));
  EXPECT_EQ(Calls(Central, "Cancel").size(), 1);
  EXPECT_TRUE(Stored(RecordKind::RA, TheRace).empty());
  EXPECT_FALSE(Stored(RecordKind::UM, "2020100001").empty());
}

// The sort and index step that opens a differential run ends it on a stop, as a stop in a read does, for either link.
TEST_F(Links, AStopWhileTheStoreIsMadeReadyEndsADifferentialRunWithItsCode) {
  for (const LinkKind link : {Central, Regional}) {
    Deliver(link, "RACE", race);
    monitor.lines.clear();
    // The regional run looks at the store first only when a run left work behind.
    config.RAImportFlg = config.CodeChangeUndoFlg = true;
    // Both turns use the same monitor, so the stop that ended the central run has to be withdrawn
    // before the regional one.
    monitor.ClearStop();
    monitor.stopped = false;
    monitor.StopAt("> インデックスファイル作成開始", 1);
    RunDifferential(link);
    EXPECT_THAT(monitor.lines, IsSupersetOf({"> ソート・インデックス作成 キャンセル", "処理結果コード = -901"}));
    EXPECT_THAT(monitor.lines, Not(Contains(QString(TraitsOf(link).runEnd))));
    // The stop takes effect before the link is asked for anything.
    EXPECT_THAT(Calls(link, "Open"), IsEmpty());
  }
}

TEST_F(Links, TheStartUpAsksEachLinkForItsData) {
  // The stored data is asked for first, from the last timestamp on, and then the realtime data of
  // the day.
  imports.central.ImportAtStartUp(monitor, true);
  EXPECT_THAT(
      Calls(Central, "Open"),
      ElementsAre("Open RACE 20240525090500 1", "Open DIFN 20240525090500 1", "Open BLDN 20240525090500 1",
                  "RTOpen 0B15 20240601", "RTOpen 0B12 20240601", "RTOpen 0B11 20240601", "RTOpen 0B14 20240601"));
  EXPECT_EQ(config.Date0B15JV, "20240601");

  // A serious error ends the stored data import with a logged code, but the realtime requests
  // after it must still go out.
  SetAnswer(Regional, "Open", "-301");
  imports.regional.ImportAtStartUp(monitor, true);
  EXPECT_TRUE(LogText().contains("地方競馬のコード変更データインポート結果コード：-905"));
  EXPECT_THAT(Calls(Regional, "0B15"),
              ElementsAre("RTOpen 0B15 20240601", "RTOpen 0B15 20240603", "RTOpen 0B15 20240604"));
  EXPECT_THAT(Calls(Regional, "Init"), testing::Each("Init SA904417/SD238950/SORVANE/Ver.1.2.4"));
}

TEST_F(Links, TheFirstCodeChangeImportIsAnnouncedAndWaitsForAControlThatHasIt) {
  const QString stamp = Deliver(Regional, "CHAN", MakeRecord("CD120240601KS00002 00001 ", CD::Length));
  monitor.isSplash = true;
  // A timestamp from an earlier run, which the first code change import has to discard.
  config.SetLastFileTimestampNV("CHAN", "20240101000000");
  SetLink(Regional, "Version", "0306");
  imports.regional.ImportAtStartUp(monitor, false);
  // The control at 0306 cannot deliver CHAN. The run only moves the timestamp back to 2005, so
  // that the first control able to do so is asked for the code changes from then on, and it
  // announces nothing.
  EXPECT_EQ(config.GetLastFileTimestampNV("CHAN"), "20050101000000");
  EXPECT_THAT(monitor.waits, IsEmpty());

  SetLink(Regional, "Version", "0307");
  imports.regional.ImportAtStartUp(monitor, false);
  EXPECT_THAT(monitor.statusTexts,
              IsSupersetOf({"地方CHANデータ ダウンロード中", "全コード変更対応で数分かかります（通常今回のみ）"}));
  // The notice about the long first import is held on the splash screen for 8000 milliseconds.
  EXPECT_THAT(monitor.waits, ElementsAre(8000));
  EXPECT_EQ(config.GetLastFileTimestampNV("CHAN"), stamp);
}

// If the control names no timestamp, saving the empty answer would lose the point to continue
// from. The start time of the request is kept instead.
TEST_F(Links, AnEmptyTimestampKeepsTheFromTime) {
  SetLink(Regional, "EmptyTimestamp", "1");
  Deliver(Regional, "RACE", race);
  imports.regional.RunImport({ImportMode::Individual, {{"RACE", "20240101000000"}}}, monitor);
  EXPECT_EQ(config.GetLastFileTimestampNV("RACE"), "20240101000000");
}

TEST_F(Links, TheServiceTestGivesTheControlsAnswer) {
  // The answers are used up one per call: maintenance, an exception, and a failed authentication.
  SetAnswer(Regional, "Open", "-504,throw:broken,-301");
  // An exception is turned into -999. Only the authentication error marks the link unusable;
  // maintenance and the exception leave it usable.
  for (const auto& [code, usable] : {std::pair{-504, true}, {-999, true}, {-301, false}}) {
    EXPECT_EQ(imports.regional.CheckOpen(), code);
    EXPECT_EQ(config.NVLinkUsable, usable);
  }
  EXPECT_THAT(Calls(Regional, "Open"), testing::Each("Open RACE 20240530090500 1"));
  EXPECT_TRUE(LogText().contains("[地方競馬データ インポート処理] CheckNVOpen 例外発生"));
}

// A control that throws gives -999, and one that is not installed gives -1 or the failure value of
// the method called. Callers therefore need no exception handling, and the user sees no box.
TEST_F(Links, AControlThatIsMissingOrBrokenFailsWithoutThrowing) {
  SetAnswer(Central, "Init", "throw:エラーを特定できません");
  EXPECT_EQ(imports.central.GetStatusCode(), -999);
  EXPECT_THAT(messenger.shown, IsEmpty());

  Uninstall(Regional);
  EXPECT_TRUE(IsLinkInstalled(Central, config.ProgramFolder));
  EXPECT_FALSE(IsLinkInstalled(Regional, config.ProgramFolder));
  EXPECT_EQ(imports.regional.GetStatusCode(), -1);
  EXPECT_EQ(imports.regional.GetVersionText(), "");
  EXPECT_EQ(imports.regional.ImportRTData(OddsDataSpec, TheRace), Result::Failure);
  EXPECT_EQ(RakutenRoute(imports.regional).RakutenVote("line").code, -999);

  // The file exists but cannot be loaded, so its presence alone must not count as installed.
  RewriteFile(FolderOf(Regional).Path("../NVDTLablib.NVLink.so"), "no library");
  EXPECT_FALSE(IsLinkInstalled(Regional, config.ProgramFolder));
}

TEST_F(Links, OnlyACentralControlThatHasThePropertyGetsTheParentWindow) {
  for (const char* version : {"0199", "0200"}) {
    SetLink(Central, "Version", version);
    DataImport central(Central, services);
    // The version number doubles as the window handle, so the logged call tells which of the two
    // controls received it. At 0199 the call must be left out, and the status still has to be 0.
    central.SetParentWindow(QString(version).toInt());
    EXPECT_EQ(central.GetStatusCode(), 0);
  }
  EXPECT_THAT(Calls(Central, "SetParentWindow"), ElementsAre("SetParentWindow 200"));
  EXPECT_EQ(imports.central.GetVersionText(), "2.0.0");
}

TEST_F(Links, RealtimeOddsReachTheStore) {
  // Having no odds to fetch is not an error.
  EXPECT_EQ(imports.central.ImportRTData(OddsDataSpec, TheRace), Result::Ok);
  const Sjis odds = MakeRecord(RaceHeadOf("O6", "1"), OddsRecord::Lengths[5]);
  FolderOf(Central).WriteRealtime(OddsDataSpec, TheRace.ToText(), odds);
  // Racecourse 5 belongs to the central link, so OfJo leads to the importer whose folder was just
  // filled.
  EXPECT_EQ(imports.OfJo(5).ImportRTData(OddsDataSpec, TheRace), Result::Ok);
  EXPECT_EQ(ReadFile(Path("Data/O6/2024/0601.DAT")), odds);
  SetAnswer(Central, "Gets", "-402");
  EXPECT_EQ(imports.central.ImportRTData(OddsDataSpec, TheRace), Result::Failure);
}

TEST_F(Links, PicturesLandInTheProgramFolder) {
  const platform::DataLink::Course course = imports.central.GetCourseImage(clock.Today(), 5, 800, 11);
  EXPECT_EQ(course.code, 0);
  // The key is made of the date, two digits for the course, four for the distance and two for the
  // last number: 20240601 05 0800 11.
  EXPECT_THAT(Calls(Central, "CourseFile2"), ElementsAre("CourseFile2 2024060105080011"));
  EXPECT_TRUE(course.picturePath.startsWith(Path("CourseImage/")) && FileExists(course.picturePath));

  for (const SjisView pattern : {SjisView(), SjisView("A")}) EXPECT_EQ(imports.central.GetFukuImage(pattern), 0);
  // The file name carries the pattern's bytes in hexadecimal, so "A" becomes f41.bmp.
  EXPECT_THAT(ListFiles(Path("FukuImage")), ElementsAre("f.bmp", "f41.bmp"));
  SetAnswer(Central, "FukuFile", "-1");
  for (const SjisView pattern : {SjisView(), SjisView("A")}) EXPECT_EQ(imports.central.GetFukuImage(pattern), -1);
  // After a failure the picture for "A" is gone, so an outdated one cannot be shown, while f.bmp
  // is kept.
  EXPECT_THAT(ListFiles(Path("FukuImage")), ElementsAre("f.bmp"));
}

TEST_F(Links, RakutenLogsInAgainOnceAndDepositsWithinALogin) {
  RakutenRoute route(imports.regional);
  EXPECT_EQ(route.RakutenLogin(), 0);
  config.RakutenLoggedIn = true;
  EXPECT_EQ(route.RakutenNyukin(), 0);
  // The deposit ends with a logout, and the flag has to agree with it.
  EXPECT_FALSE(config.RakutenLoggedIn);
  EXPECT_EQ(Calls(Regional, "Log").join('|').remove(' '), "Login|Login|Logout|Login|Logout");

  // The second -202 is returned and the ok is not reached, which proves that a refused login is
  // tried again just once.
  SetAnswer(Regional, "Login", "-202,-202,ok");
  EXPECT_EQ(route.RakutenLogin(), -202);
}

TEST_F(Links, ARefusedVoteIsLoggedAndBooksNothing) {
  config.NARLatestKanriDate = clock.Today();
  // A recognisable amount dated today, so that any booking by the refused vote would show as a
  // change.
  config.NARLatestGendogaku = 1;
  RakutenRoute route(imports.regional);
  // The vote is made within a login, so the -801 below comes from the bet line and not from a
  // missing login.
  ASSERT_EQ(route.RakutenLogin(), 0);
  EXPECT_EQ(route.RakutenVote("no bet line").code, -801);
  EXPECT_TRUE(LogText().contains("楽天投票エラー エラーコード=-801"));
  EXPECT_EQ(config.NARLatestGendogaku, 1);
  EXPECT_THAT(messenger.shown, IsEmpty());
}

}  // namespace
}  // namespace sorvane
