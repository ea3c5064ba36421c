#pragma once

#include <functional>

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/Clock.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/foundation/Services.h"
#include "tests/support/Printers.h"

namespace sorvane {

// A clock that shows what it is set to: at first a Saturday morning.
class FixedClock : public platform::Clock {
 public:
  QDateTime Now() const override { return now; }

  QDateTime now{QDate(2024, 6, 1), QTime(9, 5)};
};

// Keeps the texts that logic would show, and answers with `answers`, then with OK or Yes.
class RecordingMessenger : public Messenger {
 public:
  Answer Show(MessageKind kind, const QString& text, Buttons buttons) override;

  QStringList shown;
  QList<Answer> answers;
  // Called with each text while its box would be up.
  std::function<void(const QString&)> onShow;
};

// An empty program folder that is gone afterwards, with the objects that the main window would own.
class Sandbox {
  QTemporaryDir folder_;

 public:
  Sandbox() { config.LoadConfig(); }

  // The full path of `name` in the program folder.
  QString Path(const QString& name) const { return folder_.filePath(name); }
  // The day log so far, as one text.
  QString LogText() const { return log.Lines().join('\n'); }

  FixedClock clock;
  RecordingMessenger messenger;
  TConfig config{folder_.path(), clock, messenger};
  TErrorLog log{config, clock, messenger};
  TReadStructure store{config, log};
  Services services{config, log, store, clock, messenger};
};

}  // namespace sorvane
