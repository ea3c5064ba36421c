/*
 * Drives the import windows, the alarm dialogs and the splash screen through their widgets, found
 * by object name, and checks both what the user sees and which calls reach the data link. In the
 * import tests Open shows the window of one link kind, Click and Type work its controls, and
 * Execute performs a run and hands back the opens it caused. Open has to come first, because the
 * other helpers dereference the window. Dialogs block their caller, so a BoxAnswerer holds the
 * answer before the step that raises one.
 */
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include "sorvane/foundation/RecordLayouts.h"
#include "sorvane/foundation/ui/RunPanels.h"
#include "sorvane/import/ui/FormAlarmDialog.h"
#include "sorvane/import/ui/FormJVLink.h"
#include "sorvane/import/ui/FormNVLink.h"
#include "sorvane/import/ui/FormSplash.h"
#include "tests/import/ImportFixture.h"
#include "tests/support/BoxAnswerer.h"

namespace sorvane {
namespace {

using enum LinkKind;
using testing::Contains;
using testing::ElementsAre;

class ImportWindow : public testing::Test, protected ImportSandbox {
 protected:
  void Open(LinkKind kind) {
    link = kind;
    // Execute compares entries of the link's call log, so the logging setting is made before the
    // window exists.
    SetLink(link, "LogCalls", "1");
    if (link == Central)
      window = std::make_unique<TfrmJVLink>(imports.central, services, nullptr);
    else
      window = std::make_unique<TfrmNVLink>(imports.regional, services, nullptr);
    window->show();
  }
  template <class Control>
  Control& Get(const char* name) const {
    // There is no null check: the name must belong to a child of exactly this kind of control, or
    // the test crashes here.
    return *window->findChild<Control*>(name);
  }
  // Tests pick a mode by its index in this list, so a reordered or added radio button shifts what
  // Modes()[n] means.
  QList<QRadioButton*> Modes() const { return window->findChildren<QRadioButton*>(); }
  void Click(const char* name) const { Get<QAbstractButton>(name).click(); }
  void Type(const char* name, const QString& text) const { Get<QLineEdit>(name).setText(text); }
  QStringList Memo() const { return static_cast<RunLog&>(Get<QPlainTextEdit>("memLog")).Lines(); }
  // The opens of one more run.
  QStringList Execute() const {
    // The log keeps growing over the runs of a test, so only entries past the old size belong to
    // this one. Reading it straight after the click works because the click returns when the run
    // is over.
    const qsizetype before = LinkCalls(link).size();
    Click("btnExecDownload");
    return LinkCalls(link).mid(before).filter("Open");
  }

