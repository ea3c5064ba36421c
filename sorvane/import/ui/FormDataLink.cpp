/*
 * Builds the import window and carries one manual run at a time through it. The download button
 * checks the choices, locks the controls and hands the plan to the import together with the window
 * itself as its monitor. The import then reports back through the ImportMonitor overrides, which
 * write to the log page, the status bar and the two progress bars. Run() returns only when the
 * import does, so the window stays alive in between through the events that ShouldStop() handles.
 * running_ guards the window against being closed in that time.
 */
#include "sorvane/import/ui/FormDataLink.h"

#include <QGridLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "platform/EndRequest.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ui/Controls.h"
#include "sorvane/foundation/ui/MessageBox.h"
#include "sorvane/foundation/ui/RunPanels.h"
#include "sorvane/import/DataImport.h"
#include "sorvane/import/ui/ImportChoices.h"

namespace sorvane {
namespace {

constexpr QSize ClientSize(714, 448);
// The counts are repainted ten times a second at most, however many records arrive in between.
constexpr int CountRefreshMs = 100;

QLabel* SunkenLabel(const char* name) {
  QLabel* label = PlainLabel(name);
  label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  return label;
}

QLabel* CountLabel(const char* name) {
  QLabel* label = SunkenLabel(name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for twelve digits in the label's own font, so that a growing count does not shift the
  // bars beside it.
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance("000000000000"));
  return label;
}

QProgressBar* MakeBar(const char* name) {
  auto* bar = Named<QProgressBar>(name);
  bar->setTextVisible(false);
  bar->setValue(0);
  return bar;
}

// Enter in a date box must not start a download.
QPushButton* MakeButton(const char* name, const char* caption) {
  auto* button = Named<QPushButton>(name, caption);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// The widgets are made without a parent and get one when a layout or the tab control takes them
// in, so each has to be placed below. The import is held by reference and must outlive the window.
TfrmDataLink::TfrmDataLink(DataImport& import, const Services& services, QWidget* parent)
    : QDialog(parent),
      import_(import),
      services_(services),
      choices_(new ImportChoices(import.Kind(), import.Version(), services.config)),
      pagJVImport_(Named<QTabWidget>("pagJVImport")),
      memLog_(new RunLog),
      txtShoriKubun_(SunkenLabel("txtShoriKubun")),
      barDL_(MakeBar("barDL")),
      barRead_(MakeBar("barRead")),
      txtTotalReadCount_(CountLabel("txtTotalReadCount")),
      txtReadingCount_(CountLabel("txtReadingCount")),
      btnExecDownload_(MakeButton("btnExecDownload", "ダウンロード実行")),
      btnStop_(MakeButton("btnStop", "中止")),
      btnClose_(MakeButton("btnClose", "閉じる")),
      staBar_(new StatusPanels) {
  const LinkTraits& traits = TraitsOf(import.Kind());
  setObjectName(QString("frm%1Link").arg(traits.letters));
  // Log() tags its lines with the window title, so the title has to be set before the first line
  // is written.
  setWindowTitle(traits.caption);
  Log("生成");

  auto* tabLog = Named<QWidget>("tabLog");
  (new QVBoxLayout(tabLog))->addWidget(memLog_);
  // The log must stay the first page: Run() brings it to the front by index 0.
  pagJVImport_->addTab(tabLog, "処理ログ");
  pagJVImport_->addTab(choices_, "対象データ設定");
  auto* body = new QVBoxLayout;
  body->setContentsMargins(8, 8, 8, 0);
  body->addWidget(pagJVImport_, 1);
  body->addLayout(MakeProgressArea());
  body->addLayout(RowOf({new QLabel("処理区分"), txtShoriKubun_, Stretch, btnExecDownload_, btnStop_, btnClose_}));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins({});
  column->addLayout(body);
  column->addWidget(staBar_);
  resize(ClientSize);

  staBar_->SetText(StatusPanels::Version, traits.product + (" : " + import.GetVersionText()));
  // The page chose its first mode in its own constructor, before the connection below could hear
  // of it, so the text is fetched once by hand.
  txtShoriKubun_->setText(choices_->ModeText());
  connect(choices_, &ImportChoices::ModeChanged, this, [this] { txtShoriKubun_->setText(choices_->ModeText()); });
  connect(btnExecDownload_, &QPushButton::clicked, this, &TfrmDataLink::btnExecDownloadClick);
  connect(btnStop_, &QPushButton::clicked, this, &TfrmDataLink::btnStopClick);
  connect(btnClose_, &QPushButton::clicked, this, &TfrmDataLink::btnCloseClick);
  // It is here that the user learns of a control that does not work.
  std::ignore = import.GetStatusCode();
}

QLayout* TfrmDataLink::MakeProgressArea() {
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("ダウンロード"), 0, 0);
  grid->addWidget(barDL_, 0, 1);
  grid->addWidget(new QLabel("読込済件数"), 0, 2);
  grid->addWidget(txtTotalReadCount_, 0, 3);
  grid->addWidget(new QLabel("読込処理"), 1, 0);
  grid->addWidget(barRead_, 1, 1);
  grid->addWidget(new QLabel("処理中件数"), 1, 2);
  grid->addWidget(txtReadingCount_, 1, 3);
  grid->setColumnStretch(1, 1);
  return grid;
}

void TfrmDataLink::done(int result) {
  // Esc, the title bar and close() all reach this method through reject(), so this one check
  // covers them.
  if (running_) return;
  choices_->SetMode(ImportMode::Differential);
  QDialog::done(result);
}

void TfrmDataLink::Log(const char* text) const { services_.log.AddTagged(windowTitle(), text); }

void TfrmDataLink::btnExecDownloadClick() {
  Log("「ダウンロード実行」ボタン");
  if (const auto mistake = choices_->FindMistake()) {
    ShowWarning(this, mistake->warning);
    // The control to mend is on the choices page, which may be behind the log, so the page comes
    // forward before the focus is set.
    pagJVImport_->setCurrentWidget(choices_);
    mistake->control->setFocus();
    return;
  }
  SetRunning(true);
  Run();
  SetRunning(false);
  // Sent after the window is unlocked, so a listener that closes it is not refused.
  Q_EMIT Imported();
}

void TfrmDataLink::btnStopClick() {
  Log("「キャンセル」ボタン");
  // This only leaves a note. The run goes on until it next asks ShouldStop(), and ClearStop()
  // takes the note back.
  stopRequested_ = true;
}

void TfrmDataLink::btnCloseClick() {
  Log("「閉じる」ボタン");
  close();
}

void TfrmDataLink::Run() {
  const WaitCursor hourglass;
  QTimer counts;
  // The timer can fire only while events are handled, as ShouldStop() does during the run. It is
  // local to Run(), so it is gone before SetRunning(false) clears the two labels.
  connect(&counts, &QTimer::timeout, this, [this] {
    txtTotalReadCount_->setText(QString::number(totalCount_));
    txtReadingCount_->setText(QString::number(readingCount_));
  });
  counts.start(CountRefreshMs);
  pagJVImport_->setCurrentIndex(0);
  import_.RunImport(choices_->TakePlan(), *this);
}

void TfrmDataLink::SetRunning(bool running) {
  running_ = running;
  // Events are handled during a run, so an enabled download button could start a second run inside
  // the first. The stop button is left out because it has to work just then.
  for (QWidget* control : std::initializer_list<QWidget*>{btnExecDownload_, btnClose_, choices_})
    control->setEnabled(!running);
  if (running) return;

  SetStepText({});
  SetDetailText({});
  SetBar(Bar::Download, 0, 1);
  SetBar(Bar::Read, 0, 1);
  totalCount_ = readingCount_ = 0;
  txtTotalReadCount_->clear();
  txtReadingCount_->clear();
  // The run may have moved the stored time stamps on, so the boxes are filled again, over whatever
  // was typed in them.
  choices_->LoadTimestamps();
}

bool TfrmDataLink::ShouldStop() {
  // Events come first, so that a click on the stop button still waiting in the queue can count in
  // this very answer.
  pump_.PumpIfDue();
  return stopRequested_ || platform::EndRequested();
}

void TfrmDataLink::AddLogLine(const QString& line) { memLog_->AddLine(line); }

void TfrmDataLink::SetStepText(const QString& text) { staBar_->SetText(StatusPanels::Step, text); }

void TfrmDataLink::SetDetailText(const QString& text) { staBar_->SetText(StatusPanels::Detail, text); }

void TfrmDataLink::SetBar(Bar bar, int position, int maximum) {
  QProgressBar* shown = bar == Bar::Download ? barDL_ : barRead_;
  // A maximum of 0 would turn the bar into a busy signal.
  shown->setMaximum(std::max(maximum, 1));
  // QProgressBar ignores a value outside its range, so the position is capped: 7 of 5 shows as 5
  // of 5.
  shown->setValue(std::min(position, shown->maximum()));
}

}  // namespace sorvane
