#pragma once

#include <memory>
#include <stdexcept>

#include <QAbstractButton>
#include <QAction>

#include "sorvane/shell/FormMain.h"
#include "tests/support/Sandbox.h"

namespace sorvane {

// The control of that name somewhere in `window`. Throws when there is none.
template <class Control = QAbstractButton>
Control& ControlOf(const QObject& window, const char* name) {
  Control* const control = window.findChild<Control*>(name);
  if (!control) throw std::runtime_error(std::string("no control ") + name);
  return *control;
}

// Runs of Sorvane, main window and all, in a sandbox's program folder.
class Program {
 public:
  explicit Program(Sandbox& sandbox) : sandbox_(sandbox) {}

  // Saves the sandbox's settings, starts with them, and tells whether the main window came up. If it did not, the run
  // has ended.
  bool Start(const QString& startParam = {});
  // Shuts down. The sandbox then has the settings that the run left.
  void End();

  TfrmMain& Window() const { return *window_; }
  template <class Control = QAbstractButton>
  Control& Find(const char* name) const {
    return ControlOf<Control>(*window_, name);
  }
  QAction& Action(const char* name) const { return Find<QAction>(name); }
  // The day log of the runs that have ended.
  std::string DayLog() const;

  bool online = true;

 private:
  Sandbox& sandbox_;
  std::unique_ptr<TfrmMain> window_;
};

}  // namespace sorvane