  LinkKind link = Central;
  // Members are destroyed in reverse order, so the window goes while the answerer still exists.
  BoxAnswerer user;
  std::unique_ptr<TfrmDataLink> window;
};

TEST_F(ImportWindow, EachCentralModeOpensItsDataSpecs) {
  Open(Central);
  const QSignalSpy imported(window.get(), &TfrmDataLink::Imported);
  EXPECT_THAT(Execute(),
              ElementsAre("Open RACE 20240525090500 1", "Open DIFN 20240525090500 1", "Open BLDN 20240525090500 1"));
  Modes()[1]->click();
  // Click toggles. DIFF and BLOD drop out of the individual run and RCOV joins it, which leaves
  // two opens. The typed day changes RACE alone and keeps its time, so 20240525090500 becomes
  // 20200102090500, while RCOV stays at the stored moment.
  for (const char* box : {"chkKobetsuDIFF", "chkKobetsuBLOD", "chkKobetsuRCOV", "chkOptionSetup"}) Click(box);
  Type("edtKobetsuDateRACE", "20200102");
  EXPECT_THAT(Execute(), ElementsAre("Open RACE 20200102090500 3", "Open RCOV 20240525090500 2"));
  Modes()[2]->click();
  // Setup joins its specs into a single open that starts at the first day of 1986, where the first
  // mode made one open for each spec.
  EXPECT_THAT(Execute(), ElementsAre("Open RACEDIFNBLDN 19860101000000 3"));
  EXPECT_EQ(imported.size(), 3);

  Click("chkNotGetOdds");
  // The choice is looked up in config after the window is gone, so it must have been handed over
  // by then.
  window.reset();
  EXPECT_TRUE(config.NotGetOddsJV);
}

TEST_F(ImportWindow, TheRegionalIndividualModeFetchesCodeChangesAsTheLastRunDid) {
  Open(Regional);
  Modes()[1]->click();
  Click("chkKobetsuDIFF");
  EXPECT_THAT(Execute(), ElementsAre("Open RACE 20240525090500 1"));
  Modes()[3]->click();
  Type("edtDateCHAN", "20200102");
  EXPECT_THAT(Execute(), ElementsAre("Open CHAN 20200102000000 1"));
  Modes()[1]->click();
  // Nothing was ticked in this mode since its first run, which opened RACE alone. The CHAN open
  // and its date of 20200102 come from the run made in the code change mode.
  EXPECT_THAT(Execute(), ElementsAre("Open RACE 20240525090500 1", "Open CHAN 20200102000000 1"));
}

TEST_F(ImportWindow, AMistakeIsPointedOutAndStartsNothing) {
  // The years sit one below the lowest accepted value: 1985 against 1986 for the central link,
  // 2004 against 2005 for the regional one. In the last row the click clears the box and leaves no
  // data chosen.
  const struct {
    LinkKind link;
    int mode;
    const char* control;
    const char* text;  // null clicks it
    const char* warning;
  } cases[]{
      {Central, 1, "edtKobetsuDateSLOP", "202401", "日付・時刻の指定が不正です"},
      {Central, 2, "edtSetupFromYY", "", "開始年の指定が不正です"},
      {Central, 2, "edtSetupFromMM", "", "開始月の指定が不正です"},
      {Central, 2, "edtSetupFromYY", "1985", "開始年は1986年以降である必要があります"},
      {Regional, 2, "edtSetupFromYY", "2004", "開始年は2005年以降である必要があります"},
      {Regional, 3, "chkChangeCodeCHAN", nullptr, "取得対象データ種別が指定されていません"},
  };
  for (const auto& [kind, mode, control, text, warning] : cases) {
    Open(kind);
    Modes()[mode]->click();
    text ? Type(control, text) : Click(control);
    EXPECT_THAT(Execute(), testing::IsEmpty());
    // Taking the texts out empties the list, so the next case sees its own warning and no earlier
    // one.
    EXPECT_THAT(std::exchange(user.shown, {}), ElementsAre(warning));
    // The focus must land on the faulty control, so that the user can correct it at once.
    EXPECT_EQ(window->focusWidget(), &Get<QWidget>(control));
  }
}

TEST_F(ImportWindow, AnUntickedGroupIsSkipped) {
  // Both records arrive under the same RACE spec. Leaving out the odds therefore has to happen
  // record by record, not by skipping the open.
  Deliver(Central, "RACE", MakeRecord(RaceHeadOf("O1", "1"), OddsRecord::Lengths[0]));
  Deliver(Central, "RACE", MakeRecord(RaceHeadOf("RA"), RA::Length));
  Open(Central);
  Click("chkKobetsuRACE");
  Execute();
  EXPECT_TRUE(Stored(RecordKind::O1, TheRace).empty());
  EXPECT_FALSE(Stored(RecordKind::RA, TheRace).empty());
}

TEST_F(ImportWindow, ARunCanBeStoppedButNotClosed) {
  SetLink(Central, "DownloadPolls", "100");
  Deliver(Central, "RACE", MakeRecord(RaceHeadOf("RA"), RA::Length));
  Open(Central);
  Modes()[2]->click();
  // Queued now, this runs once Execute's click lets events through, so in the middle of the run.
  // Called directly, close would meet an idle window and prove nothing.
  QTimer::singleShot(0, [this] {
    window->close();
    window->reject();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Get<QWidget>("btnExecDownload").isEnabled());
    Click("btnStop");
  });
  Execute();
  EXPECT_THAT(Memo(), Contains("> ダウンロード キャンセル"));

