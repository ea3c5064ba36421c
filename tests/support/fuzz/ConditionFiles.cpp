#include "sorvane/betting/ClassSimulationJoken.h"
#include "tests/support/Sandbox.h"
#include "tests/support/fuzz/Inputs.h"

namespace sorvane::fuzz {

// A back-test's condition file, read, saved over and read again.
void ConditionFiles(Bytes input) {
  Sandbox box;
  const QString path = box.Path("joken.sim");
  WriteBytes(path, ViewOf(input));
  TSimulationJoken joken(box.log);
  if (joken.LoadJoken(path) != Result::Ok) return;
  std::ignore = joken.SaveJoken(path);
  TSimulationJoken again(box.log);
  std::ignore = again.LoadJoken(path);
}

}  // namespace sorvane::fuzz
