/*
 * Runs the first start of the program once for each path through its set-up dialogs and checks
 * what the user read, whether the program went on, and the states and area left in the
 * configuration. A path gives the state of both data links and the expected steps; Install turns
 * the states into answers of the links before the program starts. The dialog handler records each
 * dialog's text and presses the button of the step with the same position, so recorded texts and
 * steps must stay in line.
 */
#include <gmock/gmock.h>

#include <QLabel>

#include "tests/shell/Program.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/world/LinkedSandbox.h"

namespace sorvane {
namespace {

enum class Link { Missing, Working, Refusing, NeedsKey };

// What the user reads, and the button pressed then; message boxes are simply confirmed.
struct Step {
  const char* text;
  // Null for a step without a button to press; if such a step is a dialog, it is rejected.
  const char* button = nullptr;
};

struct Path {
  const char* name;
  Link central, regional;
  std::vector<Step> steps;
  bool goesOn;
  // Compared with the numeric values of the central and regional set-up states after the run.
  int centralState, regionalState;
  // Paths that end before an area is chosen, and those that set up both links, keep this default.
  const char* area = "中央・地方";
};

constexpr Step Begin{"これから血統ソルヴァーン Xの初期セットアップを行います", "btnOK"};
constexpr const char* Central = "中央競馬やりますか？";
constexpr const char* Regional = "地方競馬やりますか？";
constexpr const char* Ipat = "中央競馬初期セットアップを行います";
constexpr const char* NoSubscription = "JRA-VANに加入していません";
constexpr const char* NoMembership = "出馬表で馬名、騎手、調教師、オッズ、成績などを表示するには、";
constexpr Step Incomplete{"セットアップが完了していませんのでこのソフトを終了します"};

// In CentralOnly, for example, the central link works and its follow-up is cancelled, then the
// regional question is cancelled too. The program goes on with states 1 and 2 and lists the
// central area alone.
const Path Paths[] = {
    {"Cancelled", Link::Working, Link::Working, {{Begin.text, "btnCancel"}}, false, 0, 0},
    {"NoControlAtAll",
     Link::Missing,
     Link::Missing,
     {Begin, {Central, "btnCancel"}, {Regional, "btnCancel"}, Incomplete},
     false,
     0,
     0},
    {"BothWork", Link::Working, Link::Working, {Begin, {Ipat, "btnOK"}, {"frmIpatNinshoCode"}}, true, 1, 1},
    {"CentralOnly",
     Link::Working,
     Link::Missing,
     {Begin, {Ipat, "btnCancel"}, {Regional, "btnCancel"}},
     true,
     1,
     2,
     "中央"},
    {"SentToSubscribe",
     Link::Missing,
     Link::Working,
     {Begin, {Central, "btnOK"}, {NoSubscription, "btnOK"}, {"CentralServiceHost"}},
     false,
     0,
     0},
    {"KeyAccepted",
     Link::NeedsKey,
     Link::Working,
     {Begin, {Central, "btnOK"}, {NoSubscription, "btnRetry"}, {Ipat, "btnCancel"}},
     true,
     1,
     1},
    {"KeyRefused",
     Link::Refusing,
     Link::Working,
     {Begin, {Central, "btnOK"}, {NoSubscription, "btnRetry"}, {"中央競馬のデータ取得に失敗しました。\n-301"}},
     true,
     2,
     1,
     "地方"},
    {"SentToInstall",
     Link::Missing,
     Link::Missing,
     {Begin,
      {Central, "btnCancel"},
      {Regional, "btnOK"},
      {"UmaConnがインストールされていません", "btnOK"},
      {"RegionalProviderHost"}},
     false,
     0,
     0},
    {"MembershipLater",
     Link::Working,
     Link::Refusing,
     {Begin, {Ipat, "btnCancel"}, {Regional, "btnOK"}, {NoMembership, "btnCancel"}},
     true,
     1,
     0,
     "中央"},
    {"RegionalKeyRefused",
     Link::Missing,
     Link::Refusing,
     {Begin,
      {Central, "btnCancel"},
      {Regional, "btnOK"},
      {NoMembership, "btnRetry"},
      {"地方競馬のデータ取得に失敗しました。\n-301"}},
     true,
     2,
     1,
     "地方"},
};

void Install(const LinkedSandbox& box, LinkKind kind, Link link) {
  if (link == Link::Missing) return box.Uninstall(kind);
  // The answers are used in turn: NeedsKey refuses the first opening with -303 and accepts the
  // next, so a retry can succeed. Refusing answers -301.
  box.SetAnswer(kind, "Open", link == Link::Refusing ? "-301" : link == Link::NeedsKey ? "-303,ok" : "ok");
}

class FirstSetup : public testing::TestWithParam<Path> {};

TEST_P(FirstSetup, LeadsThroughItsDialogs) {
  const Path& path = GetParam();
  LinkedSandbox box;
  box.Publish();
  Install(box, LinkKind::Central, path.central);
  Install(box, LinkKind::Regional, path.regional);

  BoxAnswerer user;
  user.onDialog = [&](QDialog& dialog) {
    // The progress window comes and goes by itself. Recording it would shift the steps after it.
    if (dialog.objectName() == "frmProgress") return;
    // Message boxes are recorded in the same list, so its length before this dialog is added is
    // the position of the dialog's step.
    const std::size_t index = user.shown.size();
    const QLabel* line = dialog.findChild<QLabel*>("lblMsg1");
    // A dialog without the message label is known by its object name, such as frmIpatNinshoCode.
    user.shown.append(line ? line->text() : dialog.objectName());
    // A dialog beyond the expected steps is closed, so the test ends with a wrong count instead of
    // waiting for input.
    if (index >= path.steps.size() || !path.steps[index].button) return dialog.reject();
    ControlOf(dialog, path.steps[index].button).click();
  };
  Program program(box);
  EXPECT_EQ(program.Start(), path.goesOn);
  if (path.goesOn) program.End();

  // Stops here when the counts differ, because the loop indexes the steps by the texts shown. The
  // joined texts tell where the path went astray.
  ASSERT_EQ(user.shown.size(), std::ssize(path.steps)) << user.shown.join('|').toStdString();
  for (int i = 0; i < user.shown.size(); ++i)
    EXPECT_THAT(user.shown[i].toStdString(), testing::HasSubstr(path.steps[i].text));
  EXPECT_EQ(static_cast<int>(box.config.SetupKubunJRA), path.centralState);
  EXPECT_EQ(static_cast<int>(box.config.SetupKubunNAR), path.regionalState);
  EXPECT_EQ(box.config.RaceBrowseDispArea, path.area);
}

// GoogleTest calls this to print the parameter, so a failure shows the path's name.
void PrintTo(const Path& path, std::ostream* out) { *out << path.name; }

INSTANTIATE_TEST_SUITE_P(Paths, FirstSetup, testing::ValuesIn(Paths));

}  // namespace
}  // namespace sorvane
