#pragma once

#include <QString>

#include "platform/Clock.h"
#include "sorvane/foundation/ClassConfig.h"
#include "sorvane/foundation/ClassErrorLog.h"
#include "sorvane/foundation/ClassReadStructure.h"
#include "sorvane/foundation/Messenger.h"
#include "sorvane/foundation/Services.h"

namespace standin {

// Prints what would be a message box, and answers it with OK or Yes.
class TerminalMessenger : public sorvane::Messenger {
 public:
  sorvane::Answer Show(sorvane::MessageKind kind, const QString& text, sorvane::Buttons buttons) override;
};

// A program folder as Sorvane opens it, for programs without windows. The clock must outlive it.
class Installation {
  TerminalMessenger messenger_;

 public:
  Installation(const QString& programFolder, const platform::Clock& clock);

  sorvane::TConfig config;
  sorvane::TErrorLog log;
  sorvane::TReadStructure store;
  const sorvane::Services services;
};

}  // namespace standin
