/*
 * Opens the main window's menu actions and works their dialogs as a user would, then checks the
 * messages, the stored settings, the card and the day log. Use connects an action with the work to
 * do in its dialog, and user records each text shown and supplies the queued answers to questions.
 * Settings and link states that matter to the start are changed before Start, and several tests
 * start the program again to see what lasts. The reference times are edited, downloaded again and
 * deleted in this way, and the last tests output and upload the predictions.
 */
#include <gmock/gmock.h>

#include <QLineEdit>
#include <QListWidget>

#include "platform/DataLink.h"
#include "sorvane/foundation/Files.h"
#include "sorvane/foundation/ui/Grid.h"
#include "sorvane/race/ui/FrameDenma.h"
#include "standin/web/WebHost.h"
#include "tests/shell/Program.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/LoopbackServers.h"
#include "tests/support/world/ImportedSandbox.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void Type(const QDialog& dialog, const char* box, const QString& text) {
  // Works for any control derived from QLineEdit. The text is set directly, without key events.
  ControlOf<QLineEdit>(dialog, box).setText(text);
}

class Menus : public testing::Test, public ImportedSandbox {
 protected:
  // Chooses the action and works the dialog that it opens.
  void Use(const char* action, const std::function<void(QDialog&)>& work) {
    // The handler refers to work and action, which live only as long as this call. That is enough
    // because trigger returns after the dialog has closed, and the handler is cleared right after
    // it.
    user.onDialog = [&](QDialog& dialog) {
      work(dialog);
      // A dialog that the work left open is closed, so that the test goes on; one that it closed keeps its result.
      EXPECT_FALSE(dialog.isVisible()) << action;
      if (dialog.isVisible()) dialog.done(QDialog::Rejected);
    };
    program.Action(action).trigger();
    user.onDialog = {};
  }

  // The day's last race, whose horses have run before.
  void ShowLastRace() const {
    auto& list = program.Find<QListWidget>("ListBoxRace");
    list.setCurrentRow(list.count() - 1);
  }
  TRace& ShownRace() const { return program.Window().findChild<TfraDenma*>()->Race(); }

  BoxAnswerer user;
  Program program{*this};
};

TEST_F(Menus, OptionsAreCheckedAndThenStored) {
  ASSERT_TRUE(program.Start());
  Use("actOptionSettingShow", [](QDialog& dialog) {
    // 17 is just above the limit of 16 and is reported first. The zero in the other box comes up
    // only at the second OK.
    Type(dialog, "edtInbreedRowNum", "17");
    Type(dialog, "edtDivSyukeiritu", "0");
    ControlOf(dialog, "btnOK").click();
    // With all lines shown, the number of rows no longer matters, so the 17 left in its box does
    // not hold up the next OK.
    ControlOf(dialog, "chkAllInbreedRow").click();
    ControlOf(dialog, "btnOK").click();
    // The dialog must have brought the refused box into view for the user to correct it.
    EXPECT_TRUE(ControlOf<QWidget>(dialog, "edtDivSyukeiritu").isVisible());
    Type(dialog, "edtDivSyukeiritu", "50");
    ControlOf(dialog, "btnOK").click();
  });
  EXPECT_THAT(user.shown,
              ElementsAre("行数は3～16の範囲で指定してください", "集計率を割る値は1以上で指定してください"));
  // Reads the settings file again, so the values checked are the stored ones and not just those in
  // memory.
  config.LoadConfig();
  EXPECT_TRUE(config.AllInbreedRow);
  EXPECT_EQ(config.DivSyukeiKeisu, 50);
}

TEST_F(Menus, BlendRatiosAddUpAsDecimals) {
  ASSERT_TRUE(program.Start());
  Use("actBlendSetting", [](QDialog& dialog) {
    // 24.4 + 39.8 + 35.8 is exactly 100 in decimals, though binary floating point cannot hold
    // these numbers exactly. The added .001 makes 100.001, which must be refused, so a loose
    // comparison would not do. The empty box counts as zero.
    Type(dialog, "edtBlendRatioXBR", "24.4");
    Type(dialog, "edtBlendRatioXIN", "39.8");
    Type(dialog, "edtBlendRatioXTM", "35.8");
    Type(dialog, "edtBlendRatioXKS", "");
    Type(dialog, "edtBlendRatioXUM", ".001");
    ControlOf(dialog, "btnOK").click();
    Type(dialog, "edtBlendRatioXUM", "0");
    ControlOf(dialog, "btnOK").click();
  });
  EXPECT_THAT(user.shown, ElementsAre("比率の合計は100になるように設定してください"));
  config.LoadConfig();
  EXPECT_EQ(config.BlendRatioXIN, "39.8");
}

