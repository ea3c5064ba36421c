#include "sorvane/shell/FormMain.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QTimer>

#include "platform/EndRequest.h"
#include "sorvane/betting/ui/BettingDesk.h"
#include "sorvane/foundation/ui/ChildWindow.h"
#include "sorvane/import/ui/FormSplash.h"
#include "sorvane/race/ui/FrameDenma.h"
#include "sorvane/race/ui/FrameRaceBrowse.h"
#include "sorvane/shell/AdminPanel.h"
#include "sorvane/shell/Product.h"
#include "sorvane/shell/Workspace.h"

namespace sorvane {

TfrmMain::TfrmMain(Surroundings surroundings) : surroundings_(std::move(surroundings)) {
  setObjectName("frmMain");
  setWindowTitle(ProductCaption);
  resize(1024, 740);
}

TfrmMain::~TfrmMain() { ShutDown(); }

void TfrmMain::ShutDown() {
  if (!workspace_) return;
  Workspace& workspace = *workspace_;
  // Whatever works with the workspace must go before it does, and Qt would delete children only afterwards. A splash
  // that outlived the window would answer to the next one's dialogs.
  delete splash_;
  while (const auto* window = findChild<ChildWindow*>()) delete window;

  // 1. The store's index files are closed and its record counts saved.
  workspace.CloseDatabaseFiles();
  // 2. The upload's FTP client is connected for one upload only, so nothing is left to disconnect.
  // 3. The race card's objects; the import windows store their odds choices into the settings as they go.
  bettingDesk_.reset();
  delete takeCentralWidget();
  // 4. The settings.
  workspace.config.SaveConfig();
  // 5. The day log has written each line as it came; this one tells that the run ended whole.
  workspace.log.AddTagged("メインフォーム", "終了");
  // 5, 6. The store, the links, the reference tables and the lists go before the settings and the day log they use.
  workspace_.reset();
  platform::NoteShutDownDone();
}

void TfrmMain::ShutDownWithoutDisplay() {
  if (!workspace_) return;
  platform::RequestEnd();  // no box is to wait for an answer on a screen that is gone
  Workspace& workspace = *workspace_;
  workspace.log.AddTagged("メインフォーム", "画面が失われました");
  // The event loop does not come back, so nothing that runs can stop any more, and no window is destroyed: the
  // start-up, a long job or a dialog may still hold one on its stack. A window beside this one that closes stores its
  // choices, as at a normal close.
  const QList<ChildWindow*> windows = findChildren<ChildWindow*>();
  const bool quiet = isVisible() && isEnabled() && !QApplication::activeModalWidget() &&
                     std::ranges::all_of(windows, [](const ChildWindow* window) { return window->isEnabled(); });
  for (ChildWindow* window : windows) window->close();
  // What a job writes to the store is left as a kill would leave it, which the store is made to survive.
  if (quiet) workspace.CloseDatabaseFiles();
  workspace.config.SaveConfig();
  workspace.log.AddTagged("メインフォーム", "終了");
}

void TfrmMain::EndOnRequest() {
  if (workspace_) workspace_->log.AddTagged("メインフォーム", "終了要求を受けました");
  // Each open box ends as by Esc; a job that waited on one goes on to its next step, which stops it.
  const auto tryToClose = [this] {
    while (QWidget* box = QApplication::activeModalWidget()) {
      if (box == this) break;
      box->close();
      if (QApplication::activeModalWidget() == box) break;
    }
    if (QApplication::activeModalWidget()) return false;
    const QList<ChildWindow*> windows = findChildren<ChildWindow*>();
    if (!isEnabled() || std::ranges::any_of(windows, [](const ChildWindow* window) { return !window->isEnabled(); }))
      return false;  // a long job is still stopping
    close();
    return true;
  };
  if (tryToClose()) return;
  auto* poll = new QTimer(this);
  connect(poll, &QTimer::timeout, this, [poll, tryToClose] {
    if (tryToClose()) poll->deleteLater();
  });
  poll->start(50);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (!isEnabled()) return event->ignore();  // a long job is running
  for (ChildWindow* window : findChildren<ChildWindow*>()) window->close();
  Q_EMIT Closed();
}

void TfrmMain::MakeFrames() {
  Workspace& workspace = *workspace_;
  fraDenma1_ = new TfraDenma(workspace.services, workspace.tables, workspace.imports);
  fraRaceBrowse1_ = new TfraRaceBrowse(workspace.services, workspace.kaisaiList, *fraDenma1_);

  setCentralWidget(new QWidget);
  auto* column = new QVBoxLayout(centralWidget());
  column->setContentsMargins({});
  column->setSpacing(0);
  if (workspace.config.AdminMode) column->addWidget(new AdminPanel(workspace, *fraRaceBrowse1_, *fraDenma1_));
  auto* row = new QHBoxLayout;
  row->addWidget(fraRaceBrowse1_, 0, Qt::AlignLeft);
  row->addWidget(fraDenma1_, 1);
  column->addLayout(row, 1);

  bettingDesk_ = std::make_unique<BettingDesk>(workspace.services, workspace.imports, workspace.tables, *fraDenma1_);
  connect(fraDenma1_, &TfraDenma::CloseRequested, this, &QWidget::close);
  connect(fraRaceBrowse1_, &TfraRaceBrowse::SetupNeeded, this,
          [this](LinkKind link) { LinkSetup(*workspace_, this).SetUp(link); });
  connect(fraRaceBrowse1_, &TfraRaceBrowse::KaisaiListNeeded, this, [this] {
    const WaitCursor cursor;
    workspace_->kaisaiList.GetKaisaiList(workspace_->online);
  });
}

void TfrmMain::ReloadRace() { fraRaceBrowse1_->SelectRace(fraRaceBrowse1_->GetRaceIndex()); }

void TfrmMain::Attempt(const QString& operation, const std::function<void()>& step) {
  workspace_->log.Attempt("FormMain - " + operation, step);
}

}  // namespace sorvane
