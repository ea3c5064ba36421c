/*
 * Follows the reference data from web host to file to table: reference times, factor tables and
 * the meeting list, and the editor for the times. A download writes a file, and the tables change
 * only when a load reads it. The editor works on rows of its own until Save, which writes
 * Kijun.DAT, keeps the user's changes in KijunUser.DAT and brings the tables up to date, so that a
 * later download does not undo them.
 */
#include <QDir>

#include "sorvane/foundation/Files.h"
#include "sorvane/race/KaisaiList.h"
#include "sorvane/race/KijunTimeEditor.h"
#include "standin/web/WebHost.h"
#include "tests/race/ModelFixture.h"

namespace sorvane {
namespace {

using standin::WebHost;

QStringList TextsOf(const auto& lines) {
  QStringList texts;
  for (const SjisView line : lines) texts.append(line.ToText());
  return texts;
}

using ReferenceFiles = ModelFixture;

TEST_F(ReferenceFiles, AMissingFileEmptiesItsTableAndIsLogged) {
  // Fills both tables first, so that the zero and the empty result below prove that LoadAll
  // cleared them.
  SetKijun({Course + "1350"});
  SetTable(Factor::Umaban, {Course + "01 50.00"});
  QDir(Path("Data")).removeRecursively();
  tables.LoadAll();
  EXPECT_EQ(tables.KijunTenths("05111600"), 0);
  EXPECT_TRUE(tables.Table(Factor::Umaban).Find("0511160001").empty());
  EXPECT_EQ(log.Lines().filter("ファイルがありません").size(), 5);
  EXPECT_TRUE(LogText().contains("[LoadInbreed] インブリードファイルがありません"));
}

TEST_F(ReferenceFiles, AFactorTableIsSortedWithoutRepeatsAndFoundInAnyLetterCase) {
  WriteLines(Path("Data/UMABAN.dat"), {"0511180001c", "0511160002b", "0511160001z", "0511160002b", "0511160001a"});
  tables.LoadFactor(Factor::Umaban);
  const FactorTable& table = tables.Table(Factor::Umaban);
  // LinesOf takes the eight characters of the course and Find a longer key. Both return each line
  // that starts with it, in sorted order, and the doubled 0511160002b comes once.
  EXPECT_EQ(TextsOf(table.LinesOf("05111600")), (QStringList{"0511160001a", "0511160001z", "0511160002b"}));
  EXPECT_EQ(TextsOf(table.Find("0511160001")), (QStringList{"0511160001a", "0511160001z"}));
  EXPECT_TRUE(table.LinesOf("05111700").empty());
}

TEST_F(ReferenceFiles, AFailedDownloadKeepsTheReferenceTimes) {
  // No host has been named yet at this point, and the download still answers Ok.
  EXPECT_EQ(tables.DownloadKijunTime(), Result::Ok);
  WebHost host;
  config.MakerHost = host.Address();
  host.SetPage(WebHost::ReferenceTimesPath, "051116001350\r\n");
  EXPECT_EQ(tables.DownloadKijunTime(), Result::Ok);
  host.SetPage(WebHost::ReferenceTimesPath, "gone", 404);
  EXPECT_EQ(tables.DownloadKijunTime(), Result::Failure);
  tables.LoadKijunTime();
  // 1350 is one minute and 35.0 seconds, or 950 tenths, and it outlives the answer 404.
  EXPECT_EQ(tables.KijunTenths("05111600"), 950);
}

TEST_F(ReferenceFiles, TheMeetingListComesFromItsHostOrElseFromItsFile) {
  KaisaiList list(services);
  list.GetKaisaiList(true);
  EXPECT_TRUE(LogText().contains("[LoadKaisaiFile] 開催ファイルがありません"));

  const QStringList lines{"20240601051115401600", "20240601050110051200"};
  WebHost host;
  config.PartnerHost = host.Address();
  host.SetPage(WebHost::MeetingListPath, Sjis::FromText(lines.join('\n')));
  list.GetKaisaiList(true);
  EXPECT_EQ(TextsOf(list.Lines()), lines);

  host.SetPage(WebHost::MeetingListPath, "down", 500);
  // The failed download leaves the lines of the previous one in use and says so in the log.
  list.GetKaisaiList(true);
  EXPECT_EQ(TextsOf(list.Lines()), lines);
  EXPECT_TRUE(
      LogText().contains("[DownloadKaisaiFile] 開催ファイルを取得できないため前回のファイルを使います（HTTP 500）"));
  list.GetKaisaiList(false);
  EXPECT_EQ(TextsOf(list.Lines()), lines);
}

// Each answer of a host in trouble leaves both files as they were, and the day log says why.
TEST_F(ReferenceFiles, AHostInTroubleLeavesBothFilesAsTheyWere) {
  const struct {
    WebHost::Answer answer;
    const char* why;
    int told = 2;  // a failed read of the meeting list also has a line of its own, written before its box
  } cases[] = {
      {WebHost::Answer::HtmlPage, "受信したデータの1行目が所定の形式ではありません"},
      {WebHost::Answer::Empty, "受信したデータに行がありません"},
      {WebHost::Answer::CutLine, "受信したデータの3行目が所定の形式ではありません"},
      {WebHost::Answer::Huge, "サーバの応答が大きすぎるため中止しました（上限4MB）", 3},
  };
  SetKijun({Course + "1350"});
  const Sjis times = ReadFile(Path("Data/Kijun.DAT"));
  KaisaiList list(services);
  WriteLines(Path("Data/SpeedKaisaiInfo.DAT"), {"20240601051115401600"});
  WebHost host;
  config.MakerHost = config.PartnerHost = host.Address();
  host.SetPage(WebHost::ReferenceTimesPath, "051116001340\r\n061712000699\r\n051118001480\r\n");
  host.SetPage(WebHost::MeetingListPath, "20240602051115401600\r\n20240602050110051200\r\n20240602050210351200\r\n");
  for (const auto& [answer, why, told] : cases) {
    SCOPED_TRACE(why);
    // The log grows from case to case, so only the increase is compared: one entry for each of the
    // two downloads, and one more for Huge.
    const auto before = LogText().count(why);
    host.SetAnswer(WebHost::ReferenceTimesPath, answer);
    host.SetAnswer(WebHost::MeetingListPath, answer);
    EXPECT_EQ(tables.DownloadKijunTime(), Result::Failure);
    EXPECT_EQ(list.DownloadKaisaiFile(), Result::Failure);
    EXPECT_EQ(ReadFile(Path("Data/Kijun.DAT")), times);
    EXPECT_EQ(TextsOf(list.Lines()), QStringList{"20240601051115401600"});
    EXPECT_EQ(LogText().count(why) - before, told);
  }
  host.SetAnswer(WebHost::ReferenceTimesPath, WebHost::Answer::AsSet);
  // The same host with a sound answer brings 1340, so the failures above were due to the answers
  // alone.
  EXPECT_EQ(tables.DownloadKijunTime(), Result::Ok);
  tables.LoadKijunTime();
  EXPECT_EQ(tables.KijunTenths("05111600"), 940);
}

class KijunEditing : public ModelFixture {
 protected:
  KijunEditing() {
    // Unsorted, with one course listed twice and one of course 83. The editor's rows become 1350
    // and 1300 for 05111600, then 0699 for 06171200; the one of course 83 is left out.
    SetKijun({"061712000699", "839002002000", "051116001350", "051116001300"});
    editor.Load();
  }
  QStringList Saved() const { return TextsOf(ReadLines(Path("Data/Kijun.DAT"))); }