TEST_F(Menus, EditedReferenceTimesReachTheCard) {
  ASSERT_TRUE(program.Start());
  ShowLastRace();
  // Joins the time indices of all runners into one text, so a change in any of them shows in a
  // single comparison.
  const auto timeIndices = [this] {
    QString texts;
    for (int umaban = 1; umaban <= ShownRace().Tosu(); ++umaban)
      texts += ShownRace().Member(umaban).ShisuOf(ShisuKind::Time).value.Text();
    return texts;
  };
  const QString before = timeIndices();
  Use("actKijunTimeFix", [&](QDialog& dialog) {
    GridModel& cells = ControlOf<Grid>(dialog, "grdKijunTimeFix").Cells();
    for (int row = 0; row < cells.rowCount(); ++row) cells.setData(cells.index(row, 3), "1590", Qt::EditRole);
    // Closing with unsaved edits asks the user first. The answer No keeps the dialog open with the
    // edits in it.
    user.answers = {QMessageBox::No};
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    ControlOf(dialog, "btnToroku").click();
    // After the registration nothing is left unsaved, so closing asks nothing and the message
    // about the registration stays the last.
    ControlOf(dialog, "btnClose").click();
  });
  EXPECT_EQ(user.shown.last(), "登録しました。");
  // The race was not selected again, so the new times reached the card from the dialog itself.
  EXPECT_NE(timeIndices(), before);
}

// Times that the user registered stay in force over the downloads of later starts, and the editor shows them as the
// user's own.
TEST_F(Menus, RegisteredReferenceTimesOutliveTheDownloads) {
  standin::WebHost web;
  web.Publish(Races());
  // Set before the start, because the program fetches the reference times while it starts.
  config.MakerHost = web.Address();
  ASSERT_TRUE(program.Start());
  ShowLastRace();
  const auto timeIndices = [this] {
    QString texts;
    // The space keeps the runners' values apart, so that 1 and 23 cannot read the same as 12 and
    // 3.
    for (int umaban = 1; umaban <= ShownRace().Tosu(); ++umaban)
      texts += ShownRace().Member(umaban).ShisuOf(ShisuKind::Time).value.Text() + ' ';
    return texts;
  };
  const QString downloaded = timeIndices();
  // Lists the origin column of the editor and leaves without a change, so it can be called between
  // the other steps.
  const auto origins = [this] {
    QStringList texts;
    Use("actKijunTimeFix", [&](QDialog& dialog) {
      const GridModel& cells = ControlOf<Grid>(dialog, "grdKijunTimeFix").Cells();
      for (int row = 0; row < cells.rowCount(); ++row) texts.append(cells.Text(row, 4));
      dialog.reject();
    });
    return texts;
  };
  Use("actKijunTimeFix", [&](QDialog& dialog) {
    GridModel& cells = ControlOf<Grid>(dialog, "grdKijunTimeFix").Cells();
    for (int row = 0; row < cells.rowCount(); ++row) cells.setData(cells.index(row, 3), "1590", Qt::EditRole);
    // The origin changes with the edit itself, before anything is registered.
    EXPECT_EQ(cells.Text(0, 4), "利用者");
    ControlOf(dialog, "btnToroku").click();
    ControlOf(dialog, "btnClose").click();
  });
  const QString registered = timeIndices();
  // If the two were equal, the later comparisons could not tell the user's times from the
  // downloaded ones.
  ASSERT_NE(registered, downloaded);
  const QStringList ownRows = origins();
  ASSERT_FALSE(ownRows.isEmpty());
  EXPECT_EQ(ownRows.count("利用者"), ownRows.size());
  program.End();

  for (int start = 1; start <= 3; ++start) {
    ASSERT_TRUE(program.Start());
    ShowLastRace();
    EXPECT_EQ(timeIndices(), registered) << start;
    program.End();
  }
  // One request for the first start and one for each of the three after it. This proves that the
  // downloads did take place and still left the user's times in force.
  EXPECT_EQ(web.RequestCount(standin::WebHost::ReferenceTimesPath), 4);
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(origins(), ownRows);
}

