/*
 * Starts the whole program in a sandbox of imported races and checks what each start leaves: boxes
 * shown, races listed, settings, files and day log. A test first changes the surroundings, such as
 * the clock, the link controls' answers, the web host or the network flag. Program::Start saves
 * the settings before it opens the window, so changes to config must come before it. Program::End
 * loads them back, also when a start fails, and the checks on config after a run rely on that.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "platform/System.h"
#include "sorvane/betting/PendingBets.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/race/RaceKey.h"
#include "standin/web/WebHost.h"
#include "tests/shell/Program.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr LinkKind Central = LinkKind::Central;
constexpr LinkKind Regional = LinkKind::Regional;

// The fixture is itself the sandbox that `program` runs in, so a test's changes to `config`,
// `clock` or `store` reach the next start directly. `user` is declared before `program` and so
// outlives it, window included.
class StartUp : public testing::Test, public ImportedSandbox {
 protected:
  StartUp() : ImportedSandbox(7) {
    for (const LinkKind link : {Central, Regional}) SetLink(link, "LogCalls", "1");
  }

  int RaceCount() const { return program.Find<QListWidget>("ListBoxRace").count(); }
  // Counts only a logged call with "Open DIFN"; a link that was merely initialised or opened for
  // something else has not imported.
  bool Imported(LinkKind link) const { return !LinkCalls(link).filter("Open DIFN").isEmpty(); }

  BoxAnswerer user;
  Program program{*this};
};

TEST_F(StartUp, CatchesUpAndListsTheDaysRaces) {
  clock.now = clock.now.addDays(7);
  Publish();
  standin::WebHost web;
  web.Publish(Races());
  config.MakerHost = config.PartnerHost = web.Address();
  // Removed so that its presence after the start shows that the start-up put it there.
  QFile::remove(Path("Data/Kijun.DAT"));

  ASSERT_TRUE(program.Start());
  EXPECT_THAT(user.shown, IsEmpty());
  EXPECT_GT(RaceCount(), 0);
  EXPECT_TRUE(program.Find<QWidget>("grdDenmaMain").isVisible());
  EXPECT_TRUE(FileExists(Path("Data/Kijun.DAT")));
  EXPECT_TRUE(program.Action("actRakutenAccountChange").isVisible());
  EXPECT_FALSE(program.Action("actOutputTextFile").isVisible());
  EXPECT_FALSE(FileExists(Path("report.txt")));
}

// The races come from the store that the fixture filled. The filter takes any logged call with
// "Open" in it, so the central link must not be opened for any kind of data.
TEST_F(StartUp, OffLineUsesWhatIsOnDisk) {
  program.online = false;
  ASSERT_TRUE(program.Start());
  EXPECT_GT(RaceCount(), 0);
  EXPECT_THAT(LinkCalls(Central).filter("Open"), IsEmpty());
}

// With both links' set-up declined and no connection, the start-up refuses to go on and says so in
// a single box. Being off line after a finished set-up is the test above and must keep working.
TEST_F(StartUp, EndsOffLineBeforeAnySetUp) {
  program.online = false;
  config.SetupKubunJRA = config.SetupKubunNAR = SetupState::Declined;
  EXPECT_FALSE(program.Start());
  EXPECT_THAT(user.shown, ElementsAre("インターネットに接続されていません。\nセットアップ完了前は必ずインターネットに接"
                                      "続してください。\nソフトを終了します。"));
}

TEST_F(StartUp, EndsWithoutTheRightToWrite) {
  // Built without Program, which would use the sandbox's own folder. The connection check is left
  // empty, so the refusal has to come before anything needs it.
  TfrmMain window({Path("nowhere"), {}, clock, {}});
  EXPECT_EQ(window.FormCreate(), Course::End);
  if (platform::RightsAreAdministrators()) {
    EXPECT_THAT(user.shown,
                ElementsAre("血統ソルヴァーン Xを右クリックして「管理者として実行」で起動し直してください"));
  } else {
    ASSERT_THAT(user.shown, testing::SizeIs(1));
    EXPECT_THAT(user.shown[0].toStdString(), HasSubstr("nowhere に書き込めません。\nこのフォルダに書き込めるユーザー"));
  }
}

TEST_F(StartUp, EndsWhenTheCentralControlBreaksDown) {
  SetAnswer(Central, "Init", "throw:エラーを特定できません");
  EXPECT_FALSE(program.Start());
  // Only the last box is checked, so others may come before it.
  EXPECT_THAT(user.shown.last().toStdString(), HasSubstr("JV-Linkの最新バージョンをインストール後に"));
}

// The versions sit close to the limits: "0480" is below 4.9.0, "0490" just meets it, and "0329" is
// just below 3.3.0. The second start therefore gets past the central control and ends at the
// regional one.
TEST_F(StartUp, AnOldControlEndsTheProgramWhichStillSaves) {
  SetLink(Central, "Version", "0480");
  EXPECT_FALSE(program.Start());
  EXPECT_FALSE(Imported(Central));

  SetLink(Central, "Version", "0490");
  SetLink(Regional, "Version", "0329");
  // Start saves this empty value, and the End inside the failed start loads the settings again. A
  // value found afterwards was thus set and saved by the run that ended early.
  config.Date0B15JV.clear();
  EXPECT_FALSE(program.Start());
  EXPECT_NE(config.Date0B15JV, "");
  EXPECT_TRUE(FileExists(log.LogFileName()));
  EXPECT_THAT(user.shown, ElementsAre("JV-Linkをバージョン4.9.0以上に更新してください。",
                                      "UmaConnをバージョン3.3.0以上に更新してください。"));
}

TEST_F(StartUp, MaintenanceSkipsTheCentralImportsInSilence) {
  SetAnswer(Central, "Open", "-504");
  ASSERT_TRUE(program.Start());
  program.End();
  EXPECT_THAT(user.shown, IsEmpty());
  EXPECT_FALSE(Imported(Central));
  EXPECT_TRUE(Imported(Regional));
  // Maintenance must leave the set-up state alone, so that a later start imports again; the -301
  // in the next test does change it for the central link.
  EXPECT_EQ(config.SetupKubunJRA, SetupState::SetUp);
}

// Both links give the same error, yet the settings end differently: the central link becomes
// Declined while the regional one stays SetUp.
TEST_F(StartUp, RefusingServicesAreLeftOut) {
  config.RaceBrowseDispArea = "地方";
  for (const LinkKind link : {Central, Regional}) SetAnswer(link, "Open", "-301");
  ASSERT_TRUE(program.Start());
  program.End();
  EXPECT_THAT(user.shown, ElementsAre("中央競馬のデータ取得に失敗しました。\n-301 （認証エラー）",
                                      "地方競馬のデータ取得に失敗しました。\n-301 （認証エラー）"));
  EXPECT_FALSE(Imported(Central) || Imported(Regional));
  EXPECT_EQ(config.SetupKubunJRA, SetupState::Declined);
  EXPECT_EQ(config.SetupKubunNAR, SetupState::SetUp);
}

TEST_F(StartUp, WithBothControlsGoneTheSetUpBeginsAgain) {
  for (const LinkKind link : {Central, Regional}) Uninstall(link);
  // The hook adds the dialog's title to the same list as the boxes, so one check covers the order
  // of all three. Rejecting the dialog is what ends the start.
  user.onDialog = [this](QDialog& dialog) {
    user.shown.append(dialog.windowTitle());
    dialog.reject();
  };
  EXPECT_FALSE(program.Start());
  EXPECT_THAT(user.shown,
              ElementsAre("JVLinkが見つかりませんでした。", "UmaConnが見つかりませんでした。", "初回セットアップ"));
  EXPECT_EQ(config.SetupKubunJRA, SetupState::NotSetUp);
}

// The hosts refuse the connection. The day log holds the failure, in Japanese, while its box is up.
TEST_F(StartUp, ADeadWebHostLeavesTheProgramUsable) {
  // The temporary host is gone when this statement ends, so nothing listens at the address that it
  // gave.
  config.MakerHost = config.PartnerHost = standin::WebHost().Address();
  const Sjis times = ReadFile(Path("Data/Kijun.DAT"));
  std::string dayLogWhileShown;
  // Reads the log from within the box, which shows that the failure is written before the user is
  // told and not after the box closes.
  user.onBox = [&](QMessageBox&) { dayLogWhileShown = program.DayLog(); };
  ASSERT_TRUE(program.Start());
  EXPECT_GT(RaceCount(), 0);
  program.End();
  EXPECT_THAT(user.shown, ElementsAre("サーバからのデータ読込に失敗しました"));
  EXPECT_THAT(dayLogWhileShown,
              HasSubstr("[ReadUrl] サーバからのデータ読込に失敗しました（サーバに接続を拒否されました）：http://"));
  const std::string dayLog = program.DayLog();
  EXPECT_THAT(dayLog, HasSubstr("[DownloadKaisaiFile] 開催ファイルを取得できないため前回のファイルを使います（サーバに"
                                "接続を拒否されました）"));
  EXPECT_THAT(dayLog, HasSubstr("内容 : サーバに接続を拒否されました\r\n"));
  EXPECT_THAT(dayLog, HasSubstr("基準タイムファイルダウンロード失敗リトライ3回目"));
  // Keeps out Qt's own English error texts, such as "Connection refused".
  EXPECT_THAT(dayLog, testing::Not(testing::ContainsRegex("[Cc]onnect|[Ss]erver")));
  EXPECT_EQ(ReadFile(Path("Data/Kijun.DAT")), times);
}

// Both hosts send a byte every two seconds. Each download is given up, once, while the splash is kept painted and
// says what it waits for; the files on disk serve.
TEST_F(StartUp, TricklingHostsAreGivenUpUnderALiveSplash) {
  using standin::WebHost;
  WebHost web;
  web.Publish(Races());
  config.MakerHost = config.PartnerHost = web.Address();
  for (const char* path : {WebHost::MeetingListPath, WebHost::ReferenceTimesPath}) {
    web.SetAnswer(path, WebHost::Answer::Trickle);
  }
  const Sjis times = ReadFile(Path("Data/Kijun.DAT"));
  const Sjis meetings = ReadFile(Path("Data/SpeedKaisaiInfo.DAT"));

  // Fires only while events are handled, and reads the splash's status line each time.
  QStringList seen;
  // Runs on the same event loop as the splash, so a download that blocked the loop would leave
  // `seen` nearly empty.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == "frmSplash" && window->isVisible()) {
        seen.append(window->findChild<QLabel*>("lblStatus")->text());
      }
    }
  });
  watch.start(500);
  ASSERT_TRUE(program.Start());
  watch.stop();
  program.End();

  // At one reading every 500 ms, ten readings are five seconds of live splash. A stall of 15
  // seconds allows about thirty, which leaves room for a slow machine.
  EXPECT_GE(seen.count("開催ファイルダウンロード中"), 10);
  EXPECT_GE(seen.count("基準タイムファイルロード中"), 10);
  EXPECT_EQ(ReadFile(Path("Data/Kijun.DAT")), times);
  EXPECT_EQ(ReadFile(Path("Data/SpeedKaisaiInfo.DAT")), meetings);
  // A slow host is asked once, whereas one that refuses or answers badly is tried three times.
  EXPECT_EQ(web.RequestCount(WebHost::ReferenceTimesPath), 1);
  const std::string dayLog = program.DayLog();
  EXPECT_THAT(
      dayLog,
      HasSubstr("開催ファイルを取得できないため前回のファイルを使います（サーバの応答が15秒間ほとんど進まない"));
  EXPECT_THAT(dayLog, HasSubstr("[DownloadKijunTime] サーバの応答が遅いため再試行しません"));
  EXPECT_THAT(user.shown, ElementsAre("サーバからのデータ読込に失敗しました"));
  // The host tells how little it sent before the program left: a few bytes of each file.
  EXPECT_TRUE(QTest::qWaitFor([&] { return web.Ledger().filter(" trickle ").size() == 2; }, 5000))
      << web.Ledger().join(", ").toStdString();
  // The third word of a ledger line is the number of bytes sent. One byte every two seconds makes
  // about 8 in the 15 seconds before the download is given up, well under 20.
  for (const QString& line : web.Ledger()) EXPECT_LT(line.section(' ', 2).toInt(), 20) << line.toStdString();
}

// Both hosts send three bytes a second, which no stall limit catches. The start-up waits for them a minute in all: the
// meeting list is given up when its whole exchange has taken that long, and the reference times are not asked for.
TEST_F(StartUp, CrawlingHostsHoldTheStartUpForAMinuteInAll) {
  using standin::WebHost;
  WebHost web;
  web.Publish(Races());
  config.MakerHost = config.PartnerHost = web.Address();
  for (const char* path : {WebHost::MeetingListPath, WebHost::ReferenceTimesPath}) {
    web.SetAnswer(path, WebHost::Answer::Crawl);
  }
  const Sjis times = ReadFile(Path("Data/Kijun.DAT"));
  const Sjis meetings = ReadFile(Path("Data/SpeedKaisaiInfo.DAT"));
  // Start allows ten seconds for the window to be enabled, counted from its showing. The minute
  // spent on the host passes only because it falls within FormCreate, before that count begins.
  ASSERT_TRUE(program.Start());
  EXPECT_GT(RaceCount(), 0);
  program.End();

  EXPECT_EQ(ReadFile(Path("Data/Kijun.DAT")), times);
  EXPECT_EQ(ReadFile(Path("Data/SpeedKaisaiInfo.DAT")), meetings);
  EXPECT_EQ(web.RequestCount(WebHost::ReferenceTimesPath), 0);
  const std::string dayLog = program.DayLog();
  EXPECT_THAT(dayLog, HasSubstr("開催ファイルを取得できないため前回のファイルを使います（サーバの応答が60秒以内に終わ"
                                "らないため中止しました）"));
  EXPECT_THAT(dayLog, testing::Not(HasSubstr("ほとんど進まない")));
  EXPECT_THAT(dayLog, HasSubstr("[DownloadKijunTime] 起動時にサーバを待つ時間（合わせて60秒）を使い切ったため、前回の"
                                "ファイルを使います"));
  EXPECT_THAT(user.shown, ElementsAre("サーバからのデータ読込に失敗しました"));
  // About a minute's worth of bytes went out.
  EXPECT_TRUE(QTest::qWaitFor([&] { return web.Ledger().filter(" crawl ").size() == 1; }, 5000))
      << web.Ledger().join(", ").toStdString();
  // Three bytes a second for 60 seconds make 180; the margin of 10 is about three seconds either
  // way. Without a matching line, value(0) is empty and reads as 0, which fails the check.
  EXPECT_NEAR(web.Ledger().filter(" crawl ").value(0).section(' ', 2).toInt(), 180, 10);
}

// Whatever a host in trouble answers, the start-up keeps the files and lists the races from disk.
TEST_F(StartUp, BadAnswersLeaveTheFilesAndTheRaceList) {
  using standin::WebHost;
  WebHost web;
  web.Publish(Races());
  config.MakerHost = config.PartnerHost = web.Address();
  const Sjis times = ReadFile(Path("Data/Kijun.DAT"));
  const Sjis meetings = ReadFile(Path("Data/SpeedKaisaiInfo.DAT"));
  // Each answer gets a full run on the files that the run before left, so damage done by one would
  // also show in those after it.
  for (const WebHost::Answer answer :
       {WebHost::Answer::HtmlPage, WebHost::Answer::Empty, WebHost::Answer::CutLine, WebHost::Answer::Huge}) {
    for (const char* path : {WebHost::MeetingListPath, WebHost::ReferenceTimesPath}) web.SetAnswer(path, answer);
    ASSERT_TRUE(program.Start());
    EXPECT_GT(RaceCount(), 0);
    program.End();
    EXPECT_EQ(ReadFile(Path("Data/Kijun.DAT")), times);
    EXPECT_EQ(ReadFile(Path("Data/SpeedKaisaiInfo.DAT")), meetings);
  }
  // The host lives through the whole loop and its count adds up: four answers, each asked for
  // three times, make 12.
  EXPECT_EQ(web.RequestCount(WebHost::ReferenceTimesPath), 4 * 3);
}

TEST_F(StartUp, TheWindowTakesNoInputUntilTheSplashHasGone) {
  // Program::Start returns only once the splash has gone, so this test does its two preparations
  // itself and builds the window directly.
  store.Close();
  config.SaveConfig();
  TfrmMain window({config.ProgramFolder, {}, clock, [](const QStringList&) { return false; }});
  ASSERT_EQ(window.FormCreate(), Course::GoOn);
  window.show();
  const auto splash = [] {
    for (QWidget* shown : QApplication::topLevelWidgets()) {
      if (shown->objectName() == "frmSplash" && shown->isVisible()) return true;
    }
    return false;
  };
  // FormCreate and show have returned, but the test has not yet waited on the event loop, so the
  // splash must still be up.
  EXPECT_TRUE(splash());
  EXPECT_FALSE(window.isEnabled());
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isEnabled(); }, 5000));
  // Checked as soon as the window is enabled: the splash may not outlast the moment when input is
  // taken.
  EXPECT_FALSE(splash());
}

// Also over a look at a past day, which is the run's own: the next start shows the area again.
TEST_F(StartUp, KeepsTheDisplayAreaThatTheUserChose) {
  config.RaceBrowseDispArea = "地方";
  ASSERT_TRUE(program.Start());
  const QDate pastDay = RaceKey::Parse(Races().front().Key()).date;
  user.onDialog = [pastDay](QDialog& picker) {
    const QStringList parts = pastDay.toString("yyyy/M/d").split('/');
    // Relies on the dialog's first three edits being year, month and day in that order. A day such
    // as 2024-06-01 is typed as "2024", "6" and "1", without leading zeros.
    for (int part = 0; part < 3; ++part) picker.findChildren<QLineEdit*>()[part]->setText(parts[part]);
    ControlOf(picker, "btnExecute").click();
  };
  program.Action("actKakoRaceShow").trigger();
  // Cleared so that no dialog of the later runs is filled in as if it were the date picker.
  user.onDialog = {};
  const auto& areas = program.Find<QComboBox>("cboDispArea");
  EXPECT_EQ(areas.currentText(), pastDay.toString("yyyy/MM/dd"));
  program.End();
  // End has loaded the settings that the run saved; the past day shown in the box must not have
  // replaced the area.
  EXPECT_EQ(config.RaceBrowseDispArea, "地方");

  ASSERT_TRUE(program.Start());
  EXPECT_EQ(program.Find<QComboBox>("cboDispArea").currentText(), "地方");
  program.End();
  EXPECT_EQ(config.RaceBrowseDispArea, "地方");
}

// A run died with two requests on disk: one settled, one whose answer was awaited; a third was being written and
// never went out. Only the second is told, once, before anything else, and listed in the day log.
TEST_F(StartUp, TellsTheBetsThatARunWhichDiedLeftPending) {
  const std::vector<Sjis> sent{Sjis(72, '1')};
  // WritePending returns the key by which SettlePending finds this one request; the next request's
  // key is dropped, so it stays open.
  const QString settled = WritePending(config, CentralRouteWords, {sent, {"2024/06/01 東京11R 単勝 01 100円"}});
  SettlePending(config, settled);
  WritePending(config, CentralRouteWords, {sent, {"2024/06/01 東京11R 馬連 03-05 200円"}});
  // Cut inside the quoted bet, with neither closing quote nor line end, as a write that was
  // interrupted leaves it.
  AppendToFile(PendingBetsPath(config), Sjis::FromText("SENT,cut,IPAT," + sent[0].ToText() + ",\"2024/06/01 東京"));
  program.online = false;

  ASSERT_TRUE(program.Start());
  ASSERT_EQ(user.shown.size(), 1);
  EXPECT_THAT(user.shown[0].toStdString(), HasSubstr("2024/06/01 東京11R 馬連 03-05 200円"));
  EXPECT_THAT(user.shown[0].toStdString(), HasSubstr("ＩＰＡＴの照会メニューで購入されたかどうかをご確認下さい"));
  EXPECT_THAT(user.shown[0].toStdString(), testing::Not(HasSubstr("単勝")));
  EXPECT_THAT(program.DayLog(), HasSubstr("購入されたか不明な買い目 : 2024/06/01 東京11R 馬連 03-05 200円"));
  // The file goes once the bets are told, which is why the second start has nothing to show.
  EXPECT_FALSE(FileExists(PendingBetsPath(config)));
  program.End();

  user.shown.clear();
  ASSERT_TRUE(program.Start());
  EXPECT_THAT(user.shown, IsEmpty());
}

TEST_F(StartUp, AnEmptyStoreGivesAnEmptyList) {
  program.online = false;
  // Closed before its folder is deleted, so that no file in it is still held open.
  store.Close();
  QDir(Path("Data")).removeRecursively();
  ASSERT_TRUE(program.Start());
  EXPECT_FALSE(program.Find<QWidget>("grdDenmaMain").isVisible());
  // The action closes the window but does not destroy it, so Window() stays valid until End, which
  // closes it again and releases it.
  program.Action("actTerminate").trigger();
  EXPECT_FALSE(program.Window().isVisible());
  program.End();
  EXPECT_THAT(program.DayLog(), HasSubstr("[LoadKijunTime] 基準タイムファイルがありません"));
}

}  // namespace
}  // namespace sorvane
