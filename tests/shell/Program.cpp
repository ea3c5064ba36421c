#include "tests/shell/Program.h"

#include <QTest>

#include "sorvane/foundation/Files.h"

namespace sorvane {

bool Program::Start(const QString& startParam) {
  sandbox_.store.Close();
  sandbox_.config.SaveConfig();
  window_ = std::make_unique<TfrmMain>(Surroundings{sandbox_.config.ProgramFolder, startParam, sandbox_.clock,
                                                    [this](const QStringList&) { return online; }});
  if (window_->FormCreate() == Course::End) {
    End();
    return false;
  }
  window_->show();
  // As a user would, wait for the splash, under which the window takes no input.
  return QTest::qWaitFor([this] { return window_->isEnabled(); }, 10000);
}

void Program::End() {
  window_->close();
  window_.reset();
  sandbox_.config.LoadConfig();
}

std::string Program::DayLog() const { return ReadFile(sandbox_.log.LogFileName()).ToText().toStdString(); }

}  // namespace sorvane