// A course that the user deleted stays deleted over the downloads of later starts.
TEST_F(Menus, ADeletedReferenceTimeStaysDeleted) {
  standin::WebHost web;
  web.Publish(Races());
  config.MakerHost = web.Address();
  // The first three columns together identify a course, so the list shows which rows exist and in
  // what order.
  const auto courses = [this] {
    QStringList texts;
    Use("actKijunTimeFix", [&](QDialog& dialog) {
      const GridModel& cells = ControlOf<Grid>(dialog, "grdKijunTimeFix").Cells();
      for (int row = 0; row < cells.rowCount(); ++row)
        texts.append(cells.Text(row, 0) + cells.Text(row, 1) + cells.Text(row, 2));
      dialog.reject();
    });
    return texts;
  };
  ASSERT_TRUE(program.Start());
  const QStringList downloaded = courses();
  // At least two courses are needed, or the list without its first row would be empty and prove
  // little.
  ASSERT_GT(downloaded.size(), 1);
  Use("actKijunTimeFix", [&](QDialog& dialog) {
    auto& grid = ControlOf<Grid>(dialog, "grdKijunTimeFix");
    // The delete button works on the current row, so the first row is made current before it is
    // pressed.
    grid.setCurrentIndex(grid.Cells().index(0, 3));
    ControlOf(dialog, "btnDelete").click();
    ControlOf(dialog, "btnToroku").click();
    ControlOf(dialog, "btnClose").click();
  });
  EXPECT_EQ(courses(), downloaded.mid(1));
  program.End();

  for (int start = 1; start <= 2; ++start) {
    ASSERT_TRUE(program.Start());
    EXPECT_EQ(courses(), downloaded.mid(1)) << start;
    program.End();
  }
  // The first start and the two later ones each asked for the times once, so the deletion held
  // against real downloads.
  EXPECT_EQ(web.RequestCount(standin::WebHost::ReferenceTimesPath), 3);
}

TEST_F(Menus, AnAddedReferenceTimeRowIsScrolledIntoView) {
  ASSERT_TRUE(program.Start());
  Use("actKijunTimeFix", [&](QDialog& dialog) {
    auto& grid = ControlOf<Grid>(dialog, "grdKijunTimeFix");
    // If the rows fitted into the view, the new one would be visible without scrolling and the
    // check below would prove nothing.
    ASSERT_GT(grid.Cells().rowCount() * grid.rowHeight(0), grid.viewport()->height()) << "too few rows to scroll";
    Type(dialog, "edtKyori", "3999");
    ControlOf(dialog, "btnTsuika").click();
    // The new row is expected at the end, with the cursor in the time column, ready for input.
    const QModelIndex added = grid.Cells().index(grid.Cells().rowCount() - 1, 3);
    EXPECT_EQ(grid.currentIndex(), added);
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(added)));
    EXPECT_EQ(grid.Cells().Text(added.row(), 4), "利用者");
    // Leaving with the unregistered row raises a question. Yes lets the dialog close, as Use
    // expects.
    user.answers = {QMessageBox::Yes};
    dialog.reject();
  });
}

TEST_F(Menus, TextOutputNeedsAWholeNumber) {
  ASSERT_TRUE(program.Start("734"));
  Use("actOutputTextFile", [](QDialog& dialog) {
    // Not a whole number, so it is refused and the dialog stays open for the next entry.
    Type(dialog, "edtMaxRow", "1.5");
    ControlOf(dialog, "btnExecute").click();
    Type(dialog, "edtMaxRow", "5");
    ControlOf(dialog, "btnExecute").click();
  });
  program.End();
  EXPECT_THAT(user.shown, ElementsAre("入力された値が不正です", "集計データがありません"));
  // The number is stored although there was no data to write.
  EXPECT_EQ(config.OutputTextFileMaxRow, 5);
}

TEST_F(Menus, EachWindowThatOpensIsWrittenInTheDayLog) {
  const std::pair<const char*, const char*> openings[] = {
      {"actJvImport", "「JV-Dataインポート」起動"},         {"actNvImport", "「地方競馬ＤＡＴＡデータインポート」起動"},
      {"actKijunTimeFix", "「基準タイム修正」起動"},        {"actIndexRemake", "「インデックス再作成」起動"},
      {"actBlendSetting", "「指数ブレンド設定」起動"},      {"actJvLinkProperties", "「JV-Linkプロパティ」起動"},
      {"actNvLinkProperties", "「UmaConnプロパティ」起動"}, {"actOptionSettingShow", "「オプション設定」起動"},
      {"actAboutShow", "「バージョン情報」起動"},
  };
  ASSERT_TRUE(program.Start());
  // Each dialog is closed as soon as it opens, so that trigger returns and the next action can
  // follow.
  user.onDialog = [](QDialog& dialog) { dialog.done(QDialog::Rejected); };
  for (const auto& [action, line] : openings) program.Action(action).trigger();
  program.End();
  for (const auto& [action, line] : openings)
    EXPECT_THAT(program.DayLog(), HasSubstr(std::string("[メインフォーム] ") + line)) << action;
}

