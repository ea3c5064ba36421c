// The libFuzzer program of all targets: SORVANE_FUZZ_TARGET names the one to run.
#include <cstdlib>
#include <iostream>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "tests/support/fuzz/FuzzTargets.h"

namespace {

const sorvane::fuzz::Target* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Like the tests, the target touches none of the files of whoever runs it.
  static const QTemporaryDir home;
  for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
    qputenv(folder, home.path().toUtf8());
  }
  static const QCoreApplication application(*argc, *argv);
  const QByteArray name = qgetenv("SORVANE_FUZZ_TARGET");
  target = sorvane::fuzz::FindTarget(name.toStdString());
  if (!target) {
    std::cerr << "SORVANE_FUZZ_TARGET names no target: " << name.toStdString() << '\n';
    std::exit(EXIT_FAILURE);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->run({data, size});
  return 0;
}
