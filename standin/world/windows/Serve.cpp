#include <stdexcept>

#include "standin/world/World.h"

namespace standin {

int Serve(const QString&, const platform::Clock&, QStringList) {
  throw std::runtime_error("the servers run on Linux only; serve a Windows program from there");
}

}  // namespace standin
