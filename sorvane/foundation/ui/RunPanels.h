// What a window shows of a RunMonitor's reports.
#pragma once

#include <array>

#include <QPlainTextEdit>
#include <QStatusBar>

class QLabel;

namespace sorvane {

// The read-only run log `memLog`. It takes tens of thousands of lines a second: they are gathered, and shown when
// events are next handled.
class RunLog : public QPlainTextEdit {
 public:
  RunLog();

  void AddLine(const QString& line);
  // Every line so far, shown yet or not.
  QStringList Lines();

 private:
  void ShowGathered();

  QStringList gathered_;
};

// The status bar `staBar`, with the three panels `staBarPanel0` to `staBarPanel2`.
class StatusPanels : public QStatusBar {
 public:
  enum Panel { Version, Step, Detail };

  StatusPanels();

  // A text that is too long for its panel, as a path can be, is shortened in the middle.
  void SetText(Panel panel, const QString& text);
  QString Text(Panel panel) const;

 private:
  std::array<QLabel*, 3> panels_;
};

}  // namespace sorvane
