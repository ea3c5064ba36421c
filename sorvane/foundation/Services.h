#pragma once

namespace platform {
class Clock;
}

namespace sorvane {

class Messenger;
class TConfig;
class TErrorLog;
class TReadStructure;

// What nearly every part of the program works with. The main window owns the objects, which outlive whoever is handed
// them; this bundle of references is copied freely.
struct Services {
  TConfig& config;
  TErrorLog& log;
  TReadStructure& store;
  const platform::Clock& clock;
  Messenger& messenger;
};

}  // namespace sorvane