TEST_F(Menus, TheCacheIsDeletedOnlyOnYes) {
  const QString cached =
      platform::CreateDataLink(platform::JVLinkIdentifier, config.ProgramFolder)->SavePath() + "/cache/file";
  EnsureFile(cached);
  ASSERT_TRUE(program.Start());
  // Only one answer is queued. The second question gets the answerer's default, which lets the
  // deletion go ahead.
  user.answers = {QMessageBox::No};
  program.Action("actJVDeleteCache").trigger();
  EXPECT_TRUE(FileExists(cached));
  program.Action("actJVDeleteCache").trigger();
  EXPECT_FALSE(FileExists(cached));
  EXPECT_EQ(user.shown.last(), "JV-Linkキャッシュファイルの削除完了");
}

// Without the control there is no folder to empty, which its own warning tells, alone.
TEST_F(Menus, WithoutTheControlTheCacheHasNoPlace) {
  Uninstall(LinkKind::Central);
  program.online = false;
  ASSERT_TRUE(program.Start());
  // A start without the control shows messages of its own. They are dropped so that the count
  // below covers the menu action alone.
  user.shown.clear();
  program.Action("actJVDeleteCache").trigger();
  ASSERT_EQ(user.shown.size(), 2) << user.shown.join(" / ").toStdString();  // the question, then the warning
  EXPECT_EQ(user.shown.last(), "JV-Linkキャッシュファイル保存場所が見つかりません");
}

TEST_F(Menus, TheAdministratorUploadsWhatTheCardShows) {
  const LoopbackServers servers;
  config.UploadHost = servers.Host("ftp");
  config.UploadPassword = "p@ss:word/12";
  ASSERT_TRUE(program.Start("734"));
  // The start in this mode also leaves the timing report: a total, an empty line and seven steps.
  EXPECT_EQ(ReadLines(Path("report.txt")).size(), 9);
  // Nothing has been output yet, so this upload is refused with the one message expected below.
  // The output button that follows uploads by itself and shows no message.
  program.Find("btnFTP").click();
  program.Find("btnOutputYosoFile").click();
  ASSERT_EQ(user.shown.size(), 1);
  EXPECT_THAT(user.shown[0].toStdString(), HasSubstr("先に予想を出力してください。"));

  const std::vector<Sjis> lines = ReadLines(servers.FilePath("SORVA20240601.txt"));
  ASSERT_EQ(std::ssize(lines), program.Find<QListWidget>("ListBoxRace").count());
  for (const Sjis& line : lines) EXPECT_EQ(line.size(), 480);
  ShowLastRace();
  const TRace& race = ShownRace();
  EXPECT_EQ(lines.back().View().Left(12), race.Key().Bytes());
  // The runner blocks start at byte 13, are 26 bytes long and number 18, which ends the line at 12
  // + 18 * 26 = 480.
  const Repeated runners{13, 26, 18};
  int favourites = 0;
  for (int umaban = 1; umaban <= race.Tosu(); ++umaban) {
    if (race.Member(umaban).ShisuOf(ShisuKind::Time).rank != 1) continue;
    // Bytes 15 to 18 of a block hold the fourth mark and rank, since 3 + 4 * 3 = 15. For horse 1
    // these are bytes 27 to 30 of the line.
    EXPECT_EQ((lines.back()[runners[umaban - 1][{15, 4}]]), "◎01");
    ++favourites;
  }
  // Several runners may share the first rank, so the count only has to be above zero. With none,
  // the loop would have checked nothing.
  EXPECT_GT(favourites, 0);
  program.End();
  // The password must not appear in clear text in the log or the settings file. The log is read
  // after End, when the run is complete.
  EXPECT_THAT(program.DayLog() + ReadFile(Path("sorvane.ini")).ToText().toStdString(), testing::Not(HasSubstr("p@ss")));
}

TEST_F(Menus, ARefusedUploadIsShown) {
  const LoopbackServers servers;
  // The host is set but no password is given, so the server turns the connection down.
  config.UploadHost = servers.Host("ftp");
  ASSERT_TRUE(program.Start("734"));
  program.Find("btnOutputYosoFile").click();
  // The failed connection and the failed upload are each reported. Other messages may appear
  // beside them, and the order does not matter.
  EXPECT_THAT(user.shown, testing::IsSupersetOf({"ＦＴＰサーバ接続で例外発生", "ＦＴＰアップロードで例外発生"}));
  // The window is usable again although the output ended in an error.
  EXPECT_TRUE(program.Window().isEnabled());
}

}  // namespace
}  // namespace sorvane
