#include "sorvane/shell/FormMain.h"

#include <QCloseEvent>
#include <QHBoxLayout>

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

// Whatever works with the workspace must go before it does, and Qt would delete children only afterwards.
TfrmMain::~TfrmMain() {
  delete splash_;  // a splash that outlived the window would answer to the next one's dialogs
  while (const auto* window = findChild<ChildWindow*>()) delete window;
  bettingDesk_.reset();
  delete takeCentralWidget();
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
