// sorvane_bench FOLDER [CASE...]: measures the named cases, or all, in a temporary folder below FOLDER.
#include <cstdio>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/Case.h"
#include "bench/Decade.h"

namespace bench {
namespace {

// Keeps the order of the names given, and a name given twice is measured twice. An unknown name
// throws before the costly feed is generated.
std::vector<const Case*> CasesNamed(const QStringList& names) {
  std::vector<const Case*> all = Case::All();
  if (names.isEmpty()) return all;
  std::vector<const Case*> cases;
  for (const QString& name : names) {
    const auto found = std::ranges::find_if(all, [&](const Case* each) { return name == each->name; });
    if (found == all.end()) throw std::runtime_error("there is no case " + name.toStdString());
    cases.push_back(*found);
  }
  return cases;
}

// Prints the case's line and tells whether it kept its limit.
bool Measure(const Case& benchCase, Decade& decade) {
  const auto [ours, peer, unit] = benchCase.measure(decade);
  const double ratio = ours / peer;
  std::printf("%s ours=%.3f%s peer=%.3f%s ratio=%.3f limit=%.2f\n", benchCase.name, ours, unit, peer, unit, ratio,
              benchCase.limit);
  // Shows a finished case at once even when the output goes to a pipe.
  std::fflush(stdout);
  return ratio <= benchCase.limit;
}

bool MeasureAll(const QString& parentFolder, const QStringList& names) {
  const std::vector<const Case*> cases = CasesNamed(names);
  // Deletes itself with its contents at the end. The decade is declared after it and so destroyed
  // first, which closes its databases before their files go.
  const QTemporaryDir folder(parentFolder + "/bench-XXXXXX");
  if (!folder.isValid()) throw std::runtime_error(folder.errorString().toStdString());
  // Set before any installation exists, so that settings kept under this variable stay out of the
  // user's own folder.
  qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
  Decade decade(folder.path());
  bool kept = true;
  // The &= does not short-circuit: a case above its limit does not keep the later ones from being
  // measured.
  for (const Case* benchCase : cases) kept &= Measure(*benchCase, decade);
  return kept;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  try {
    if (arguments.size() < 2) throw std::runtime_error("usage: sorvane_bench FOLDER [CASE...]");
    // Exits with 0 when the limits were kept, 1 when one was exceeded, and 2 when something threw.
    return bench::MeasureAll(arguments[1], arguments.mid(2)) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
