/*
 * Shows a run's log and its status texts at little cost to the run. RunLog gathers lines and puts
 * them into the document in one go, from a zero timer or when Lines asks; StatusPanels passes
 * texts to labels that shorten them only while painting, so the full text can be read back.
 */
#include "sorvane/foundation/ui/RunPanels.h"

#include <utility>

#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "sorvane/foundation/ui/Controls.h"

namespace sorvane {
namespace {

class PanelLabel : public QLabel {
 public:
  explicit PanelLabel(int width) : width_(width) { setTextFormat(Qt::PlainText); }

  QSize sizeHint() const override { return {width_, minimumSizeHint().height()}; }
  // With no least width of its own, a long text cannot keep the window from being made narrower.
  QSize minimumSizeHint() const override { return {0, fontMetrics().height() + 2 * frameWidth() + 2}; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The frame only: the label would draw its text whole, where this draws it cut in the middle.
    QFrame::paintEvent(event);  // NOLINT(bugprone-parent-virtual-call)
    const QRect area = contentsRect().adjusted(2, 0, -2, 0);
    QPainter(this).drawText(area, Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
  }

 private:
  const int width_;
};

}  // namespace

RunLog::RunLog() {
  setObjectName("memLog");
  setReadOnly(true);
  setLineWrapMode(NoWrap);
  setUndoRedoEnabled(false);
}

void RunLog::AddLine(const QString& line) {
  // Only the first line of a batch starts a timer; later ones ride along.
  if (gathered_.isEmpty()) QTimer::singleShot(0, this, &RunLog::ShowGathered);
  gathered_.append(line);
}

QStringList RunLog::Lines() {
  ShowGathered();
  // Splitting an empty text would give one empty line instead of none.
  return document()->isEmpty() ? QStringList() : toPlainText().split('\n');
}

void RunLog::ShowGathered() {
  // Lines may have emptied the list before the timer fires.
  if (gathered_.isEmpty()) return;
  // The list is emptied as it is taken, so the next AddLine starts a new timer.
  appendPlainText(std::exchange(gathered_, {}).join('\n'));
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

StatusPanels::StatusPanels() {
  constexpr std::array Widths{130, 295, 295};
  setObjectName("staBar");
  setSizeGripEnabled(false);
  for (std::size_t panel = 0; panel < panels_.size(); ++panel) {
    panels_[panel] = new PanelLabel(Widths[panel]);
    panels_[panel]->setObjectName(QString("staBarPanel%1").arg(panel));
    panels_[panel]->setFrameStyle(QFrame::StyledPanel);
    addWidget(panels_[panel], Widths[panel]);
  }
}

void StatusPanels::SetText(Panel panel, const QString& text) { panels_[panel]->setText(text); }

QString StatusPanels::Text(Panel panel) const { return panels_[panel]->text(); }

}  // namespace sorvane
