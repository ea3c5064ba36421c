#pragma once

#include <QString>

#include "standin/ipat/IpatServer.h"
#include "standin/web/UploadHost.h"
#include "standin/web/WebHost.h"

namespace standin {

// The world around a Sorvane that is installed, with both stand-in controls, in a folder of its own. The servers run
// for as long as this object lives.
class Demo {
 public:
  // The first time it invents two years of racing and imports them; later it adds the days since, which Sorvane
  // fetches as it starts. Then it points the settings at the servers. Throws std::runtime_error.
  explicit Demo(const QString& programFolder);

 private:
  WebHost webHost_;
  IpatServer ipat_;
  UploadHost uploadHost_;
};

}  // namespace standin