  KijunTimeEditor editor{services, tables};
};

TEST_F(KijunEditing, SavesItsRowsSortedAndWithoutBanei) {
  EXPECT_EQ(tables.KijunTenths("83900200"), 0);
  const KijunRow& last = editor.Rows().back();
  EXPECT_EQ((QStringList{last.JoText(), last.TrackText(), last.KyoriText(), last.time}),
            (QStringList{"中山", "芝右", "1200m", "699"}));

  EXPECT_EQ(editor.Add("大井", "ダート右", ""), Result::NoData);
  EXPECT_EQ(editor.Add("東京", "芝左", "1600"), Result::Ignored);
  EXPECT_EQ(editor.Add("大井", "ダート右", "800"), Result::Ok);
  // A new row goes to the end, here index 3, after the three loaded ones. Save pads its 480 to the
  // four digits 0480.
  editor.SetTime(3, "480");
  EXPECT_TRUE(editor.Delete(2));
  EXPECT_TRUE(editor.Save().saved);
  EXPECT_EQ(Saved(), (QStringList{"051116001350", "051116001300", "442408000480"}));
  EXPECT_EQ(tables.KijunTenths("44240800"), 480);

  messenger.shown.clear();
  EXPECT_TRUE(editor.ConfirmClose());
  EXPECT_TRUE(messenger.shown.empty());
}

TEST_F(KijunEditing, TheUsersOwnTimesAndDeletionsHoldOverADownload) {
  const auto download = [this] {
    // Does to the file what a download does: it replaces all lines, including those that the
    // editor had saved.
    WriteLines(Path("Data/Kijun.DAT"), {"051116001350", "061712001099"});
    tables.LoadKijunTime();
  };
  download();
  editor.Load();
  editor.SetTime(0, "1333");
  EXPECT_EQ(editor.Add("大井", "ダート右", "800"), Result::Ok);
  editor.SetTime(2, "480");
  ASSERT_TRUE(editor.Save().saved);
  // Only the changed and the added row are the user's own; the untouched 06171200 is not listed,
  // so a download may still change it.
  EXPECT_EQ(TextsOf(ReadLines(Path("Data/KijunUser.DAT"))), (QStringList{"051116001333", "442408000480"}));

  download();
  EXPECT_EQ(tables.KijunTenths("05111600"), 933);
  EXPECT_EQ(tables.KijunTenths("44240800"), 480);
  editor.Load();
  EXPECT_EQ(editor.Rows().size(), 3);
  EXPECT_TRUE(editor.Rows()[0].own);
  EXPECT_FALSE(editor.Rows()[1].own);

  // A deleted course stays deleted, whoever's its time was, until the user registers it again.
  ASSERT_TRUE(editor.Delete(1));
  // The higher index is deleted first, since removing row 0 would shift the other one.
  ASSERT_TRUE(editor.Delete(0));
  ASSERT_TRUE(editor.Save().saved);
  // A course key of eight characters without a time records a deletion.
  EXPECT_EQ(TextsOf(ReadLines(Path("Data/KijunUser.DAT"))), (QStringList{"442408000480", "05111600", "06171200"}));
  // The second round checks that the save at the end of the first did not lose the recorded
  // deletions.
  for (int run = 0; run < 2; ++run) {
    download();
    EXPECT_EQ(tables.KijunTenths("05111600"), 0);
    EXPECT_EQ(tables.KijunTenths("06171200"), 0);
    EXPECT_EQ(tables.KijunTenths("44240800"), 480);
    editor.Load();
    EXPECT_EQ(editor.Rows().size(), 1);
    ASSERT_TRUE(editor.Save().saved);  // a save that deletes nothing more keeps the deletions
  }
  ASSERT_EQ(editor.Add("東京", "芝左", "1600"), Result::Ok);
  editor.SetTime(1, "1352");
  ASSERT_TRUE(editor.Save().saved);
  download();
  EXPECT_EQ(tables.KijunTenths("05111600"), 952);
  EXPECT_EQ(tables.KijunTenths("06171200"), 0);
  // Registering 05111600 again turns its deletion into a time, while 06171200 stays deleted. Times
  // come in the order of the rows, then the deletions.
  EXPECT_EQ(TextsOf(ReadLines(Path("Data/KijunUser.DAT"))), (QStringList{"442408000480", "051116001352", "06171200"}));
}

TEST_F(KijunEditing, RefusesMoreThanSixtySeconds) {
  const QStringList before = Saved();
  editor.SetTime(0, "1600");
  // The last three digits are seconds in tenths: 1600 has exactly 60.0 and passes, 1601 has 60.1
  // and stops the save at row 1 before anything is written.
  editor.SetTime(1, "1601");
  EXPECT_EQ(editor.Save().badRow, 1);
  EXPECT_EQ(messenger.shown.last(), "タイムの秒の位は60秒を超えない範囲で入力してください");
  EXPECT_EQ(Saved(), before);
}

TEST_F(KijunEditing, ChangesStayUnsavedAfterANoOrAFailure) {
  editor.SetTime(2, "1099");
  // One answer is for Delete and one for Save, as each asks first.
  messenger.answers = {Answer::No, Answer::No};
  EXPECT_FALSE(editor.Delete(0));
  EXPECT_FALSE(editor.Save().saved);

  // A directory under the file's name makes the write fail.
  ASSERT_TRUE(QFile::remove(Path("Data/Kijun.DAT")) && QDir().mkdir(Path("Data/Kijun.DAT")));
  EXPECT_FALSE(editor.Save().saved);
  EXPECT_FALSE(messenger.shown.contains("登録しました。"));
  messenger.answers = {Answer::No};
  // Had the failed save counted as done, closing would not ask, and the waiting No could not hold
  // it back.
  EXPECT_FALSE(editor.ConfirmClose());
}

}  // namespace
}  // namespace sorvane