  // A stopped run must leave the window usable: a second one goes through to its closing message,
  // and then the window does close.
  SetLink(Central, "DownloadPolls", "1");
  Execute();
  EXPECT_EQ(Memo().last(), "JRA-VAN Data Lab.蓄積系データ インポート終了");
  Click("btnClose");
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ImportWindow, AnOldRegionalControlOffersItsInstallerForCodeChanges) {
  // The version is set before Open because the window has one mode fewer with it: three, where the
  // other regional tests reach index 3.
  SetLink(Regional, "Version", "0202");
  Open(Regional);
  const QSignalSpy ended(static_cast<TfrmNVLink*>(window.get()), &TfrmNVLink::EndRequested);
  ASSERT_EQ(Modes().size(), 3);
  for (const char* button : {"btnCancel", "btnOK"}) {
    // Checked at the top of each pass, so the second pass proves that btnCancel asked for no end.
    // Only btnOK brings the signal and the closing message, yet both answers return to the first
    // mode.
    EXPECT_TRUE(ended.isEmpty());
    user.onDialog = [button](QDialog& question) { question.findChild<QPushButton*>(button)->click(); };
    Modes()[2]->click();
    EXPECT_TRUE(Modes()[0]->isChecked());
    EXPECT_EQ(Get<QLabel>("txtShoriKubun").text(), "通常 （差分データ）");
  }
  EXPECT_THAT(user.shown, ElementsAre("ソフトを終了します"));
  EXPECT_EQ(ended.size(), 1);
}

TEST(AlarmDialog, AnswersWithTheButtonAndNeverCutsItsText) {
  BoxAnswerer user;
  TfrmAlarmDialog3Button dialog(nullptr);
  // Each pair is a button's left edge and width. The last one, 20 wide, is too narrow for its text
  // and has to grow, while the middle one keeps 250 and 150.
  dialog.SetLayout(590, {{20, 210}, {250, 150}, {420, 20}});
  dialog.SetTexts("題", "一行目", "", "はい", "もう一度", "あとで登録する");
  user.onDialog = [](QDialog& shown) {
    const auto* cancel = shown.findChild<QPushButton*>("btnCancel");
    EXPECT_GE(cancel->width(), cancel->sizeHint().width());
    auto* retry = shown.findChild<QPushButton*>("btnRetry");
    EXPECT_EQ(std::pair(retry->x(), retry->width()), std::pair(250, 150));
    retry->click();
  };
  EXPECT_EQ(dialog.Ask(), AlarmAnswer::Retry);
  user.onDialog = [](QDialog& shown) { shown.close(); };
  EXPECT_EQ(dialog.Ask(), AlarmAnswer::Cancel);
}

TEST(Splash, ClosesOnlyWhenBothItsTimeAndTheStartUpAreOver) {
  // Both orders are tried: the first event alone must leave the splash open, and the second must
  // close it.
  for (const bool startUpFirst : {true, false}) {
    const QPointer splash = new TfrmSplash;
    const QSignalSpy closed(splash, &TfrmSplash::Closed);
    splash->ShowSplash({}, {}, "Ver.1.2.4");
    const auto endMinimumTime = [&] {
      auto* timer = splash->findChild<QTimer*>("timSplash");
      // Restarting the splash's own timer at zero ends the minimum time at once instead of waiting
      // for it.
      timer->start(0);
      ASSERT_TRUE(QSignalSpy(timer, &QTimer::timeout).wait());
    };
    startUpFirst ? splash->SetStartUpDone() : endMinimumTime();
    EXPECT_TRUE(splash->isVisible() && closed.isEmpty());
    startUpFirst ? endMinimumTime() : splash->SetStartUpDone();
    EXPECT_EQ(closed.size(), 1);
    // Qt holds back deferred deletes until an event loop handles them. None runs here, so they are
    // delivered by hand before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
  }
}

TEST(Splash, StepsAsideForADialog) {
  TfrmSplash splash;
  splash.ShowSplash({}, {}, {});
  BoxAnswerer user;
  user.onDialog = [&](QDialog& dialog) {
    EXPECT_FALSE(splash.isVisible());
    dialog.close();
  };
  EXPECT_EQ(TfrmAlarmDialog(nullptr).Ask(), AlarmAnswer::Cancel);
  EXPECT_TRUE(splash.isVisible());
}

}  // namespace
}  // namespace sorvane
